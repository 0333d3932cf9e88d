#pragma once

#include <functional>

namespace game {

// The root component of a wave template (enemies): how many enemies it was made with, the one notification
// that it has been cleared, and the wave's enemies for the end of a boss fight.
class IWaveController {
public:
    virtual ~IWaveController() = default;

    // Its `mTotalEnemyCount_`, stored with the template.
    virtual int GetTotalEnemyCount() const = 0;
    // `OnWaveFinsh`: called once when the wave has been cleared.
    virtual void AddWaveFinishHandler(std::function<void()> handler) = 0;
    // Every enemy object still in the wave (`mQuickSerchEnemyObjectSaver_`) drops to 0 HP.
    virtual void KillAllEnemies() = 0;
    // The counted enemies still alive (`mEnemyCount_`) and the bosses among them (`mBossCount_`).
    virtual int GetEnemyCount() const = 0;
    virtual int GetBossCount() const = 0;
    // Multiplies the attack of the first enemy of `mEnemiesList_` (the first-play boss's rage and its end).
    virtual void ScaleFirstEnemyAttack(float factor) = 0;
};

}  // namespace game
