#include "battle/BattleObject.h"
#include "controller/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Canvas.h"
#include "tests/support/AllocationCounter.h"
#include "ui/GameProtoObjectsManager.h"

#include <benchmark/benchmark.h>

namespace {

// One hit of the full formula on an enemy-like body: a bullet attacker with crit and coin chances, the
// target's reductions and a running poison, the random addend and the floating text with its sequence.
// A frame runs every 60 hits (outside the timing, its allocations not counted) so texts finish and go back to
// the pool; "allocs/hit" counts the heap allocations of the hits alone.
void RunHits(benchmark::State& state, bool withText) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    engine::Random::InitState(1);
    game::GameManager* gm = game::GameManager::LoadNewInstance();
    // The texts come from the packaged text templates, one a kind, placed on the battle canvas.
    if (withText) {
        game::GameProtoObjectsManager::InitWhenEngineStart();
        engine::GameObject* canvas = engine::GameObject::Create("BattleShowCanvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        gm->RegisterGameObject("BattleShowCanvas", canvas);
    }

    auto* target = engine::GameObject::Create("Enemy")->AddComponent<game::BattleObject>();
    target->SetMaxHp(2'000'000'000);
    target->SetHp(2'000'000'000);
    target->SetDodgeChanceValue(0.05f);
    game::BufEffector poison;
    poison.mType_ = 4, poison.mAttackChangeValue_ = 0.1f, poison.mEffectHoldTime_ = 1e9f;
    target->game::AttackerAndAttackable::AddBufEffectorByType(4, poison);
    engine::GameObject* bullet = engine::GameObject::Create("Bullet");
    bullet->SetLayer(11);
    auto* attacker = bullet->AddComponent<game::AttackerAndAttackable>();
    attacker->SetAttackValue(120);
    attacker->SetCritChanceValue(0.2f);
    attacker->SetCritAttackChangeValue(1.5f);
    attacker->SetAttackedDropCoinChangeValue(0.01f);

    // Four seconds of hits first, so the pools hold as many texts as are ever alive at once (the longest lasts
    // 1.85 s) and each text has built its sequence: the figures are those of a warm battle.
    for (int frame = 0; frame < 240; ++frame) {
        for (int i = 0; i < 60; ++i) target->DoBeAttackLogic(attacker);
        engine::Runtime::Step(1.0 / 60);
    }
    int hits = 0;
    long long frameAllocations = 0;
    const long long before = testsupport::AllocationCount();
    for (auto _ : state) {
        target->DoBeAttackLogic(attacker);
        if (++hits % 60 == 0) {
            state.PauseTiming();
            const long long frameStart = testsupport::AllocationCount();
            engine::Runtime::Step(1.0 / 60);
            frameAllocations += testsupport::AllocationCount() - frameStart;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs/hit"] = static_cast<double>(testsupport::AllocationCount() - before - frameAllocations) /
                                   static_cast<double>(state.iterations());
    engine::Runtime::Reset();
}
void BM_DoBeAttackLogic(benchmark::State& state) {
    RunHits(state, true);
}
BENCHMARK(BM_DoBeAttackLogic);

// The same hits with no text object coming back: the rule alone.
void BM_DoBeAttackLogicNoText(benchmark::State& state) {
    RunHits(state, false);
}
BENCHMARK(BM_DoBeAttackLogicNoText);

}  // namespace
