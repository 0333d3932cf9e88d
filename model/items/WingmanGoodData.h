#pragma once

#include "model/items/BaseEquipmentData.h"

namespace game {

// A wingman (table 2): attack, its emitter group, and the attack change its group fires with.
class WingmanGoodData : public BaseEquipmentData {
public:
    int mLinkedEmitterGroupIndex_ = 0;
    ConfusionInt mAtkVal_ = 0;
    int mAtkLvUpChangeVal_ = 0;
    int mFinalDmgPercentVal_ = 0;

    void Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) override;
    AdditionType GetAdditionType() const override { return AdditionType::eAtk; }
    int GetAtkValue(float v) const override { return StatAt(mAtkVal_.Value(), mAtkLvUpChangeVal_, v); }
    int GetBaseValue() const override { return mAtkVal_.Value(); }
    int GetChangeValue() const override { return mAtkLvUpChangeVal_; }
    void LoadIconInfo();
};

}  // namespace game
