/*
 * Reads the columns particular to skill equipment: the addition's type, starting amount and growth
 * per level, and the background sprite path.
 */
#include "model/items/SkillEQGoodData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void SkillEQGoodData::ReadRow(const KeshGameData& kesh, int row) {
    using K = GameDataId;
    constexpr auto t = K::GD_TYPE_EquitmentSkill;
    mAdditionType_ = static_cast<AdditionType>(kesh.GetGameDataList(t, row, K::GD_ID_EquitmentSkill_AdditionType_List));
    mAdditionVal_ = kesh.GetGameDataInt(t, row, K::GD_ID_EquitmentSkill_Addition_Int);
    mAdditionChangeVal_ = kesh.GetGameDataInt(t, row, K::GD_ID_EquitmentSkill_AdditionLvUp_Int);
}

void SkillEQGoodData::LoadOwnIcons(const VornGameData& vorn) {
    // The row comes from mDataIndex_, not from a parameter, so it must be set before this call. A
    // missing sprite leaves an empty path.
    mSkillBgSpriteAAPath_ = vorn.GetGameDataSprite(VornGameDataId::GD_TYPE_EquitmentSkill, mDataIndex_,
                                                   VornGameDataId::GD_ID_EquitmentSkill_SkillBg_Sprite)
                                .value_or("");
}

}  // namespace game
