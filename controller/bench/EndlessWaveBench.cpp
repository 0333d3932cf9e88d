#include "controller/GameManager.h"
#include "framework/data/BulletGroupList.h"
#include "model/records/EndlessWaveData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/TempResRoot.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

ENGINE_REGISTER_TYPE(testsupport::FakeWaveController)

namespace {

constexpr int kLayoutEntries = 20;
constexpr int kChildrenPerWave = 8;

// An endless run standing at its first wave, whose table row offers `kLayoutEntries` layouts, each a wave
// template of a few placed objects.
struct EndlessRun {
    testsupport::TempResRoot res;
    game::BulletGroupList waves;
    game::GameManager* gm = nullptr;

    EndlessRun() {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        gm = game::GameManager::LoadNewInstance();
        std::string layout;
        for (int i = 0; i < kLayoutEntries; ++i) {
            std::string children;
            for (int c = 0; c < kChildrenPerWave; ++c)
                children +=
                    fmt::format(R"({}{{"name": "E{}", "transform": {{"position": [{}, 3, 0]}}}})", c ? "," : "", c, c);
            res.Write(fmt::format("Waves/W{}.json", i),
                      fmt::format(R"({{"name": "W{}", "components": [{{"$type": "FakeWaveController",
                                     "mTotalEnemyCount_": {}}}], "children": [{}]}})",
                                  i, kChildrenPerWave, children));
            waves.assetPaths.push_back(fmt::format("Assets/Resources/Waves\\W{}.prefab", i));
            layout += (i ? "/" : "") + std::to_string(i);
        }
        gm->mAllWavesData_ = &waves;
        gm->mGameModeType_ = game::GameManager::GameModeType::eEndlessMode;
        game::EndlessWaveData row;
        row.mWaveIndexStr = layout;
        gm->mAllEndlessWaveDataList_.assign(10, row);
        gm->mCurrentWave_ = 2;
        engine::Random::InitState(1);
    }
    ~EndlessRun() { engine::Runtime::Reset(); }
};

// One endless wave from the row's layout text to its made wave: the choice, the template's load and its copy
// in the scene (one frame, as the load completes at the next one).
void BM_EndlessWaveFromLayout(benchmark::State& state) {
    EndlessRun run;
    game::GameManager* gm = run.gm;
    const long long before = testsupport::AllocationCount();
    int made = 0;
    for (auto _ : state) {
        gm->ResetEndlessBattleWaveIndex();
        gm->StartCoroutine(gm->CreateEndlessGameWave(0));
        engine::Runtime::Step(1.0 / 60);
        if (engine::Behaviour* wave = gm->mCurrentWaveController_.get()) {
            ++made;
            engine::Object::Destroy(wave->gameObject());
            gm->mCurrentWaveController_.Reset();
        }
    }
    if (made != static_cast<int>(state.iterations())) state.SkipWithError("a wave was not made within its frame");
    state.counters["allocs/wave"] =
        static_cast<double>(testsupport::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EndlessWaveFromLayout)->Unit(benchmark::kMicrosecond);

// The frame alone, for comparison: what the figure above spends outside the wave.
void BM_EndlessFrameWithoutAWave(benchmark::State& state) {
    EndlessRun run;
    for (auto _ : state) engine::Runtime::Step(1.0 / 60);
}
BENCHMARK(BM_EndlessFrameWithoutAWave)->Unit(benchmark::kMicrosecond);

}  // namespace
