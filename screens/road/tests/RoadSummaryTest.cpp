// The run's closing lines from a report, and what the road log hears of the storage: grants outside battle, one
// per frame and reason, named by their giver.
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/records/StageData.h"
#include "protocol/Plane.pb.h"
#include "screens/road/RoadLog.h"
#include "screens/road/RoadSummary.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::RoadBattle;
using game::RoadGrant;
using game::RoadReport;
using game::RoadStanding;
using Lines = std::vector<std::string>;

// Shared by the summary and continue-line tests. One cleared stage makes the continue line use the
// singular, and stamina 15 differs from its maximum 30, so swapping the two would show in "15/30".
RoadStanding Standing() {
    return {.gold = 5112, .diamonds = 20, .stamina = 15, .maxStamina = 30, .level = 2, .stagesCleared = 1, .planes = 2};
}

// Compares the whole vector, so the order of the lines is pinned along with their wording: battles
// in report order, then balance, planes, stages, modes, grants, skipped steps and the save.
TEST(RoadSummaryTest, EachBattleThenTheStandingTheGrantsTheSkippedStepsAndTheSave) {
    RoadReport report;
    // Each entry picks another wording. Endless has waveCount 0, so it "reached wave 12" instead
    // of failing "12 of" something. Stage 2 has not ended, so no earnings are printed. World Boss
    // has a damage of 0 or more, which replaces both waves and score although its waveCount is 3.
    // Chase appears twice as a battle yet once under modes played, where names keep the order of
    // their first battle and stages are absent.
    report.battles = {
        {.name = "stage 1",
         .cleared = true,
         .wavesPassed = 10,
         .waveCount = 10,
         .score = 26275,
         .gold = 4412,
         .experience = 100},
        {.name = "Chase",
         .mode = true,
         .wavesPassed = 4,
         .waveCount = 20,
         .score = 900,
         .gold = 80,
         .experience = 20,
         .drops = 1},
        {.name = "Endless", .mode = true, .wavesPassed = 12, .score = 3000, .drops = 3},
        {.name = "Chase", .mode = true, .cleared = true, .wavesPassed = 20, .waveCount = 20, .score = 5000},
        {.name = "stage 2", .ended = false, .kept = true, .wavesPassed = 5, .score = 7259},
        {.name = "World Boss", .mode = true, .waveCount = 3, .experience = 100, .drops = 1, .damage = 19553},
    };
    report.standing = Standing();
    // Amounts of zero are left out of a grant's text. The third grant has no source, so no "from"
    // follows "1 plane", and the fourth gives nothing at all but still takes its place in the list
    // as "nothing".
    report.grants = {{.source = "a purchase", .diamonds = 300},
                     {.source = "mail", .gold = 500, .stamina = 5, .equipment = 1, .otherItems = 2},
                     {.planes = 1},
                     {}};
    report.skipped = {"tap Btn_Shop", "tap Btn_Buy"};
    report.saveFile = "/data/GameArchives/id";
    report.saveWritten = true;
    EXPECT_EQ(game::SummaryLines(report),
              (Lines{
                  "Battle: stage 1 cleared (10 of 10 waves), score 26275; earned 4412 gold, 100 experience, no drops",
                  "Battle: Chase failed (4 of 20 waves), score 900; earned 80 gold, 20 experience, 1 drop",
                  "Battle: Endless reached wave 12, score 3000; earned 0 gold, 0 experience, 3 drops",
                  "Battle: Chase cleared (20 of 20 waves), score 5000; earned 0 gold, 0 experience, no drops",
                  "Battle: stage 2 unfinished at wave 5, score 7259; kept to resume",
                  "Battle: World Boss dealt 19553 damage; earned 0 gold, 100 experience, 1 drop",
                  "Balance: 5112 gold, 20 diamonds, 15/30 stamina, level 2",
                  "Planes owned: 2",
                  "Stages cleared: 1",
                  "Modes played: Chase, Endless, World Boss",
                  std::string("Received: 300 diamonds from a purchase; 500 gold, 5 stamina, 1 equipment, 2 other items "
                              "from mail; 1 plane; nothing"),
                  "Skipped: tap Btn_Shop; tap Btn_Buy",
                  "Save: /data/GameArchives/id (written)",
              }));
}

