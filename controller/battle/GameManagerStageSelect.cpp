// Stage selection: a screen picks the stage and mode before the battle is prepared; the wave flow and the
// return to the menu select again.
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"

#include <algorithm>

namespace game {

void GameManager::SetCurrentStageIndex(int index) {
    mCurrentStageIndex_ = index;
    mRunningData_->SetCurrentStageData(index);
    if (const StageData* stage = mRunningData_->mCurrentStageData_.get()) mGameModeType_ = stage->mGameModeType_;
}

void GameManager::SetCurrentStageEndless() {
    mGameModeType_ = GameModeType::eEndlessMode;
}

void GameManager::SetCurrentActivityModeType(int type, bool SrcSet) {
    mActivityModeType_ = type;
    mRunningData_->SetCurrentActivityStageData(type);
    mGameModeType_ = GameModeType::eActivityMode;
    if (SrcSet) mSrcActivityModeType_ = type;
}

void GameManager::SetCurrentFirstPlayModeIndex(int index) {
    // Selects the first-play record and leaves the mode as it is: the first waves run in the mode of the menu
    // (normal on a first start) until the wave counter hands the battle over to normal stage 0.
    mCurrentStageIndex_ = index;
    mRunningData_->SetCurrentFirstPlayModeStageData(index);
}

void GameManager::SetCurrentHonorRoadModeIndex(int index) {
    mCurrentHonorRoadStageIndex_ = index;
    mRunningData_->SetCurrentHonorRoadData(index);
    mGameModeType_ = GameModeType::eHonorRoadMode;
}

void GameManager::UpdateRunningStageProgress() {
    const StageData* stage = mRunningData_->GetCurrentStageData();
    if (!stage) return;
    if (stage->mActivityType_ != ActivityType::eNormal && stage->mActivityType_ != ActivityType::eEndless) return;
    // A stage without waves has no share to pass: the value stays rather than becoming a division by zero.
    if (stage->mWaveCount_ <= 0) return;
    const float share = static_cast<float>(mCurrentWave_ - 1) / static_cast<float>(stage->mWaveCount_);
    mRunningStageProgress = std::clamp(share, 0.0f, 1.0f);
}

}  // namespace game
