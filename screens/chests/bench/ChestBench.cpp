/*
 * Measures two chest workloads: a ten-legend opening on the packaged model, and the arithmetic of
 * a full wheel turn. The first keeps its clean-up out of the timing, and the second also reports
 * allocations per turn. Neither one opens a window.
 */
#include "model/GameRunningData.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Random.h"
#include "screens/chests/WheelSpin.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/PackagedModelHost.h"

#include <benchmark/benchmark.h>

namespace {

// A ten-legend opening on the packaged records: the draw with its guarantees, the ten pieces stored and the task
// steps, without a save.
void BM_TenChestDraw(benchmark::State& state) {
    auto* host = &testsupport::StartPackagedModelHost();
    host->mEditorDataKesh_->LoadData(false);
    host->mEditorDataVorn_->LoadData(false);
    game::GameRunningData& model = *host->mRunningData_;
    model.InitShopData();
    // A fixed seed gives each run the same sequence of draws, so timings can be compared.
    engine::Random::InitState(7);
    for (auto _ : state) {
        auto drawn = model.GetBoxEquipments(game::TreasureType::eTreasureSuperLegend);
        // A short draw would time less work than the name promises, so the run stops with an error
        // instead.
        if (!drawn || drawn->size() != 10) {
            state.SkipWithError("the packaged ten-legend record drew no ten pieces");
            break;
        }
        for (const auto& piece : *drawn) model.AddBaseItemToStorage(piece, false, "");
        model.UpdateDailyTaskByType(game::DailyTaskType::eOpenLegendBox, 10);
        model.UpdateWeekTaskProgress(game::DailyTaskType::eOpenLegendBox, 10);
        // The stored pieces are cleared off the clock; otherwise the list would grow with each
        // iteration and skew the later ones.
        state.PauseTiming();
        model.GetAllEquipmentList().clear();
        state.ResumeTiming();
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_TenChestDraw)->Unit(benchmark::kMicrosecond);

// A whole wheel turn, start to stop, for each slot in turn.
void BM_WheelSpinProfile(benchmark::State& state) {
    long long allocations = 0;
    int slot = 0;
    for (auto _ : state) {
        // Counted from before the constructor, so anything the spin allocates is included.
        const long long before = testsupport::AllocationCount();
        game::WheelSpin spin(slot, -180);
        float turned = 0;
        while (spin.Turning()) turned += spin.Step().rotate;
        // Keeps the compiler from dropping the loop, whose sum is not used otherwise.
        benchmark::DoNotOptimize(turned);
        allocations += testsupport::AllocationCount() - before;
        slot = (slot + 1) % 6;
    }
    // The divisor falls back to 1 when no iteration ran, which avoids a division by zero.
    state.counters["allocs_per_turn"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() ? state.iterations() : 1);
}
BENCHMARK(BM_WheelSpinProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
