#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/MenuBoot.h"
#include "tests/support/TempPersistentRoot.h"

#include <benchmark/benchmark.h>

namespace testsupport {

// The packaged game booted to the main menu on a private persistent root, for one benchmark run: the engine is
// reset before the boot and again when this goes.
class MenuBench {
public:
    MenuBench() {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        booted_ = BootToMainMenu();
    }
    ~MenuBench() { engine::Runtime::Reset(); }
    MenuBench(const MenuBench&) = delete;
    MenuBench& operator=(const MenuBench&) = delete;

    bool booted() const { return booted_; }
    // As booted(), skipping the benchmark when the menu did not come.
    bool Booted(benchmark::State& state) const {
        if (!booted_) state.SkipWithError("the main menu did not come");
        return booted_;
    }

private:
    TempPersistentRoot data_;  // before the boot: the save goes here
    bool booted_ = false;
};

// `allocations` over the run as the counter `name`, per iteration.
inline void ReportAllocations(benchmark::State& state, const char* name, long long allocations) {
    state.counters[name] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() ? state.iterations() : 1);
}

// Times `step` once an iteration and reports its heap allocations per iteration as the counter `name`. `between`
// runs before each step, timed (it pauses the timing itself where it must not be) but not counted.
template <class Step, class Between>
void TimeSteps(benchmark::State& state, const char* name, Step step, Between between) {
    long long allocations = 0;
    for (auto _ : state) {
        between();
        const long long before = AllocationCount();
        step();
        allocations += AllocationCount() - before;
    }
    ReportAllocations(state, name, allocations);
}

template <class Step>
void TimeSteps(benchmark::State& state, const char* name, Step step) {
    TimeSteps(state, name, step, [] {});
}

// Times a copy of the packaged template at `path` made and run through its first frame; the copy goes outside
// the timing. Skips with `missing` when there is no such template.
inline void TimeTemplateBuild(benchmark::State& state, const char* path, const char* missing) {
    auto prefab = engine::Resources::Load<engine::GameObject>(path);
    if (!prefab) return state.SkipWithError(missing);
    for (auto _ : state) {
        engine::GameObject* copy = engine::Object::Instantiate(prefab.get());
        engine::Runtime::RunFrames(1, 1.0 / 60.0);
        state.PauseTiming();
        engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
}

}  // namespace testsupport
