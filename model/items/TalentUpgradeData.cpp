/*
 * Loads one step of the talent upgrade track from row `index` of the level table.
 */
#include "model/items/TalentUpgradeData.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/BaseItemData.h"

namespace game {

void TalentUpgradeData::Init(int index) {
    using K = GameDataId;
    const auto kesh = BaseItemData::GetKeshData();
    mCostGold_ = kesh.GetGameDataInt(K::GD_TYPE_TalentLevel, index, K::GD_ID_TalentLevel_CostGold_Int);
    // The cell is a link; only the second half of the pair, the row, is kept.
    mNextLv_ = kesh.GetGameDataElement(K::GD_TYPE_TalentLevel, index, K::GD_ID_TalentLevel_NextLv_Data).second;
    mLvLimit_ = kesh.GetGameDataInt(K::GD_TYPE_TalentLevel, index, K::GD_ID_TalentLevel_LvLimit_Int);
}

}  // namespace game
