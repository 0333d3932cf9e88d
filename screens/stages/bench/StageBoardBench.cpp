/*
 * Measures two menu redraws with Google Benchmark: placing the stage strip's models and rebuilding
 * the bounty board's cards. Both boot the menu, prepare a load of fixed size, open the window
 * through the window manager and then call one method of it over and over. When a window or its
 * data is missing, the run is skipped with an error instead of timing nothing.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/records/BountyConfig.h"
#include "model/records/BountyMissionRuntime.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "screens/stages/StageSAComponent.h"
#include "screens/stages/UI_FormationCruise.h"
#include "screens/stages/UI_SelectStage.h"
#include "tests/support/MenuBootBench.h"
#include "ui/UI_Manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kStripEntries = 30;
constexpr int kMissions = 50;

// One frame of the stage strip scrolling 30 entries, each with a model: the container follows the content and
// every model is scaled by its distance from the centre.
void BM_StageStripFrame(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    game::GameRunningData& model = *game::GameManager::GetInstance()->GetRunningData();
    engine::GameObject* container = engine::GameObject::Create("AllStageModel");
    std::vector<engine::Ref<engine::GameObject>> models;
    std::vector<std::shared_ptr<game::StageData>> list;
    for (int i = 0; i < kStripEntries; ++i) {
        models.emplace_back(engine::GameObject::Create("Model", container->transform(), true));
        // Entry i of the list belongs to model i, so both vectors grow together; the modulo
        // repeats the shown stages until there are 30.
        list.push_back(model.GetShowStageData()[static_cast<std::size_t>(i) % model.GetShowStageData().size()]);
    }
    auto* strip = game::UI_Manager::GetInstance()->CreateAndAddWindowByName<game::UI_SelectStage>(
        "UI_SelectStage", "PopUp", game::UI_Manager::UIAddType::eSuperposition);
    if (!strip) {
        state.SkipWithError("no strip");
        return;
    }
    strip->SetModelObj(container, models, list);
    engine::Runtime::RunFrames(2);
    engine::RectTransform* content = strip->Stage_ItemList ? strip->Stage_ItemList->content() : nullptr;
    if (!content) {
        state.SkipWithError("no strip content");
        return;
    }
    float x = 0;
    testsupport::TimeSteps(
        state, "allocs_per_frame",
        [&] {
            content->SetAnchoredPosition({x, 0});
            strip->PlaceModels();
        },
        [&] {
            x -= 7;
            // At 7 units a step, 3086 steps reach -21602, just past -720 * 30 = -21600, and the
            // scroll starts again from 0.
            if (x < -720 * kStripEntries) x = 0;
        });
}
BENCHMARK(BM_StageStripFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The bounty board's redraw over 50 missions: sorting them by state and quality and building their cards.
void BM_BountyBoardRedraw(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    game::GameManager* gm = game::GameManager::GetInstance();
    gm->GetRunningData()->InitBountyConfig();
    const game::BountyConfig* config = gm->GetRunningData()->GetBountyBaseConfig();
    // A missing config counts as an empty catalogue, so the one check below covers both and keeps
    // the modulo in the loop from dividing by zero.
    const int catalogue = config ? static_cast<int>(config->mAllMissionsStorage_.size()) : 0;
    if (catalogue == 0) {
        state.SkipWithError("no missions packaged");
        return;
    }
    const auto now = static_cast<std::int64_t>(game::ServerClock::GetTimeStamp(false));
    // Marks today's redraw as done; otherwise opening the board could replace the waiting missions
    // set up here.
    gm->mBountyMissionRefreshTimestamp_ = now;
    auto& board = gm->GetRuntimeBountyMissionList();
    board.clear();
    for (int i = 0; i < kMissions; ++i) {
        game::BountyMissionRuntime r;
        r.mIndex_ = i % catalogue;
        // Every third mission waits (-1); the others started 400 or 800 minutes ago, which gives
        // the sort 17 waiting and 33 sent missions.
        r.mStartTime_ = i % 3 == 0 ? -1 : now - (i % 3) * 60 * 400;
        board.push_back(r);
    }
    auto* window = game::UI_Manager::GetInstance()->CreateAndAddWindowByName<game::UI_FormationCruise>(
        "UI_FormationCruise", "PopUp", game::UI_Manager::UIAddType::eMonopolize);
    if (!window) {
        state.SkipWithError("no board");
        return;
    }
    engine::Runtime::RunFrames(1);
    for (auto _ : state) {
        window->BuildCards();
        // The frame that removes the old cards is needed between rebuilds but is kept out of the
        // measured time.
        state.PauseTiming();
        engine::Runtime::RunFrames(1);  // the previous cards go at the end of the frame
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BountyBoardRedraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