// Checks only the tail of the summary in each case, because the save line comes last whatever
// precedes it.
TEST(RoadSummaryTest, TheSaveLineAndWhatIsLeftOutBeforeTheSaveLoads) {
    const struct {
        const char* what;
        bool loaded;
        std::string error;
        bool written;
        // The expected last lines, not the full summary; the unloaded case lists two, to show that
        // "Battles: none" is directly followed by the save line when there is no standing.
        Lines lines;
    } cases[] = {
        {"before the save loads: no standing", false, "", false, {"Battles: none", "Save: not loaded"}},
        {"a failed write",
         true,
         "CreateDirectory failed: Not a directory",
         false,
         {"Save: /s (not written: CreateDirectory failed: Not a directory)"}},
        {"no write", true, "", false, {"Save: /s (not written)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RoadReport report;
        // An unloaded save leaves both the standing and the file name empty; a loaded one has
        // both, so the two failed-save cases differ only in the error text.
        if (c.loaded) {
            report.standing = Standing();
            report.saveFile = "/s";
        }
        report.saveError = c.error;
        report.saveWritten = c.written;
        const Lines lines = game::SummaryLines(report);
        // Must stop the test when too few lines came back, since the next statement steps back
        // from the end by the expected count and would pass the beginning.
        ASSERT_GE(lines.size(), c.lines.size());
        EXPECT_EQ(Lines(lines.end() - static_cast<long>(c.lines.size()), lines.end()), c.lines);
        if (c.loaded) {
            // Seven lines with nothing skipped: the skipped line disappears when its list is
            // empty, whereas the battles, modes and grants lines stay even without entries.
            EXPECT_EQ(lines.size(), 7u) << "battles, balance, planes, stages, modes, grants, save";
        }
    }
}

// "gem_PvpBattlePassAll" holds both "Pvp" and "BattlePass" but must give the PvP pass, not plain
// PvP or the plain pass. An unknown reason gives an empty source, just as an empty reason does.
TEST(RoadSummaryTest, GrantSourcesByTheirGiversReasonAndTheContinueLine) {
    const struct {
        const char* reason;
        const char* source;
    } cases[] = {{"gem_PayID_3", "a purchase"},
                 {"gem_Mail", "mail"},
                 {"gem_TaskAll", "tasks"},
                 {"gem_PvpBattlePassAll", "the PvP pass"},
                 {"gem_BattlePass", "the pass"},
                 {"gem_PvpWin2", "PvP"},
                 {"get_offline_reward", "the idle reward"},
                 {"", ""},
                 {"gem_Somewhere", ""}};
    for (const auto& c : cases) EXPECT_EQ(game::GrantSource(c.reason), c.source) << c.reason;

    RoadStanding standing = Standing();
    EXPECT_EQ(game::ContinueLine(standing),
              "Continuing: 1 stage cleared; 5112 gold, 20 diamonds, 15/30 stamina, level 2");
    // Zero takes the plural, "0 stages cleared"; only exactly one is singular.
    standing.stagesCleared = 0;
    EXPECT_EQ(game::ContinueLine(standing),
              "Continuing: 0 stages cleared; 5112 gold, 20 diamonds, 15/30 stamina, level 2");
}

// Adds nothing to the screens fixture; it gives these tests a suite of their own with a running
// game behind them.
class RoadGrantsTest : public testsupport::ScreensTest {};

// Two reasons in one frame, then a repeated reason in a later frame, must give three grants.
TEST_F(RoadGrantsTest, GrantsOutsideBattleAreHeardOnePerFrameAndReasonByTheNewestLogAndSkippedStepsAreSaid) {
    // The order of construction matters: `road` is made second, so it is the one that hears the
    // storage, and `older` must end with no grants.
    game::RoadLog older;
    game::RoadLog road;
    road.Observe();
    using game::ItemData;
    // Gold and diamonds under one reason in one frame merge into a single grant. The 5 diamonds
    // below fall in the same frame but have another reason, so mail stays at 30 diamonds, not 35.
    gm->GrantItems({ItemData::CreateGoldItem(500), ItemData::CreateDiamondItem(30)}, "gem_Mail", true);
    Model().AddBaseItemToStorage(ItemData::CreateDiamondItem(5), true, "gem_TaskAll");
    RunFrames(1);
    // Mail again, but a frame later: it becomes a third grant of 7 gold instead of raising the
    // first to 507.
    gm->GrantItems({ItemData::CreateGoldItem(7)}, "gem_Mail", true);
    // What a battle and its results grant is the battle's own line.
    gm->IsInFightScene = true;
    // The fight flag is already off again when the frame runs, so this gold stays out of the
    // grants only if the flag is read at the moment of granting.
    Model().AddBaseItemToStorage(ItemData::CreateGoldItem(1000), true, "");
    gm->IsInFightScene = false;
    RunFrames(1);
    road.Observe();

    const RoadReport report = road.Report();
    ASSERT_EQ(report.grants.size(), 3u);
    EXPECT_EQ(game::GrantText(report.grants[0]) + " from " + report.grants[0].source,
              "500 gold, 30 diamonds from mail");
    EXPECT_EQ(game::GrantText(report.grants[1]) + " from " + report.grants[1].source, "5 diamonds from tasks");
    EXPECT_EQ(game::GrantText(report.grants[2]), "7 gold");
    EXPECT_TRUE(older.Report().grants.empty()) << "only the newest log hears";
    ASSERT_TRUE(report.standing.has_value());
    // Compared with the model instead of fixed numbers, so the fixture's opening balance does not
    // matter; the 1000 battle gold counts here although it is no grant.
    EXPECT_EQ(report.standing->gold, Model().GoldCount());
    EXPECT_EQ(report.standing->diamonds, Model().DiamondCount());

    road.NoteSkipped("tap Btn_Shop");
    const Lines summary = road.Summary();
    EXPECT_NE(std::find(summary.begin(), summary.end(), "Skipped: tap Btn_Shop"), summary.end());
}

// Each battle the results book is named as the player knows it, and what the results grant stays off the grants.
TEST_F(RoadGrantsTest, TheResultsBookEachBattleByItsName) {
    using Mode = game::GameManager::GameModeType;
    // Each `select` is a lambda without captures, so it fits a plain function pointer and gets the
    // manager as its argument. Stage indices count from 0, hence index 1 is shown as "stage 2".
    const struct {
        const char* what;
        void (*select)(game::GameManager&);
        const char* name;
        bool mode;
    } cases[] = {
        {"a stage", [](game::GameManager& g) { g.SetCurrentStageIndex(1); }, "stage 2", false},
        {"an activity, by its server title",
         [](game::GameManager& g) {
             // The activity's id 0 is the one selected below; its title is what the booking must
             // be named after.
             Activity chase;
             chase.set_activityid(0);
             chase.set_title("Chase");
             g.GetRunningData()->mActivities_ = std::make_shared<std::vector<Activity>>(std::vector{chase});
             g.SetCurrentActivityModeType(0, true);
         },
         "Chase", true},
        {"endless", [](game::GameManager& g) { g.SetCurrentStageEndless(); }, "Endless", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new log for each case, so exactly one booking is expected every time.
        game::RoadLog road;
        road.Observe();
        c.select(*gm);
        gm->mInBattleTag_ = true;
        ASSERT_TRUE(gm->CreatePopUp("UI_GameOver"));
        RunFrames(1);
        road.Observe();
        ASSERT_EQ(road.bookings().size(), 1u);
        EXPECT_EQ(road.bookings()[0].name, c.name);
        EXPECT_EQ(road.bookings()[0].mode, c.mode);
        // Holds in both directions: endless must have no wave count, and the stage and the
        // activity must have one.
        EXPECT_EQ(road.bookings()[0].waveCount == 0, gm->mGameModeType_ == Mode::eEndlessMode);
        EXPECT_TRUE(road.Report().grants.empty()) << "the results' rewards are the battle's";
        // The results window is removed and two frames run before the next case opens a window of
        // the same name.
        game::UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_GameOver", true);
        RunFrames(2);
    }
}

}  // namespace
