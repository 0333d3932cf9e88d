// The battle's score sheet beyond what the enemies feed (battle/GameManagerEnemyServices.cpp): the illegal-zone
// total, the boss-rush record and the honor road's completed levels.
#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"

#include <fmt/format.h>

#include <numeric>

namespace game {

namespace {

constexpr int kProvingStep = 10;
constexpr int kProvingLastEvent = 199;

}  // namespace

int GameManager::GetIllegalTotalPoint() const {
    return std::accumulate(mIllegalZoneMaxStagePointList_.begin(), mIllegalZoneMaxStagePointList_.end(), 0);
}

bool GameManager::UpdateBossRushWaveAndTime(int wave, int time) {
    if (wave > mBossRushWave_) {
        mBossRushWave_ = wave;
        mBossRushTime_ = time;
        return true;
    }
    if (wave == mBossRushWave_ && time < mBossRushTime_) {
        mBossRushTime_ = time;
        return true;
    }
    return false;
}

void GameManager::UpdateHonorRoadCompleteLevelNum() {
    ++mHonorRoadCompleteLevelNum_;
    SaveHonorRoadData(mArchiveData_.get(), true, false);
    const int n = mHonorRoadCompleteLevelNum_;
    if ((n + 1) % kProvingStep == 0 && n <= kProvingLastEvent)
        NimboSdk::Instance().TrackEvent(fmt::format("proving_{0}", n + 1), "");
}

}  // namespace game
