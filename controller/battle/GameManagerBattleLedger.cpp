// Small battle services of the controller: the wave counter and the one-hit-kill roll (the ledger of the items
// collected in the running battle is the run state's, model/GameRunState.cpp).
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Random.h"

namespace game {

void GameManager::IncreaseWaveIndex() {
    const int before = mCurrentWave_++;
    // The first-play battle becomes normal stage 0 after its fourth wave.
    if (before == 5 && mFirstPlayTag_) {
        SetCurrentStageIndex(0);
        ResetBattleWaveIndex();
    }
    mRunningData_->initNewWaveSomeVar();
    UpdateRunningStageProgress();
}

int GameManager::GetOneKillRandomValue(const engine::Component* attacker) {
    // A forced kill belongs to the player's own bullets; a wingman's or an enemy's hit leaves it for them.
    if (mMustBeOneKillTime_ >= 1 && attacker && attacker->gameObject()->CompareTag("PlayerEmitter")) {
        --mMustBeOneKillTime_;
        return 0;
    }
    return engine::Random::Range(0, 100);
}

}  // namespace game
