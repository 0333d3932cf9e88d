#pragma once

#include "model/items/BaseEquipmentData.h"
#include "model/items/StageSkillType.h"

#include <set>
#include <vector>

namespace game {

// A weapon (table 3): attack, the emitter group the plane fires with it, and the final damage percentages by
// the level of the main-weapon upgrade skill held in battle.
class WeaponGoodData : public BaseEquipmentData {
public:
    int mLinkedEmitterGroupIndex_ = 0;
    ConfusionInt mAtkVal_ = 0;
    int mAtkLvUpChangeVal_ = 0;
    std::vector<int> mFinalDmgPercentVal_;

    void Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) override;
    AdditionType GetAdditionType() const override { return AdditionType::eAtk; }
    int GetAtkValue(float v) const override { return StatAt(mAtkVal_.Value(), mAtkLvUpChangeVal_, v); }
    int GetBaseValue() const override { return mAtkVal_.Value(); }
    int GetChangeValue() const override { return mAtkLvUpChangeVal_; }
    // The stage skills the weapon keeps out of level-up offers: the rows of its links to table 15.
    std::set<StageSkillType> GetExcludeStageSkillTypeSet() const;
    void LoadIconInfo();
};

}  // namespace game
