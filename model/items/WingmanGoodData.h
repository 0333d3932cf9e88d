/*
 * Defines wingmen as a kind of equipment. A constant names the table and columns of the kind and
 * is the template argument of the shared base, while the class adds the attack fields that ReadRow
 * fills and the stat getters report.
 */
#pragma once

#include "model/items/KindGoodData.h"

namespace game {

inline constexpr GoodKind kWingmanKind{GameDataId::GD_ID_Drones_Name_String,
                                       GameDataId::GD_ID_Drones_Description_String,
                                       GameDataId::GD_ID_Drones_MaxLv_Int,
                                       GameDataId::GD_ID_Drones_Dismantle_Int,
                                       VornGameDataId::GD_TYPE_Drones,
                                       VornGameDataId::GD_ID_Drones_Icon_Sprite,
                                       false};

// A wingman (table 2): attack, its emitter group, and the attack change its group fires with.
class WingmanGoodData : public KindGoodData<kWingmanKind> {
public:
    int mLinkedEmitterGroupIndex_ = 0;
    // Held in a ConfusionInt, so the getters take the plain number out with Value().
    ConfusionInt mAtkVal_ = 0;
    int mAtkLvUpChangeVal_ = 0;
    int mFinalDmgPercentVal_ = 0;

    AdditionType GetAdditionType() const override { return AdditionType::eAtk; }
    // Works from the same two numbers that GetBaseValue and GetChangeValue report.
    int GetAtkValue(float v) const override { return StatAt(mAtkVal_.Value(), mAtkLvUpChangeVal_, v); }
    int GetBaseValue() const override { return mAtkVal_.Value(); }
    int GetChangeValue() const override { return mAtkLvUpChangeVal_; }

protected:
    void ReadRow(const KeshGameData& kesh, int row) override;
};

}  // namespace game
