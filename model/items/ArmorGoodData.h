/*
 * Describes armor as a kind of equipment: the constant names the columns that KindGoodData is
 * parameterised with, and the class adds the hit-point fields that ReadRow fills and the stat
 * getters read.
 */
#pragma once

#include "model/items/KindGoodData.h"

namespace game {

inline constexpr GoodKind kArmorKind{GameDataId::GD_ID_EquitmentArmor_Name_String,
                                     GameDataId::GD_ID_EquitmentArmor_Description_String,
                                     GameDataId::GD_ID_EquitmentArmor_MaxLv_Int,
                                     GameDataId::GD_ID_EquitmentArmor_Dismantle_Int,
                                     VornGameDataId::GD_TYPE_EquitmentArmor,
                                     VornGameDataId::GD_ID_EquitmentArmor_Icon_Sprite,
                                     true};

// An armor (table 4): hit points, and an effect shown on the plane while it is worn.
class ArmorGoodData : public KindGoodData<kArmorKind> {
public:
    std::string mSpecialFxEffecPath;
    ConfusionInt mHpVal_ = 0;
    int mHpLvUpChangeVal_ = 0;

    AdditionType GetAdditionType() const override { return AdditionType::eHp; }
    // Growth counts from level 2 on. With base 100, growth 10, level 3 and v = 0.25 the sum is 120
    // and the result 150.
    int GetHpValue(float v) const override { return StatAt(mHpVal_.Value(), mHpLvUpChangeVal_, v); }
    int GetBaseValue() const override { return mHpVal_.Value(); }
    int GetChangeValue() const override { return mHpLvUpChangeVal_; }
    std::string GetSpecialShowFXEffect() const override { return mSpecialFxEffecPath; }

protected:
    void ReadRow(const KeshGameData& kesh, int row) override;
};

}  // namespace game
