#pragma once

#include "model/items/BaseItemData.h"
#include "model/items/ExtraSkill.h"

#include <utility>
#include <vector>

namespace game {

class StageSkill;

// A piece of equipment: one entry per piece, never stacked.
class BaseEquipmentData : public BaseItemData {
public:
    // Which player value a piece raises.
    enum class AdditionType : std::int32_t { eNone = -1, eHp = 0, eAtk = 1 };

    ConfusionInt mLv_ = 1;
    int mLvUpMaxLvVal_ = 0;
    QualityType mQualityType_ = QualityType::eWhite;
    std::string mQualityName;
    GoodType mGoodType_ = GoodType::eNone;
    bool mEquiped_ = false;
    bool mDismantle_ = false;
    std::vector<ExtraSkill> mExtraSkillList_;
    std::vector<ExtraSkill> mLockedExtraSkillList_;
    // (item row, count) granted by dismantling.
    std::vector<std::pair<int, int>> mDismantleList_;
    std::shared_ptr<StageSkill> mAtachSkill_;
    // Row of the same table that fusing three of the piece makes; negative for none.
    int mForgeIndex_ = 0;
    bool mNew_ = false;
    // Forge-screen display state: 0 free, 1 chosen, 2 not choosable.
    int mForceState_ = 0;

    void Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) override;
    bool Visit(ItemJson& obj) const override;
    void LoadBy(const ItemJson& obj) override;
    std::string ToString() const override;

    virtual AdditionType GetAdditionType() const { return AdditionType::eNone; }
    // The stat at the piece's level with an increase fraction `v` (0.25 = +25 %).
    virtual int GetAtkValue(float v) const;
    virtual int GetHpValue(float v) const;
    virtual int GetBaseValue() const { return 0; }
    virtual int GetChangeValue() const { return 0; }
    virtual std::string GetSpecialShowFXEffect() const { return {}; }

    // Same table, row and level.
    bool IsSameEquipment(const BaseEquipmentData& data) const;
    bool IsHaveExtraSkill(ExtraSkillType type) const;
    // Sum of the first values of the unlocked abilities of that kind.
    int GetExtraSkillValue(ExtraSkillType type) const;

protected:
    // The columns every kind reads after the base Init: name and description keys, the maximum level and
    // the dismantle flag (the column holds 1).
    void ReadKindColumns(GameDataId name, GameDataId description, GameDataId maxLv, GameDataId dismantle);
    // ceil((v + 1) × (base + change × (level − 1))), in single precision.
    int StatAt(int base, int change, float v) const;
};

}  // namespace game
