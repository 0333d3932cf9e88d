#include "model/items/TalentUpgradeData.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/BaseItemData.h"

namespace game {

namespace {
constexpr int kTalentLevelTable = 31;
}  // namespace

void TalentUpgradeData::Init(int index) {
    const auto& kesh = BaseItemData::GetKeshData();
    mCostGold_ = kesh.GetGameDataInt(kTalentLevelTable, index, 0);
    mNextLv_ = kesh.GetGameDataElement(kTalentLevelTable, index, 1).second;
    mLvLimit_ = kesh.GetGameDataInt(kTalentLevelTable, index, 2);
}

}  // namespace game
