#include "model/items/WeaponGoodData.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/TableLinks.h"

namespace game {

void WeaponGoodData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseEquipmentData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    const auto& kesh = GetKeshData();
    ReadKindColumns(8, 14);
    mLinkedEmitterGroupIndex_ = kesh.GetGameDataInt(typeIndex, dataIndex, 5);
    mAtkVal_ = kesh.GetGameDataInt(typeIndex, dataIndex, 6);
    mAtkLvUpChangeVal_ = kesh.GetGameDataInt(typeIndex, dataIndex, 7);
    mFinalDmgPercentVal_.clear();
    for (const int column : {11, 16, 17, 18, 19})
        mFinalDmgPercentVal_.push_back(kesh.GetGameDataInt(typeIndex, dataIndex, column));
    LoadIconInfo();
}

void WeaponGoodData::LoadIconInfo() {
    mIconSpriteAAPath_ = GetVornData().GetGameDataSprite(mDataTypeIndex_, mDataIndex_, 0).value_or("");
}

std::set<StageSkillType> WeaponGoodData::GetExcludeStageSkillTypeSet() const {
    std::set<StageSkillType> out;
    ForEachLink(GetKeshData(), mDataTypeIndex_, mDataIndex_, [&](int table, int row, const std::vector<int>&) {
        if (table == ItemTable::kStageSkill) out.insert(static_cast<StageSkillType>(row));
    });
    return out;
}

}  // namespace game
