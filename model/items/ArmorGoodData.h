#pragma once

#include "model/items/BaseEquipmentData.h"

namespace game {

// An armor (table 4): hit points, and an effect shown on the plane while it is worn.
class ArmorGoodData : public BaseEquipmentData {
public:
    std::string mSpecialFxEffecPath;
    ConfusionInt mHpVal_ = 0;
    int mHpLvUpChangeVal_ = 0;

    void Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) override;
    AdditionType GetAdditionType() const override { return AdditionType::eHp; }
    int GetHpValue(float v) const override { return StatAt(mHpVal_.Value(), mHpLvUpChangeVal_, v); }
    int GetBaseValue() const override { return mHpVal_.Value(); }
    int GetChangeValue() const override { return mHpLvUpChangeVal_; }
    std::string GetSpecialShowFXEffect() const override { return mSpecialFxEffecPath; }
    void LoadIconInfo();
};

}  // namespace game
