#include "model/items/SkillEQGoodData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void SkillEQGoodData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseEquipmentData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    using K = GameDataId;
    constexpr auto t = K::GD_TYPE_EquitmentSkill;
    const auto kesh = GetKeshData();
    ReadKindColumns(K::GD_ID_EquitmentSkill_Name_String, K::GD_ID_EquitmentSkill_Description_String,
                    K::GD_ID_EquitmentSkill_MaxLv_Int, K::GD_ID_EquitmentSkill_Dismantle_Int);
    mAdditionType_ =
        static_cast<AdditionType>(kesh.GetGameDataList(t, dataIndex, K::GD_ID_EquitmentSkill_AdditionType_List));
    mAdditionVal_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_EquitmentSkill_Addition_Int);
    mAdditionChangeVal_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_EquitmentSkill_AdditionLvUp_Int);
    LoadIconInfo();
}

void SkillEQGoodData::LoadIconInfo() {
    using V = VornGameDataId;
    const auto vorn = GetVornData();
    constexpr auto t = V::GD_TYPE_EquitmentSkill;
    mIconSpriteAAPath_ = vorn.GetGameDataSprite(t, mDataIndex_, V::GD_ID_EquitmentSkill_Icon_Sprite).value_or("");
    mSkillBgSpriteAAPath_ = vorn.GetGameDataSprite(t, mDataIndex_, V::GD_ID_EquitmentSkill_SkillBg_Sprite).value_or("");
}

}  // namespace game
