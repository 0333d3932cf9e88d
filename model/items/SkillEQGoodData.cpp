#include "model/items/SkillEQGoodData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void SkillEQGoodData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseEquipmentData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    const auto& kesh = GetKeshData();
    ReadKindColumns(8, 13);
    mAdditionType_ = static_cast<AdditionType>(kesh.GetGameDataList(typeIndex, dataIndex, 5));
    mAdditionVal_ = kesh.GetGameDataInt(typeIndex, dataIndex, 6);
    mAdditionChangeVal_ = kesh.GetGameDataInt(typeIndex, dataIndex, 7);
    LoadIconInfo();
}

void SkillEQGoodData::LoadIconInfo() {
    const auto& vorn = GetVornData();
    mIconSpriteAAPath_ = vorn.GetGameDataSprite(mDataTypeIndex_, mDataIndex_, 0).value_or("");
    mSkillBgSpriteAAPath_ = vorn.GetGameDataSprite(mDataTypeIndex_, mDataIndex_, 1).value_or("");
}

}  // namespace game
