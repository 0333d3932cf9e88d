#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "tests/support/MenuBoot.h"
#include "tests/support/TempPersistentRoot.h"

#include <benchmark/benchmark.h>

namespace {

// From "Scene_Boot" to the main menu on the packaged content: the splash loads both data containers, the wave
// list and the AI library, opens the save and applies the server configuration. Headless frames of 1/60 s.
void BM_BootToMainMenu(benchmark::State& state) {
    engine::Log::SetConsole(false);
    for (auto _ : state) {
        state.PauseTiming();
        engine::Runtime::Reset();
        testsupport::TempPersistentRoot data;
        state.ResumeTiming();
        if (!testsupport::BootToMainMenu()) state.SkipWithError("the main menu did not come");
        state.PauseTiming();
        engine::Runtime::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BootToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
