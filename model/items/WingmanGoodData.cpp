#include "model/items/WingmanGoodData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void WingmanGoodData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseEquipmentData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    const auto& kesh = GetKeshData();
    ReadKindColumns(8, 14);
    mLinkedEmitterGroupIndex_ = kesh.GetGameDataInt(typeIndex, dataIndex, 5);
    mAtkVal_ = kesh.GetGameDataInt(typeIndex, dataIndex, 6);
    mAtkLvUpChangeVal_ = kesh.GetGameDataInt(typeIndex, dataIndex, 7);
    mFinalDmgPercentVal_ = kesh.GetGameDataInt(typeIndex, dataIndex, 11);
    LoadIconInfo();
}

void WingmanGoodData::LoadIconInfo() {
    mIconSpriteAAPath_ = GetVornData().GetGameDataSprite(mDataTypeIndex_, mDataIndex_, 1).value_or("");
}

}  // namespace game
