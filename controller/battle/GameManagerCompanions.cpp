// The controller's services for the fighter's companions: the VIP test and the world-boss run's lost planes. The
// experience pickup, its flight and the level-up effects are the battle presentation's (GameManagerDrops.cpp,
// GameManagerCollectEffects.cpp, GameManagerBattleEffects.cpp).
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/links/IPlayer.h"

namespace game {

namespace {

constexpr int kGoldVipTag = 2;

}  // namespace

bool GameManager::IsGoldVip() const {
    return mRunningData_ &&
           (mRunningData_->mMedalGotTag_ == kGoldVipTag || mRunningData_->mMedalGotTagNew_ == kGoldVipTag);
}

void GameManager::PlaneDeadCountInWorldBoss(int v) {
    mDeadCount_ += v;
}

bool GameManager::WorldBossIsGameOver() {
    if (!mRunningData_ || mDeadCount_ < static_cast<int>(mRunningData_->GetAllUnLockPlaneDataDic().size()))
        return false;
    mDeadCount_ = 0;
    return true;
}

void GameManager::WorldBossGameOver(float delayTime) {
    StartCoroutine(EndTheWorldBossModeCoroutine(delayTime));
}

engine::Routine GameManager::EndTheWorldBossModeCoroutine(float delayTime) {
    if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(false);
    co_await engine::WaitForSeconds(delayTime);
    if (IPlayer* player = mPlayer_.get()) player->SetPlayerCanControl(false);
    SetmGameState_(GameState::eEndPlay);
    co_await WaitPlayerGoOut();
    CreatePopUp("UI_GameOver");
}

}  // namespace game
