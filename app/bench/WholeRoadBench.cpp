#include "app/tests/InProcessBoot.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "screens/road/RoadLog.h"
#include "tests/support/TempPersistentRoot.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// The process's peak resident memory in MB (Linux), 0 where it cannot be read.
double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The whole packaged road, headless and seeded, from a fresh data folder to the script's quit, as the run command
// plays it; each repetition on a new folder.
void BM_WholeRoad(benchmark::State& state) {
    engine::Log::SetConsole(false);
    int frames = 0;
    for (auto _ : state) {
        testsupport::TempPersistentRoot data;
        game::RoadLog road;
        if (!apptest::StartWholeRoad(road)) {
            state.SkipWithError("the packaged road script did not load");
            break;
        }
        apptest::StepRoad(road, {}, 60 * 1200);
        frames = engine::Time::frameCount();
        engine::Runtime::Quit();
    }
    engine::Runtime::Reset();
    const double gameSeconds = frames / 60.0;
    state.counters["game_s"] = gameSeconds;
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(gameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_rss_mb"] = PeakResidentMb();
}
BENCHMARK(BM_WholeRoad)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
