/*
 * Measures how long the plane screen takes from being created to the end of its first frame, on a
 * booted menu. Each pass opens a fresh window and closes it again.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Runtime.h"
#include "screens/hangar/UI_SelectPlane.h"
#include "tests/support/MenuBootBench.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"

#include <benchmark/benchmark.h>

namespace {

// The plane screen opened on the packaged menu (12 planes) and run to its first drawn frame, then closed.
void BM_SelectPlaneOpening(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    game::GameProtoObjectsManager::InitWhenEngineStart();
    game::UI_Manager* ui = game::UI_Manager::GetInstance();
    const auto planes = game::GameManager::GetInstance()->GetRunningData()->mAllPlaneDataDic_.size();
    for (auto _ : state) {
        auto* screen = ui->CreateAndAddWindowByName<game::UI_SelectPlane>(game::UI_SelectPlane::kName, "PopUp",
                                                                          game::UI_Manager::UIAddType::eSuperposition);
        if (!screen) return state.SkipWithError("no plane screen");
        engine::Runtime::RunFrames(1);
        // Closing runs off the clock, and the extra frame lets the removal finish before the next
        // pass opens a window of the same name.
        state.PauseTiming();
        ui->RemoveWindowByName(game::UI_SelectPlane::kName, true, 0);
        engine::Runtime::RunFrames(1);
        state.ResumeTiming();
    }
    // The plane count is reported beside the time, so that only runs with equally long lists are
    // compared.
    state.counters["planes"] = static_cast<double>(planes);
}
BENCHMARK(BM_SelectPlaneOpening)->Unit(benchmark::kMillisecond);

}  // namespace
