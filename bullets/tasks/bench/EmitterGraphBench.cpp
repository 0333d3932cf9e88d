// 100 emitters, each with the packaged sweep graph, their firing switched off so that the figure is the graphs'
// (and their tweens') own cost; a twin run without graphs gives the baseline. Run from the repository root.
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/graph/FSM.h"
#include "platform/graph/FSMOwner.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kEmitters = 100;

void Build(bool withGraphs) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    auto asset = engine::Resources::Load<game::BulletEmitterAsset>("Bullets/Emitters/EnemyAimedFan");
    auto graph = engine::Resources::Load<engine::FSM>("Bullets/Graphs/EmitterSweep");
    for (int i = 0; i < kEmitters; ++i) {
        engine::GameObject* g = engine::GameObject::Create("Emitter");
        auto* e = g->AddComponent<game::BulletEmitter>();
        e->SetBulletEmitterAsset_(asset.get());
        e->mIsActived_ = false;
        if (withGraphs) g->AddComponent<engine::FSMOwner>()->SetGraph(graph);
    }
    engine::Runtime::RunFrames(120, kFrame);  // warm: every state and tween of the sweep has run
}

void Frames(benchmark::State& state, bool withGraphs) {
    Build(withGraphs);
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = testsupport::AllocationCount();
        engine::Runtime::RunFrames(1, kFrame);
        allocations += testsupport::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["per_emitter"] = benchmark::Counter(static_cast<double>(frames * kEmitters),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EmitterGraphs(benchmark::State& state) {
    Frames(state, true);
}
void BM_EmittersWithoutGraphs(benchmark::State& state) {
    Frames(state, false);
}

BENCHMARK(BM_EmitterGraphs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmittersWithoutGraphs)->Unit(benchmark::kMicrosecond);

}  // namespace
