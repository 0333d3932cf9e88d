// The whole packaged road, to its quit, checked as a newcomer meets it: the windows it opens and the menu's five
// pages a second start walks log no warning from their content, none of them is a bare template or a page
// stand-in, and the same seed and script end every battle in the same state.
#include "app/tests/RoadSteps.h"
#include "app/tests/RoadWatch.h"

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "screens/menu/UI_MainMenu.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/widgets/HVPageView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using WholeRoadTest = apptest::RoadTest;

// Longer than the packaged script, which ends the run with its quit.
constexpr int kRoadFrames = 60 * 1200;

struct WholeRun {
    apptest::RoadWatch watch;
    std::vector<std::string> screens;
    std::vector<std::string> summary;
    int frames = 0;
};

// The packaged road from the current data folder to the script's quit.
WholeRun PlayWholeRoad() {
    WholeRun run;
    game::RoadLog road;
    EXPECT_TRUE(apptest::StartWholeRoad(road));
    apptest::StepRoad(road, {}, kRoadFrames, [&run] { run.watch.Observe(); });
    run.frames = engine::Time::frameCount();
    EXPECT_TRUE(engine::Application::IsQuitRequested()) << "the script ends the run with its quit";
    run.screens = road.screens();
    run.summary = road.Summary();
    engine::Runtime::Quit();
    return run;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += n + "\n";
    return s;
}

// Warnings the battle's own routines give when a bound runs out (a timeline whose end signal comes after its
// wait), and the bridge's line for each payment's result: they tell of how the road was played, not of the
// packaged content.
constexpr std::array<std::string_view, 2> kBattleFlowWarnings = {"WaitTimelineOver:", "onPaymentSuccessWithPayload : "};

std::string ContentWarnings(const engine::LogCapture& log) {
    std::string found;
    for (const engine::LogEntry& e : log.Entries()) {
        if (e.level < engine::LogLevel::Warning) continue;
        bool flow = false;
        for (std::string_view prefix : kBattleFlowWarnings) flow = flow || e.text.rfind(prefix, 0) == 0;
        if (!flow) found += e.text + "\n";
    }
    return found;
}

TEST_F(WholeRoadTest, TheRoadsWindowsAndTheMenusFivePagesLogNoContentWarning) {
    testsupport::TempPersistentRoot data;
    engine::LogCapture log;
    const WholeRun run = PlayWholeRoad();
    EXPECT_EQ(ContentWarnings(log), "") << "windows opened:\n" << Joined(run.watch.opened);

    // A second start on the save: the menu, each of its pages in turn, the play page last.
    log.Clear();
    game::RoadLog again;
    apptest::RoadWatch watch;
    ASSERT_TRUE(apptest::StartInProcess(false, again));
    const auto observe = [&watch] { watch.Observe(); };
    apptest::StepRoad(again, apptest::OnPlayPage, kRoadFrames, observe);
    auto* menu = game::UI_Manager::GetInstance()->GetWindow<game::UI_MainMenu>(game::UI_MainMenu::kWindowName);
    ASSERT_TRUE(menu && menu->PageView());
    game::HVPageView& pager = *menu->PageView();
    ASSERT_EQ(pager.PageCount(), 5) << "shop, equipment, play, talents, activities";
    for (const int page : {0, 1, 3, 4, game::UI_MainMenu::kPlayPage}) {
        SCOPED_TRACE(page);
        pager.SetCurrentPage(page);
        apptest::StepRoad(again, {}, 180, observe);
        EXPECT_EQ(pager.CurrentPage(), page);
    }
    EXPECT_EQ(ContentWarnings(log), "") << "windows opened:\n" << Joined(watch.opened);
    EXPECT_EQ(Joined(watch.bare), "");
    engine::Runtime::Quit();
}

TEST_F(WholeRoadTest, NoWindowTheRoadOpensIsServedOnlyByItsBareTemplate) {
    testsupport::TempPersistentRoot data;
    const WholeRun run = PlayWholeRoad();
    const std::vector<std::string>& opened = run.watch.opened;
    for (const char* core : {"UI_Splash", "UI_MainMenu", "UI_InGame", "UI_GameOver"})
        EXPECT_NE(std::find(opened.begin(), opened.end(), core), opened.end()) << core << " in\n" << Joined(opened);
    EXPECT_EQ(Joined(run.watch.bare), "") << "of the windows opened:\n" << Joined(opened);
    // The check itself: a window the plain base alone serves is bare.
    engine::GameObject* probe = engine::GameObject::Create("UI_Probe");
    probe->AddComponent<game::UI_WindowBase>();
    EXPECT_TRUE(apptest::ServedByBareTemplate(*probe));
}

// Two runs in one process on the same (emptied) folder, so even the save's path in the summary matches.
TEST_F(WholeRoadTest, TheSameSeedAndScriptGiveTheSameSummaryAndEveryBattleEndsInTheSameState) {
    testsupport::TempPersistentRoot data;
    WholeRun runs[2];
    for (WholeRun& run : runs) {
        std::filesystem::remove_all(data.dir());
        std::filesystem::create_directories(data.dir());
        run = PlayWholeRoad();
    }
    ASSERT_FALSE(runs[0].watch.battleEnds.empty()) << "the road plays a battle";
    EXPECT_EQ(runs[0].watch.battleEnds, runs[1].watch.battleEnds);
    EXPECT_EQ(runs[0].summary, runs[1].summary);
    EXPECT_EQ(runs[0].screens, runs[1].screens);
    EXPECT_EQ(runs[0].frames, runs[1].frames);
}

}  // namespace
