#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

class Empty : public Behaviour {
public:
    void Update() override {}
};

class Mover : public Behaviour {
public:
    void Update() override { transform()->SetLocalPosition(transform()->localPosition() + Vector3(0, 0.01f, 0)); }
};

template <class B>
void Populate(int n) {
    Log::SetConsole(false);
    Runtime::Reset();
    for (int i = 0; i < n; ++i) GameObject::Create("B")->AddComponent<B>();
    Runtime::Step(1.0 / 60);  // Start runs once, outside the measured frames
}

// One frame over 10,000 live behaviours whose Update does nothing.
void BM_FrameEmptyUpdate(benchmark::State& state) {
    Populate<Empty>(static_cast<int>(state.range(0)));
    for (auto _ : state) Runtime::Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Runtime::Reset();
}
BENCHMARK(BM_FrameEmptyUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameMovingTransforms(benchmark::State& state) {
    Populate<Mover>(static_cast<int>(state.range(0)));
    for (auto _ : state) Runtime::Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Runtime::Reset();
}
BENCHMARK(BM_FrameMovingTransforms)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Handle lookups, as game code does on every field access.
void BM_RefLookup(benchmark::State& state) {
    Log::SetConsole(false);
    Runtime::Reset();
    std::vector<Ref<GameObject>> refs;
    for (int i = 0; i < 10000; ++i) refs.emplace_back(GameObject::Create("R"));
    for (auto _ : state) {
        int alive = 0;
        for (const auto& r : refs) alive += r ? 1 : 0;
        benchmark::DoNotOptimize(alive);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    Runtime::Reset();
}
BENCHMARK(BM_RefLookup)->Unit(benchmark::kMicrosecond);

// Pooled objects toggled every frame keep the update list compact without re-sorting.
void BM_ToggleActive(benchmark::State& state) {
    Populate<Empty>(10000);
    std::vector<GameObject*> objs;
    for (Empty* e : Object::FindObjectsOfType<Empty>()) objs.push_back(e->gameObject());
    for (auto _ : state) {
        for (size_t i = 0; i < objs.size(); i += 10) objs[i]->SetActive(false);
        Runtime::Step(1.0 / 60);
        for (size_t i = 0; i < objs.size(); i += 10) objs[i]->SetActive(true);
    }
    Runtime::Reset();
}
BENCHMARK(BM_ToggleActive)->Unit(benchmark::kMicrosecond);

// A type search among 10,000 behaviours of other types, as UI and camera look-ups do every frame; the argument is
// how many of the searched type there are besides.
void BM_FindObjectsOfType(benchmark::State& state) {
    Populate<Empty>(10000);
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("M")->AddComponent<Mover>();
    for (auto _ : state) benchmark::DoNotOptimize(Object::FindObjectsOfType<Mover>());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Runtime::Reset();
}
BENCHMARK(BM_FindObjectsOfType)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

// The first active object of a type, searched each frame.
void BM_FindObjectOfType(benchmark::State& state) {
    Populate<Empty>(10000);
    GameObject::Create("M")->AddComponent<Mover>();
    for (auto _ : state) benchmark::DoNotOptimize(Object::FindObjectOfType<Mover>());
    Runtime::Reset();
}
BENCHMARK(BM_FindObjectOfType)->Unit(benchmark::kMicrosecond);

}  // namespace
