#pragma once

#include "model/items/KindGoodData.h"
#include "model/items/StageSkillType.h"

#include <set>
#include <vector>

namespace game {

inline constexpr GoodKind kWeaponKind{GameDataId::GD_ID_EquitmentWeapon_Name_String,
                                      GameDataId::GD_ID_EquitmentWeapon_Description_String,
                                      GameDataId::GD_ID_EquitmentWeapon_MaxLv_Int,
                                      GameDataId::GD_ID_EquitmentWeapon_Dismantle_Int,
                                      VornGameDataId::GD_TYPE_EquitmentWeapon,
                                      VornGameDataId::GD_ID_EquitmentWeapon_Icon_Sprite,
                                      false};

// A weapon (table 3): attack, the emitter group the plane fires with it, and the final damage percentages by
// the level of the main-weapon upgrade skill held in battle.
class WeaponGoodData : public KindGoodData<kWeaponKind> {
public:
    int mLinkedEmitterGroupIndex_ = 0;
    ConfusionInt mAtkVal_ = 0;
    int mAtkLvUpChangeVal_ = 0;
    std::vector<int> mFinalDmgPercentVal_;

    AdditionType GetAdditionType() const override { return AdditionType::eAtk; }
    int GetAtkValue(float v) const override { return StatAt(mAtkVal_.Value(), mAtkLvUpChangeVal_, v); }
    int GetBaseValue() const override { return mAtkVal_.Value(); }
    int GetChangeValue() const override { return mAtkLvUpChangeVal_; }
    // The stage skills the weapon keeps out of level-up offers: the rows of its links to table 15.
    std::set<StageSkillType> GetExcludeStageSkillTypeSet() const;

protected:
    void ReadRow(const KeshGameData& kesh, int row) override;
};

}  // namespace game
