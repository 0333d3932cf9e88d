#include "controller/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "screens/modes/UI_Expedition_Main.h"
#include "screens/modes/UI_Expedition_Start.h"
#include "tests/support/MenuBootBench.h"

#include <benchmark/benchmark.h>

namespace {

// The expedition map opened on a run of simple, through the frames its 44 cells' models and effects arrive in.
void BM_ExpeditionMapBuild(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    game::GameManager* gm = game::GameManager::GetInstance();
    gm->mCurrentDifficult_ = 0;
    for (auto _ : state) {
        engine::GameObject* window = gm->CreatePopUp(game::UI_Expedition_Main::kName);
        engine::Runtime::RunFrames(3, 1.0 / 60.0);
        state.PauseTiming();
        if (window) engine::Object::DestroyImmediate(window);
        engine::Runtime::RunFrames(1, 1.0 / 60.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExpeditionMapBuild)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The type one step of the roll shows.
void BM_ExpeditionRollStep(benchmark::State& state) {
    int k = 0;
    testsupport::TimeSteps(state, "allocs_per_step", [&] {
        benchmark::DoNotOptimize(game::UI_Expedition_Start::RollTypeAt(k, game::ExpeditionEventType::eFAQ));
        k = (k + 1) % game::UI_Expedition_Start::kRollSteps;
    });
}
BENCHMARK(BM_ExpeditionRollStep)->Unit(benchmark::kNanosecond);

}  // namespace
