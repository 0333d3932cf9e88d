/*
 * Times two jobs of the menu's reward screens. The first benchmark boots the menu, fills the
 * model's daily and weekly task lists and opens the task window again and again, with the closing
 * left out of the time. The second needs no menu: it writes a TimeCollect to JSON and reads a
 * longer saved text back into a fresh one.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/links/OpenWindow.h"
#include "model/records/DailyExpAward.h"
#include "model/records/DailyTaskData.h"
#include "model/records/DailyTaskType.h"
#include "model/records/WeekTaskData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "screens/modes/TimeCollect.h"
#include "screens/modes/UI_Task_Popup.h"
#include "tests/support/MenuBootBench.h"
#include "ui/UI_Manager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The task window's build (its initialisation and first frames) with 15 daily and 15 weekly tasks.
void BM_TaskWindowBuild30Rows(benchmark::State& state) {
    testsupport::MenuBench boot;
    if (!boot.Booted(state)) return;
    game::GameManager* gm = game::GameManager::GetInstance();
    game::GameRunningData& model = *gm->GetRunningData();
    // Clearing both lists first leaves just the rows set below.
    model.GetDailyTaskDic().Clear();
    model.GetWeekTaskData().Clear();
    for (int i = 0; i < 15; ++i) {
        const auto type = static_cast<game::DailyTaskType>(i + 1);
        if (type == game::DailyTaskType::ePlayActivityGame || type == game::DailyTaskType::eDismateEquip) continue;
        game::DailyTaskData d;
        d.mIndex_ = i;
        d.mDailyTaskType_ = type;
        d.mGoalCount_ = 3;
        // i % 4 runs 0, 1, 2, 3 against a goal of 3, so rows such as i = 3 and i = 7 have reached
        // their goal and the others have not.
        d.mAchiveCount_ = i % 4;
        d.mExp_ = 10;
        model.GetDailyTaskDic().Set(type, d);
        game::WeekTaskData w;
        w.mIndex_ = i;
        w.mDailyTaskType_ = type;
        w.mGoalCount_ = 3;
        w.mAchiveCount_ = i % 4;
        w.mAwardList_ = {{11, 4, 100}, {11, 5, 5}};
        model.GetWeekTaskData().Set(type, w);
    }
    game::UI_Manager* ui = game::UI_Manager::GetInstance();
    for (auto _ : state) {
        engine::GameObject* window = game::OpenWindow(game::UI_Task_Popup::kName, "PopUp");
        engine::Runtime::RunFrames(2, 1.0 / 60.0);
        // Closing the window and the frame after it run off the clock, so the time covers just
        // opening and two frames, and each pass opens the window anew.
        state.PauseTiming();
        if (window) ui->RemoveWindowByObj(window, true);
        engine::Runtime::RunFrames(1, 1.0 / 60.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TaskWindowBuild30Rows)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The idle reward's pending items written and read back, the saved text carrying 10 elements (the six entries
// and four of kinds the reader leaves out).
void BM_IdleJsonWriteRead10(benchmark::State& state) {
    engine::Log::SetConsole(false);
    game::TimeCollect t;
    // The counts are distinct and above zero: 1, 8, 15 and so on.
    for (std::size_t i = 0; i < t.entries.size(); ++i) t.entries[i].second = static_cast<int>(i * 7 + 1);
    std::string saved = t.ToJson();
    // The insert goes before the last two characters, the closing of the array and of the object.
    // The added text starts with a comma, so it relies on ToJson having written at least one
    // element.
    saved.insert(saved.size() - 2,
                 R"(,{"ItemTypeInt":5,"ItemCount":1},{"ItemTypeInt":6,"ItemCount":2},{"ItemTypeInt":7,"ItemCount":3},)"
                 R"({"ItemTypeInt":8,"ItemCount":4})");
    for (auto _ : state) {
        const std::string text = t.ToJson();
        game::TimeCollect back;
        back.FromJson(saved);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_IdleJsonWriteRead10)->Unit(benchmark::kMicrosecond);

}  // namespace
