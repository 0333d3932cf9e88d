#pragma once

#include <memory>

namespace game {

class BaseEquipmentData;

// An equipment-evolution recipe: two equipment inputs and evolution material make the goal piece.
class EvolutionData {
public:
    int mIndex = 0;
    std::shared_ptr<BaseEquipmentData> mGoalEquip;
    std::shared_ptr<BaseEquipmentData> mMtEquip1;
    std::shared_ptr<BaseEquipmentData> mMtEquip2;
    int mMtCount = 0;
    bool mMakeTag = false;
};

}  // namespace game
