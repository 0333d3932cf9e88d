#pragma once

#include "model/items/BaseItemData.h"

namespace game {

// A time-limit chest granted as an item.
class LimitTimeBoxData : public BaseItemData {
public:
    void Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) override;
};

}  // namespace game
