#include "model/records/StageAward.h"

#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"

namespace game {

namespace {
constexpr int kProgressRewardTable = 38;
constexpr int kStageShowTable = 12;
}  // namespace

void StageAward::Init(int row) {
    const auto& kesh = BaseItemData::GetKeshData();
    constexpr int t = kProgressRewardTable;
    mIndex_ = row;
    mGotTag_ = false;
    mNameKey_ = kesh.GetGameDataString(t, row, 0);
    mStage_ = kesh.GetGameDataInt(kStageShowTable, kesh.GetGameDataElement(t, row, 1).second, 24);
    mWave_ = kesh.GetGameDataInt(t, row, 2);
    mAwardList_.clear();
    ForEachLink(kesh, t, row, [&](int table, int linkedRow, const std::vector<int>& values) {
        mAwardList_.emplace_back(table, linkedRow, LinkValue(values, 0));
    });
    mMainTag_ = kesh.GetGameDataList(t, row, 4) == 1;
    mDifficulty_ = static_cast<GameManager::StageDifficulty>(kesh.GetGameDataList(t, row, 5));
}

std::string StageAward::mName_() const {
    return Localizer::Get(mNameKey_);
}

}  // namespace game
