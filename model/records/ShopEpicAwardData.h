#pragma once

#include <memory>
#include <vector>

namespace game {

class BaseEquipmentData;

// One epic-box reward step (the second container's table 84): the equipment granted once the epic box has been
// opened `mCount_` times.
class ShopEpicAwardData {
public:
    int mIndex_ = 0;
    int mCount_ = 0;
    std::vector<std::shared_ptr<BaseEquipmentData>> mEquipList_;
};

}  // namespace game
