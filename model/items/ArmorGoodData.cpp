#include "model/items/ArmorGoodData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void ArmorGoodData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseEquipmentData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    const auto& kesh = GetKeshData();
    ReadKindColumns(9, 14);
    mSpecialFxEffecPath = GetVornData().GetGameDataString(typeIndex, dataIndex, 2);
    mHpVal_ = kesh.GetGameDataInt(typeIndex, dataIndex, 7);
    mHpLvUpChangeVal_ = kesh.GetGameDataInt(typeIndex, dataIndex, 8);
    LoadIconInfo();
}

void ArmorGoodData::LoadIconInfo() {
    mIconSpriteAAPath_ = GetVornData().GetGameDataSprite(mDataTypeIndex_, mDataIndex_, 0).value_or("");
    mIconBackSpriteAAPath_.clear();
}

}  // namespace game
