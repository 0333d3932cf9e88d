#include "controller/GameManager.h"
#include "controller/battle/BattleSnapshot.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A battle late in a long stage: 40 skills taken, 60 kinds of drops, both start offers open.
game::GameManager* BusyBattle() {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    game::GameManager* gm = game::GameManager::LoadNewInstance();
    gm->mInBattleTag_ = gm->mBattleDataInitTag_ = true;
    gm->mCurrentWave_ = 9;
    for (int i = 0; i < 40; ++i) gm->mGettedStageSkillIndexList_.push_back(i % 20);
    for (int i = 0; i < 60; ++i) gm->mDropItemList_.push_back({11, i, 3});
    gm->mTalentRandSkillIndexList_ = {1, 2, 3};
    gm->mEndlessRandSkillIndexList1_ = {1, 2, 3, 4, 5, 6};
    return gm;
}

// The battle section as every wave start writes it.
void BM_BattleSectionWrite(benchmark::State& state) {
    const game::GameManager* gm = BusyBattle();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = game::BattleSnapshot::WriteBattle(*gm);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    engine::Runtime::Reset();
}
BENCHMARK(BM_BattleSectionWrite)->Unit(benchmark::kMicrosecond);

// The same section read back, as the start-up does before a resume.
void BM_BattleSectionRead(benchmark::State& state) {
    game::GameManager* gm = BusyBattle();
    const std::string text = game::BattleSnapshot::WriteBattle(*gm);
    for (auto _ : state) game::BattleSnapshot::ReadBattle(*gm, text);
    engine::Runtime::Reset();
}
BENCHMARK(BM_BattleSectionRead)->Unit(benchmark::kMicrosecond);

}  // namespace
