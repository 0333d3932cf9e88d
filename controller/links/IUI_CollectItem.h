#pragma once

#include "ui/links/ItemEnums.h"

#include <string>

namespace game {

// The collect window ("UI_CollectItem") for gold, diamonds, stamina or experience.
class IUI_CollectItem {
public:
    virtual ~IUI_CollectItem() = default;

    virtual void InitWithData(ItemType mType, int tCount, bool needTitle, bool isAddStorage,
                              const std::string& diamondEventName) = 0;
};

}  // namespace game
