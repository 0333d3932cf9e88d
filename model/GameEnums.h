#pragma once

namespace game {

// The enumerations of the game's flow that the player model and everything above it read. The controller
// names them as its own (`GameManager::GameModeType::eBossMode`).
enum class GameState { eNormal = 0, eReadyPlay = 1, ePlaying = 2, ePlayingNotControl = 3, eEndPlay = 4 };
enum class GameModeType {
    eNormalMode = 0,
    eDefendMode = 1,
    eBossMode = 2,
    eActivityMode = 3,
    eFirstPlayMode = 4,
    eEndlessMode = 5,
    eHonorRoadMode = 6,
};
enum class ActivityType { eWorldBoss = 0, eBossRush = 1, eExpedition = 2, ePvp = 3, eEndless = 4, eNormal = 5 };
enum class StageType { eNormalWave = 0, eScrollMap = 1 };
enum class StageDifficulty { eNone = -1, eSimple = 0, eHard = 1, eHell = 2 };

// The kind of a floating battle text.
enum class BeAttackEffectType {
    ePlayerBeAttack = 0,
    eEnemyBeAttack = 1,
    eEnemyCritBeAttack = 2,
    eDropGold = 3,
    eWeak = 4,
    eItemName = 5,
    eMiss = 6,
};

}  // namespace game
