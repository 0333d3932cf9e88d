#include "model/items/MicrochipGoodData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void MicrochipGoodData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseEquipmentData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    using K = GameDataId;
    constexpr auto t = K::GD_TYPE_Chip;
    const auto kesh = GetKeshData();
    ReadKindColumns(K::GD_ID_Chip_Name_String, K::GD_ID_Chip_Description_String, K::GD_ID_Chip_MaxLv_Int,
                    K::GD_ID_Chip_Dismantle_Int);
    mAtkVal_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_Chip_Atk_Int);
    mAtkLvUpChangeVal_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_Chip_AtkLvUp_Int);
    LoadIconInfo();
}

void MicrochipGoodData::LoadIconInfo() {
    using V = VornGameDataId;
    mIconSpriteAAPath_ =
        GetVornData().GetGameDataSprite(V::GD_TYPE_Chip, mDataIndex_, V::GD_ID_Chip_Icon_Sprite).value_or("");
    mIconBackSpriteAAPath_.clear();
}

}  // namespace game
