#include "controller/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "screens/modes/ProvingGroundRules.h"
#include "screens/modes/UI_ProvingGround_Main.h"
#include "tests/support/MenuBootBench.h"
#include "ui/UI_Manager.h"

#include <benchmark/benchmark.h>

namespace {

namespace PG = game::ProvingGround;

// Every figure the tower and the briefing derive from one floor: the cells, both recommendations, the strength
// test, both factor sets, the bonus preview and the event directions and words.
void BM_ProvingGroundFloorFigures(benchmark::State& state) {
    int floor = 1;
    testsupport::TimeSteps(state, "allocs_per_floor", [&] {
        const auto cells = PG::TowerFloors(floor);
        const int buff = PG::StrengthBuffType(floor * 9, floor * 20, floor);
        const PG::WaveFactors factors = PG::WaveFactorsFor(floor, buff);
        const PG::BonusPreview bonus = PG::BonusPreviewAt(floor);
        int words = 0;
        for (int kind = 0; kind < 3; ++kind) words += PG::DirectionWordText(PG::EventBuffType(kind, buff), kind & 1);
        benchmark::DoNotOptimize(cells);
        benchmark::DoNotOptimize(factors);
        benchmark::DoNotOptimize(bonus);
        benchmark::DoNotOptimize(words);
        benchmark::DoNotOptimize(PG::RecommendedAttack(floor) + PG::RecommendedHp(floor));
        floor = floor % 250 + 1;
    });
}
BENCHMARK(BM_ProvingGroundFloorFigures)->Unit(benchmark::kNanosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The tower window opened on the packaged menu at floor 55 and run through its first frame (eight cells with
// their picture loads started).
void BM_ProvingGroundTowerBuild(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    game::GameManager::GetInstance()->mHonorRoadCompleteLevelNum_ = 54;
    game::UI_Manager* ui = game::UI_Manager::GetInstance();
    for (auto _ : state) {
        auto* tower = ui->CreateAndAddWindowByName<game::UI_ProvingGround_Main>(
            game::UI_ProvingGround_Main::kName, "PopUp", game::UI_Manager::UIAddType::eSuperposition);
        engine::Runtime::RunFrames(1, 1.0 / 60.0);
        state.PauseTiming();
        if (!tower || tower->Cells().size() != 8) {
            state.SkipWithError("the tower did not build its cells");
            break;
        }
        ui->RemoveWindowByObj(tower->gameObject(), true);
        engine::Runtime::RunFrames(1, 1.0 / 60.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProvingGroundTowerBuild)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
