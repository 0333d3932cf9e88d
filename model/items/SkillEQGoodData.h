#pragma once

#include "model/items/BaseEquipmentData.h"

namespace game {

// A skill equipment (table 7): attack or hit points as its addition type says, and an attached stage skill.
class SkillEQGoodData : public BaseEquipmentData {
public:
    AdditionType mAdditionType_ = AdditionType::eNone;
    ConfusionInt mAdditionVal_ = 0;
    int mAdditionChangeVal_ = 0;
    std::string mSkillBgSpriteAAPath_;

    void Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) override;
    AdditionType GetAdditionType() const override { return mAdditionType_; }
    int GetAtkValue(float v) const override {
        return mAdditionType_ == AdditionType::eAtk ? StatAt(mAdditionVal_.Value(), mAdditionChangeVal_, v) : 0;
    }
    int GetHpValue(float v) const override {
        return mAdditionType_ == AdditionType::eHp ? StatAt(mAdditionVal_.Value(), mAdditionChangeVal_, v) : 0;
    }
    int GetBaseValue() const override { return mAdditionVal_.Value(); }
    int GetChangeValue() const override { return mAdditionChangeVal_; }
    void GetSkillBack(SpriteCallback callback) const override {
        LoadSprite(mSkillBgSpriteAAPath_, std::move(callback));
    }
    void LoadIconInfo();
};

}  // namespace game
