#include "battle/BattleObject.h"
#include "controller/GameManager.h"
#include "controller/links/IControllerHooks.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Text.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Battle texts from a pool of plain text objects, as the battle canvas hands them out.
class PooledTextHooks : public game::IControllerHooks {
public:
    explicit PooledTextHooks(engine::GameObject* prototype) : prototype_(prototype) {}
    engine::GameObject* GetBattleEffectTextObjectAndAddToEffectCanvas(engine::Transform*, const std::string&,
                                                                      game::BeAttackEffectType, bool) override {
        return game::PoolManager::GetInstance()->GetPoolObject(prototype_, true);
    }
    void LoadChestData() override {}
    void CheckChestData() override {}
    void LoadEndlessData() override {}
    void UpdateDailyTaskByType(int, int) override {}
    void UpdateWeekTaskProgress(int, int) override {}

private:
    engine::Ref<engine::GameObject> prototype_;
};

// One hit of the full formula on an enemy-like body: a bullet attacker with crit and coin chances, the
// target's reductions and a running poison, the random addend and the floating text with its sequence.
// A frame runs every 60 hits (outside the timing, its allocations not counted) so texts finish and go back to
// the pool; "allocs/hit" counts the heap allocations of the hits alone.
void RunHits(benchmark::State& state, bool withText) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    engine::Random::InitState(1);
    engine::GameObject* textPrototype = engine::GameObject::Create("TextProto");
    textPrototype->AddComponent<engine::Text>();
    textPrototype->SetActive(false);
    if (withText)
        game::ControllerHooksSlot::Install(
            [textPrototype] { return std::make_unique<PooledTextHooks>(textPrototype); });
    game::GameManager::LoadNewInstance();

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

    // Twenty seconds of hits first, so the pool holds as many texts as are ever alive at once (the longest lasts
    // 1.85 s) and each of them has built the sequence of every text kind it is drawn for (a text builds one
    // on its first showing of a kind): the figures are those of a warm battle.
    for (int frame = 0; frame < 1200; ++frame) {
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
    game::ControllerHooksSlot::Install(nullptr);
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
