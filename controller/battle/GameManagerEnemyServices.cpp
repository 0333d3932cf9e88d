// The score, combo and boss counters and the paid difficulty: what the enemies call of the controller.
#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/pool/PoolManager.h"
#include "model/links/LinkObject.h"
#include "platform/engine/Transform.h"

namespace game {

void GameManager::AddLevelScore(int v) {
    mLevelScore_ = mLevelScore_.Value() + v;
}

void GameManager::AddLevelCombo(int v) {
    SetLevelCombo(mLevelCombo_.Value() + v);
}

void GameManager::ChangeLevelBossScore(int v) {
    mLevelBossScore_ = mLevelBossScore_.Value() + v;
}

void GameManager::ChangeLevelBossKillCount(int v) {
    mLevelBossKillCount_ = mLevelBossKillCount_.Value() + v;
}

bool GameManager::IsPayChangeDifficultGameMode() const {
    return mGameModeType_ == GameModeType::eNormalMode || mGameModeType_ == GameModeType::eDefendMode ||
           mGameModeType_ == GameModeType::eBossMode;
}

}  // namespace game
