#pragma once

#include <memory>
#include <vector>

namespace game {

class ItemData;

// One expedition reward box (a row of the second container's table 69): an item per link, the link's first value
// its count.
class ExpeditionModeBoxData {
public:
    std::vector<std::shared_ptr<ItemData>> mRewardItemDataList_;

    void Init(int row);
};

}  // namespace game
