// 500 clip players whose frames of 20 sprites (two textures, mixed orientations and transforms) change at
// every tick, so every tick rebuilds every mesh. Reports the heap allocations per tick once warm.
#include "tools/clip/ClipWriter.h"

#include "bullets/clip/ClipAnimation.h"
#include "bullets/clip/ClipAnimationDataAsset.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture2D.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Eight frames over three modules, of which two lie on texture 0 and one on texture 1. In frame 0,
// sprites 0 to 2 use module 0, 3 to 5 module 1 and 6 to 8 module 2, so the texture keeps changing
// within a frame. Sprites 0, 5, 10 and 15 take the one transform; -1 leaves the others without.
game::ClipDescription BusyClip() {
    game::ClipDescription c;
    c.textures = {{"A", {}}, {"B", {}}};
    c.modules = {{0, {0, 0, 16, 16}}, {0, {16, 0, 8, 24}}, {1, {0, 0, 32, 32}}};
    c.transforms = {{15, 120, 80, 0xFFFF8040u}};
    for (int f = 0; f < 8; ++f) {
        game::ClipDescription::Frame frame;
        for (int s = 0; s < 20; ++s)
            frame.sprites.push_back({(s + f) % 8, (s / 3 + f) % 3, s * 4, f * 2, s % 5 == 0 ? 0 : -1});
        c.frames.push_back(frame);
    }
    game::ClipDescription::Action action;
    // One tick for each frame, so that no tick finds a player's picture unchanged.
    for (int f = 0; f < 8; ++f) action.sequences.push_back({1, f});
    c.actions = {action};
    return c;
}

void BM_ClipPlayersTick(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    auto* asset = engine::DataAsset::CreateInstance<game::ClipAnimationDataAsset>();
    asset->ClipAnimationBin_ = engine::Object::New<engine::TextAsset>(game::ClipWriter::Write(BusyClip()));
    for (int t = 0; t < 2; ++t) {
        auto* m = engine::Object::New<engine::Material>();
        m->SetMainTexture(engine::Object::New<engine::Texture2D>(64, 64));
        asset->SourceMaterialList_.emplace_back(m);
    }
    std::vector<game::ClipAnimation*> players;
    for (int i = 0; i < 500; ++i) {
        auto* p = engine::GameObject::Create("Clip")->AddComponent<game::ClipAnimation>();
        p->SetClipAnimationDataAsset_(asset);
        // Start sequences are spread over all eight, so the players show different frames within
        // the same tick.
        p->PlayAction(0, false, i % 8, 0);
        players.push_back(p);
    }
    // The steps are called directly rather than through the runtime's frame loop, which keeps the
    // measured work to that of the players.
    auto tick = [&] {
        for (auto* p : players) p->FrameStep();
        for (auto* p : players) p->MeshStep();
    };
    // Sixteen ticks take each player twice round its eight sequences.
    for (int i = 0; i < 16; ++i) tick();  // warm: every buffer at its largest

    long long allocations = 0;
    long ticks = 0;
    for (auto _ : state) {
        // The counter is read right around the tick, so allocations made by the benchmark loop
        // itself are left out.
        const long long before = testsupport::AllocationCount();
        tick();
        allocations += testsupport::AllocationCount() - before;
        ++ticks;
    }
    state.counters["allocs_per_tick"] = static_cast<double>(allocations) / static_cast<double>(ticks);
    // kIsRate divides the total by the elapsed time; each tick counts as 500 meshes.
    state.counters["meshes_per_s"] =
        benchmark::Counter(500.0 * static_cast<double>(ticks), benchmark::Counter::kIsRate);
    engine::Runtime::Reset();
}
BENCHMARK(BM_ClipPlayersTick)->Unit(benchmark::kMicrosecond);

}  // namespace
