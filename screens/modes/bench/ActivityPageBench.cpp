#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/ActivityUIControl.h"
#include "tests/support/MenuBootBench.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The packaged menu with the seven map kinds' activities running for a day.
void PrepareMenu() {
    game::GameRunningData& model = *game::GameManager::GetInstance()->GetRunningData();
    const std::uint64_t now = game::ServerClock::GetTimeStamp(true);
    auto list = std::make_shared<std::vector<Activity>>();
    for (std::uint32_t id : {0u, 1u, 3u, 5u, 6u, 8u, 11u}) {
        Activity a;
        a.set_id("act" + std::to_string(id));
        a.set_title("Activity");
        a.set_activityid(id);
        a.set_maxnumber(3);
        a.set_starttime(now - 1000);
        a.set_endtime(now + 86'400'000);
        list->push_back(a);
    }
    model.mActivities_ = list;
}

// The activity page made from its packaged template and through its first frame: the list and the map.
void BM_ActivityPageBuild(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    PrepareMenu();
    testsupport::TimeTemplateBuild(state, "UI/Pages/Page_Activity", "no activity page template");
}
BENCHMARK(BM_ActivityPageBuild)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// One map entry's per-frame check on an unlocked entry; arg 1: with the menu flag set, so the marks are
// recomputed too.
void BM_ActivityMapEntryStep(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    PrepareMenu();
    auto prefab = engine::Resources::Load<engine::GameObject>("UI/Pages/Page_Activity");
    engine::GameObject* page = prefab ? engine::Object::Instantiate(prefab.get()) : nullptr;
    engine::Runtime::RunFrames(1, 1.0 / 60.0);
    game::ActivityUIControl* entry = nullptr;
    for (auto* c : engine::Object::FindObjectsOfType<game::ActivityUIControl>())
        if (c->gameObject()->name() == "ActivityMap_BossRush") entry = c;
    if (!page || !entry || !entry->mActivity) {
        state.SkipWithError("no boss-rush map entry with its activity");
        return;
    }
    game::GameManager::GetInstance()->mActivityMenuOpenTag_ = state.range(0) != 0;
    entry->Refresh();
    testsupport::TimeSteps(state, "allocs_per_step", [entry] { entry->Step(); });
}
BENCHMARK(BM_ActivityMapEntryStep)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
