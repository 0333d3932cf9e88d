// The player's rank: the experience each rank needs, the grant that levels it up (with each new rank's
// diamonds), and the idle gold rate that grows with the waves passed.
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/BaseItemData.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "ui/RefreshGroups.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kRankUpDiamonds = 20;
// The rank (as shown, one above the stored level) whose diamonds are also counted for analytics.
constexpr int kCountedRank = 5;

// Without the data source the count is 0, which the callers treat as "no rank table".
int RankRows() {
    const KeshGameData kesh = BaseItemData::GetKeshData();
    return kesh ? kesh.GetGameDataCount(GameDataId::GD_TYPE_GrowExp) : 0;
}

}  // namespace

int GameRunningData::GetRankUpgradeExp(int rank) const {
    const int rows = RankRows();
    if (rows <= 0) return 0;
    // A rank beyond the table needs as much as the last row, and a negative one as much as row 0.
    // The check above is required because clamp needs its upper bound not to be below its lower.
    const int row = std::clamp(rank, 0, rows - 1);
    return BaseItemData::GetKeshData().GetGameDataInt(GameDataId::GD_TYPE_GrowExp, row,
                                                      GameDataId::GD_ID_GrowExp_Exp_int);
}

// Adds the needs of all completed levels to the progress in the current one: level 2 with 30
// experience and needs of 100 and 150 gives 280.
int GameRunningData::GetTotalExpVal() const {
    int total = mRankExp_;
    for (int level = 0; level < mRankLevel_; ++level) total += GetRankUpgradeExp(level);
    return total;
}

void GameRunningData::GrantRankUp() {
    ChangeGoldOrDiamondWithEventName(ItemType::eDiamond, kRankUpDiamonds, false, "gem_LevelUp");
    // AddRankExp raises the level before it calls this, so the stored level is already the new
    // one; 4 is shown as rank 5.
    if (mRankLevel_ + 1 == kCountedRank) {
        if (IModelHost* host = IModelHost::Get())
            host->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "local_role_upgrade", kRankUpDiamonds,
                                         true);
    }
}

// Spends the grant level by level. From level 0 with 80 experience and needs of 100, 150 and 200,
// a grant of 200 uses 20, then 150, and ends at level 2 with 30.
void GameRunningData::AddRankExp(int exp) {
    if (exp <= 0) return;
    // Without a table every need would be 0, and the loop would raise the player to the top level,
    // paying diamonds for each step.
    if (RankRows() <= 0) {
        engine::Log::Warning("AddRankExp: no rank table; the experience is not granted");
        return;
    }
    int events = 0;
    int rest = exp;
    for (;;) {
        const int need = GetRankUpgradeExp(mRankLevel_);
        const int have = mRankExp_;
        // Experience that exactly meets the need completes the rank and leaves 0 for the next.
        if (rest < need - have) {
            mRankExp_ = have + rest;
            break;
        }
        // Filling the bar at the top level counts as an event too, though no level or diamonds
        // follow.
        ++events;
        if (mRankLevel_ >= mMaxRankLevel_) {
            // The bar stops one short of full.
            mRankExp_ = std::max(need - 1, 0);
            break;
        }
        rest -= need - have;
        mRankExp_ = 0;
        ++mRankLevel_;
        GrantRankUp();
    }
    // The events fire after the loop, so listeners see the final level and experience, once for
    // each filled bar.
    for (int i = 0; i < events; ++i) FireRefreshEvent(RefreshGroups::kRandLevelUp);
}

float GameRunningData::GetTimeCollecGoldVal() {
    const auto talent = GetTalentSkillByKey(TalentType::eTimeCollect);
    float rate = talent ? static_cast<float>(talent->mBaseVal_) : 0.0f;
    // The achieved stage may lie past the end of the list, so the count is limited to the records
    // that exist.
    const int achieved = std::min(mAchieveStage_, static_cast<int>(mAllStageDataList_.size()));
    for (int i = 0; i < achieved; ++i) {
        const StageData* stage = mAllStageDataList_[static_cast<std::size_t>(i)].get();
        if (stage) rate += stage->mGoldRiseVal_ * static_cast<float>(stage->mWaveCount_);
    }
    // Stages before the achieved one count with all their waves, this one only with the waves
    // passed: at stage 2, wave 5, stages 0 and 1 count in full and stage 2 adds five times its
    // rise.
    if (const StageData* current = GetStageData(mAchieveStage_))
        rate += current->mGoldRiseVal_ * static_cast<float>(mAchieveWave_);
    return PriceText::RoundTwoDecimals(rate);
}

}  // namespace game
