#include "model/items/MicrochipGoodData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void MicrochipGoodData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseEquipmentData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    const auto& kesh = GetKeshData();
    ReadKindColumns(8, 13);
    mAtkVal_ = kesh.GetGameDataInt(typeIndex, dataIndex, 6);
    mAtkLvUpChangeVal_ = kesh.GetGameDataInt(typeIndex, dataIndex, 7);
    LoadIconInfo();
}

void MicrochipGoodData::LoadIconInfo() {
    mIconSpriteAAPath_ = GetVornData().GetGameDataSprite(mDataTypeIndex_, mDataIndex_, 0).value_or("");
    mIconBackSpriteAAPath_.clear();
}

}  // namespace game
