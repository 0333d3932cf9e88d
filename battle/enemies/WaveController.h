#pragma once

#include "battle/enemies/LivingObjectSet.h"
#include "bullets/AttackerAndAttackable.h"
#include "controller/links/IWaveController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <vector>

namespace game {

// The root of a wave template. Its direct children are the wave's enemies; it counts them and their bosses,
// hears their deaths, decides when the wave is cleared, runs the short clear sequence, raises `OnWaveFinsh`
// exactly once and then destroys the wave object with whatever is left in it. Enemies spawned during the
// wave join through AddDynamicEnemy. `mQuickSerchEnemyObjectSaver_` is the set of living counted enemies
// that other battle code walks.
class WaveController : public engine::Behaviour, public IWaveController {
public:
    using OnWaveFinshDelegate = engine::Event<>;
    // `mType` of an enemy that neither counts nor holds a wave open; it dies with the wave.
    static constexpr int kTrapType = 6;

    OnWaveFinshDelegate OnWaveFinsh;
    float mActivePlayableDirectorTime_ = 0;
    int mEnemyCount_ = 0;
    int mTotalEnemyCount_ = 0;
    bool mBossTag_ = false;
    std::vector<engine::Ref<AttackerAndAttackable>> mEnemiesList_;
    std::vector<engine::Ref<AttackerAndAttackable>> mNeedDestoryObjectWhenWaveClear_;
    LivingObjectSet mQuickSerchEnemyObjectSaver_;
    int mBossCount_ = 0;
    bool mHadBossStage_ = false;
    bool mIsWaveFinshLogicCalled_ = false;

    // Authoring: refills the stored list and counts from the direct children.
    void CheckAndAddEnemy();
    // An enemy spawned during the wave: counted once, however often it is offered.
    void AddDynamicEnemy(AttackerAndAttackable* enemy);
    // The death handler on each counted enemy's OnDead.
    void DoEnemyReduceLogic(engine::GameObject* go);
    void RaiseAttackOfTheLiving();
    // A random living enemy, or null when none lives.
    engine::GameObject* GetRandaomEnemyObject() const;
    // Whole-wave switches bound to editor events: 0 off, 1 on, anything above 1 does nothing.
    void ControlAllBulletEmitter(int s);
    void ControlAISystem(int s);
    void ControlAllColliders(int s);
    void ControlIgnoreAttack(int s);
    void DoWaveFinish();
    void DoForceEndWaveLogic();
    engine::Routine WaitToCheckPlayer();
    engine::Routine RemoveRefreshEvent(engine::Ref<engine::GameObject> go);

    // True when no boss among the living objects still has hit points (also when the wave holds none).
    bool IsEveryLivingBossDown() const;

    // IWaveController
    int GetTotalEnemyCount() const override { return mTotalEnemyCount_; }
    void AddWaveFinishHandler(std::function<void()> handler) override { OnWaveFinsh.Add(std::move(handler)); }
    void KillAllEnemies() override;
    int GetEnemyCount() const override { return mEnemyCount_; }
    int GetBossCount() const override { return mBossCount_; }
    void ScaleFirstEnemyAttack(float factor) override;

    static void Reflect(engine::TypeBuilder<WaveController>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(AttackerAndAttackable* enemy);
    void OnWaveCleared();
    // Calls `op(enemy, s)` on every listed entry that is still an enemy.
    template <class Op>
    void ForEachListedEnemy(int s, Op op);

    std::vector<engine::Subscription> deathSubscriptions_;
};

}  // namespace game
