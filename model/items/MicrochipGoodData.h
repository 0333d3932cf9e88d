/*
 * Defines the microchip as an equipment kind whose main value is attack, leaving the shared
 * loading to KindGoodData.
 */
#pragma once

#include "model/items/KindGoodData.h"

namespace game {

// Passed by reference as a template argument; inline makes it one object across all sources, so
// they share one class type.
inline constexpr GoodKind kMicrochipKind{GameDataId::GD_ID_Chip_Name_String,
                                         GameDataId::GD_ID_Chip_Description_String,
                                         GameDataId::GD_ID_Chip_MaxLv_Int,
                                         GameDataId::GD_ID_Chip_Dismantle_Int,
                                         VornGameDataId::GD_TYPE_Chip,
                                         VornGameDataId::GD_ID_Chip_Icon_Sprite,
                                         true};

// A microchip (table 5): attack.
class MicrochipGoodData : public KindGoodData<kMicrochipKind> {
public:
    ConfusionInt mAtkVal_ = 0;
    int mAtkLvUpChangeVal_ = 0;

    AdditionType GetAdditionType() const override { return AdditionType::eAtk; }
    // v is a fraction, not a percentage: the attack sum passes 0.15 for a talent value of 15.
    int GetAtkValue(float v) const override { return StatAt(mAtkVal_.Value(), mAtkLvUpChangeVal_, v); }
    int GetBaseValue() const override { return mAtkVal_.Value(); }
    int GetChangeValue() const override { return mAtkLvUpChangeVal_; }

protected:
    void ReadRow(const KeshGameData& kesh, int row) override;
};

}  // namespace game
