#include "controller/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {

game::GameManager* ControllerWithCountdowns(int count) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    game::GameManager* gm = game::GameManager::LoadNewInstance();
    for (int i = 0; i < count; ++i) {
        // Far off, so no tick of the run makes one due; long names, as the event keys are.
        gm->RegisterDelayEvent("ServerEventCountdown_" + std::to_string(i), 1'000'000'000'000, [] {});
    }
    engine::Runtime::Step(1.0 / 60);  // the frame time the tick reads
    return gm;
}

// One countdown tick: every registered countdown moves on by a second.
void BM_CountdownTick(benchmark::State& state) {
    game::GameManager* gm = ControllerWithCountdowns(static_cast<int>(state.range(0)));
    gm->mRegisterTimeContDownIntervalVar = 2;
    gm->DoRegisterCountDownEventUpdate();  // the scratch lists reach their size once
    const long long before = testsupport::AllocationCount();
    for (auto _ : state) {
        gm->mRegisterTimeContDownIntervalVar = 1;
        gm->DoRegisterCountDownEventUpdate();
    }
    state.counters["allocs/tick"] =
        static_cast<double>(testsupport::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Runtime::Reset();
}
BENCHMARK(BM_CountdownTick)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A frame between ticks: the accumulator alone.
void BM_CountdownFrameBetweenTicks(benchmark::State& state) {
    game::GameManager* gm = ControllerWithCountdowns(static_cast<int>(state.range(0)));
    const long long before = testsupport::AllocationCount();
    for (auto _ : state) {
        gm->mRegisterTimeContDownIntervalVar = 0;
        gm->DoRegisterCountDownEventUpdate();
    }
    state.counters["allocs/frame"] =
        static_cast<double>(testsupport::AllocationCount() - before) / static_cast<double>(state.iterations());
    engine::Runtime::Reset();
}
BENCHMARK(BM_CountdownFrameBetweenTicks)->Arg(1000);

}  // namespace
