/*
 * Defines skill equipment as a KindGoodData specialised by a constant of column ids, adding one
 * stat that counts as either attack or hit points. ReadRow and LoadOwnIcons fill the fields that
 * the getters then serve.
 */
#pragma once

#include "model/items/KindGoodData.h"

namespace game {

// Serves as a template argument of the base class, so it must stay a compile-time constant.
inline constexpr GoodKind kSkillEQKind{GameDataId::GD_ID_EquitmentSkill_Name_String,
                                       GameDataId::GD_ID_EquitmentSkill_Description_String,
                                       GameDataId::GD_ID_EquitmentSkill_MaxLv_Int,
                                       GameDataId::GD_ID_EquitmentSkill_Dismantle_Int,
                                       VornGameDataId::GD_TYPE_EquitmentSkill,
                                       VornGameDataId::GD_ID_EquitmentSkill_Icon_Sprite,
                                       false};

// A skill equipment (table 7): attack or hit points as its addition type says, and an attached stage skill.
class SkillEQGoodData : public KindGoodData<kSkillEQKind> {
public:
    AdditionType mAdditionType_ = AdditionType::eNone;
    ConfusionInt mAdditionVal_ = 0;
    int mAdditionChangeVal_ = 0;
    std::string mSkillBgSpriteAAPath_;

    AdditionType GetAdditionType() const override { return mAdditionType_; }
    // One amount serves both stats, and the type picks which getter reports it: an eAtk item gives
    // its amount here and 0 from GetHpValue, an eHp item the reverse.
    int GetAtkValue(float v) const override {
        return mAdditionType_ == AdditionType::eAtk ? StatAt(mAdditionVal_.Value(), mAdditionChangeVal_, v) : 0;
    }
    int GetHpValue(float v) const override {
        return mAdditionType_ == AdditionType::eHp ? StatAt(mAdditionVal_.Value(), mAdditionChangeVal_, v) : 0;
    }
    // Returned whatever the addition type is, so a caller needs GetAdditionType to know which stat
    // the number belongs to.
    int GetBaseValue() const override { return mAdditionVal_.Value(); }
    int GetChangeValue() const override { return mAdditionChangeVal_; }
    void GetSkillBack(SpriteCallback callback) const override {
        LoadSprite(mSkillBgSpriteAAPath_, std::move(callback));
    }

protected:
    void ReadRow(const KeshGameData& kesh, int row) override;
    void LoadOwnIcons(const VornGameData& vorn) override;
};

}  // namespace game
