#include "model/items/WingmanGoodData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void WingmanGoodData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseEquipmentData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    using K = GameDataId;
    constexpr auto t = K::GD_TYPE_Drones;
    const auto kesh = GetKeshData();
    ReadKindColumns(K::GD_ID_Drones_Name_String, K::GD_ID_Drones_Description_String, K::GD_ID_Drones_MaxLv_Int,
                    K::GD_ID_Drones_Dismantle_Int);
    mLinkedEmitterGroupIndex_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_Drones_EmitterGroup_Int);
    mAtkVal_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_Drones_Atk_Int);
    mAtkLvUpChangeVal_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_Drones_AtkLvUp_Int);
    mFinalDmgPercentVal_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_Drones_FinalDmgPercent_Int);
    LoadIconInfo();
}

void WingmanGoodData::LoadIconInfo() {
    using V = VornGameDataId;
    mIconSpriteAAPath_ =
        GetVornData().GetGameDataSprite(V::GD_TYPE_Drones, mDataIndex_, V::GD_ID_Drones_Icon_Sprite).value_or("");
}

}  // namespace game
