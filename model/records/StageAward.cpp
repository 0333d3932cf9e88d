/*
 * Loads one progress reward from its row and that row's links, resetting the claimed mark on the
 * way. mLockIndex_ is not part of the row and is left alone.
 */
#include "model/records/StageAward.h"

#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"

namespace game {

void StageAward::Init(int row) {
    using K = GameDataId;
    const auto kesh = BaseItemData::GetKeshData();
    constexpr auto t = K::GD_TYPE_ProgressReward;
    mIndex_ = row;
    mGotTag_ = false;
    mNameKey_ = kesh.GetGameDataString(t, row, K::GD_ID_ProgressReward_Name_string);
    // The link names a row of the stage table, not a stage number, so a second read fetches the
    // stage ID from that row.
    const int stage = kesh.GetGameDataElement(t, row, K::GD_ID_ProgressReward_Stage_link).second;
    mStage_ = kesh.GetGameDataInt(K::GD_TYPE_StageShow, stage, K::GD_ID_StageShow_StageID);
    mWave_ = kesh.GetGameDataInt(t, row, K::GD_ID_ProgressReward_Wave_int);
    mAwardList_.clear();
    ForEachLink(kesh, t, row, [&](int table, int linkedRow, const std::vector<int>& values) {
        mAwardList_.emplace_back(table, linkedRow, LinkValue(values, 0));
    });
    // Just the list value 1 sets the tag.
    mMainTag_ = kesh.GetGameDataList(t, row, K::GD_ID_ProgressReward_VipShow) == 1;
    mDifficulty_ = static_cast<StageDifficulty>(kesh.GetGameDataList(t, row, K::GD_ID_ProgressReward_Difficulty_list));
}

std::string StageAward::mName_() const {
    return Localizer::Get(mNameKey_);
}

}  // namespace game
