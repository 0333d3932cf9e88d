#pragma once

#include "model/items/BaseEquipmentData.h"

namespace game {

// A microchip (table 5): attack.
class MicrochipGoodData : public BaseEquipmentData {
public:
    ConfusionInt mAtkVal_ = 0;
    int mAtkLvUpChangeVal_ = 0;

    void Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) override;
    AdditionType GetAdditionType() const override { return AdditionType::eAtk; }
    int GetAtkValue(float v) const override { return StatAt(mAtkVal_.Value(), mAtkLvUpChangeVal_, v); }
    int GetBaseValue() const override { return mAtkVal_.Value(); }
    int GetChangeValue() const override { return mAtkLvUpChangeVal_; }
    void LoadIconInfo();
};

}  // namespace game
