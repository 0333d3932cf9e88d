#include "battle/BattleObject.h"
#include "bullets/NormalBullet.h"
#include "platform/engine/Application.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Sdk.h"
#include "screens/road/RoadLog.h"
#include "tests/support/TempPersistentRoot.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMeasuredFrames = 60;
// The road is back in the menu after stage 1 by then; its second battle (stage 2) is not scouted.
constexpr int kStageOneOver = 8234;

// The packaged road from "Scene_Boot", seeded, for `frames` frames (or until the script quits).
void PlayRoad(int frames, int* heaviestFrame = nullptr, std::size_t* heaviestCount = nullptr) {
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    engine::Sdk::SetBackend(std::make_shared<engine::AbsentSdk>());
    engine::Random::InitState(7);
    game::RoadLog road;
    road.SetReturningPlayer(true);
    if (!game::RoadLog::LoadPackagedScript()) return;
    engine::Runtime::Boot("Scene_Boot");
    for (int f = 0; f < frames && !engine::Application::IsQuitRequested(); ++f) {
        engine::Runtime::Step(kFrame);
        road.Observe();
        if (!heaviestFrame) continue;
        const std::size_t n = engine::Object::FindObjectsOfType<game::BattleObject>().size() +
                              engine::Object::FindObjectsOfType<game::NormalBullet>().size();
        if (n > *heaviestCount) {
            *heaviestCount = n;
            *heaviestFrame = engine::Time::frameCount();
        }
    }
}

// One battle frame of stage 1 at its heaviest moment: the packaged road is played once to find the frame with
// the most live battle bodies and bullets, then replayed to half a second before it, and the second around it
// is measured frame by frame (the same frames in every repetition: the run is seeded).
void BM_BattleFrameAtStageOnesPeak(benchmark::State& state) {
    engine::Log::SetConsole(false);
    testsupport::TempPersistentRoot scout;
    int peak = 0;
    std::size_t count = 0;
    PlayRoad(kStageOneOver, &peak, &count);
    engine::Runtime::Quit();
    testsupport::TempPersistentRoot data;
    PlayRoad(peak - kMeasuredFrames / 2);
    for (auto _ : state) engine::Runtime::Step(kFrame);
    state.counters["peak_frame"] = peak;
    state.counters["bodies_and_bullets"] = static_cast<double>(count);
    engine::Runtime::Quit();
    engine::Runtime::Reset();
}
BENCHMARK(BM_BattleFrameAtStageOnesPeak)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
