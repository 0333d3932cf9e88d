#include "model/items/ArmorGoodData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void ArmorGoodData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseEquipmentData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    using K = GameDataId;
    using V = VornGameDataId;
    constexpr auto t = K::GD_TYPE_EquitmentArmor;
    const auto kesh = GetKeshData();
    ReadKindColumns(K::GD_ID_EquitmentArmor_Name_String, K::GD_ID_EquitmentArmor_Description_String,
                    K::GD_ID_EquitmentArmor_MaxLv_Int, K::GD_ID_EquitmentArmor_Dismantle_Int);
    mSpecialFxEffecPath =
        GetVornData().GetGameDataString(V::GD_TYPE_EquitmentArmor, dataIndex, V::GD_ID_EquitmentArmor_SpecialFx_String);
    mHpVal_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_EquitmentArmor_Hp_Int);
    mHpLvUpChangeVal_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_EquitmentArmor_HpLvUp_Int);
    LoadIconInfo();
}

void ArmorGoodData::LoadIconInfo() {
    using V = VornGameDataId;
    mIconSpriteAAPath_ =
        GetVornData()
            .GetGameDataSprite(V::GD_TYPE_EquitmentArmor, mDataIndex_, V::GD_ID_EquitmentArmor_Icon_Sprite)
            .value_or("");
    mIconBackSpriteAAPath_.clear();
}

}  // namespace game
