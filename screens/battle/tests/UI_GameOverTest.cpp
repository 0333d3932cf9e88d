/*
 * Plays finished battles into the results window and checks what it grants, shows and leaves
 * behind. A fixture puts the model and the controller into the state of a stage-0 battle, and
 * opening the window then credits gold, experience and progress, so that state has to be written
 * before Open(). A second fixture runs the reveal that follows, which displays the granted amounts
 * without changing them and ends with the buttons for leaving or doubling the gold. Several table
 * tests tear the fixture down and set it up again between rows, so that one row's grants do not
 * reach the next.
 */
#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "protocol/Plane.pb.h"
#include "screens/battle/UI_GameOver.h"
#include "screens/battle/UI_LevelUp_Reward.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using Mode = GameManager::GameModeType;

// Stage 0 of three waves, 10 base experience and 5 a wave, as a battle leaves it.
class UI_GameOverTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        StageData& stage = *Model().GetStageData(0);
        stage.mWaveCount_ = 3;
        stage.mBaseExp_ = 10;
        stage.mWaveExp_ = 5;
        gm->SetCurrentStageIndex(0);
        // Progress and rank start from zero, so the values read after the opening are exactly what
        // this one battle gave.
        Model().mAchieveStage_ = 0;
        Model().mAchieveWave_ = 0;
        Model().mRankLevel_ = 0;
        Model().mRankExp_ = 0;
        // Marks a battle as under way; opening the results has to clear it.
        gm->mInBattleTag_ = true;
        gm->mPassStageFailTimes_ = 0;
    }
    // Runs one frame after creating the window, so the grants are done when it returns. It gives
    // null when the window or its component is absent, and callers assert on that before they use
    // it.
    UI_GameOver* Open() {
        engine::GameObject* window = gm->CreatePopUp("UI_GameOver");
        auto* results = window ? window->GetComponent<UI_GameOver>() : nullptr;
        RunFrames(1);
        return results;
    }
};

struct BattleRun {
    const char* what;
    // Runs two ahead of the waves passed: 3 means one wave, 5 all three of the stage. Both 1 and 2
    // mean none, as the count does not go below 0.
    int waveCounter;  // the controller's counter when the battle ended
    int gathered;     // gold picked up on the field
    // True when the day's first play is already spent. With false the gathered gold is doubled, so
    // 7 credits 14.
    bool dayFirstUsed;
    int credited;  // gold added to the balance
    int shown;     // count on the gold icon
    int maxWave;
    // Base 10 plus 5 for each wave passed: 10 after none, 15 after one, 25 after a clear.
    int experience;
    // A clear of stage 0 raises it to 1; a lost or abandoned run leaves it at 0.
    int achievedStageAfter;
    // Starts at 0; a run that does not clear the stage adds one, a clear leaves 0.
    int failTimesAfter;
};

class UI_GameOverRunTest : public UI_GameOverTest, public ::testing::WithParamInterface<BattleRun> {};

TEST_P(UI_GameOverRunTest, GrantsTheGoldExperienceAndProgressOfTheRun) {
    const BattleRun& r = GetParam();
    gm->mCurrentWave_ = r.waveCounter;
    gm->mEveryDayFirstPlayStage_ = r.dayFirstUsed;
    // Set before the opening, which reads the gathered amount, doubles it if due and adds it to
    // the balance.
    Model().SetPlayerGoldInBattleScene(r.gathered);
    const int goldBefore = Model().GoldCount();

    UI_GameOver* results = Open();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->maxWave, r.maxWave);
    EXPECT_EQ(results->willGetExp, r.experience);
    // The rank's experience equals the run's because it started at 0 and not even the 25 of a
    // clear completes the first rank.
    EXPECT_EQ(Model().mRankExp_, r.experience);
    EXPECT_EQ(Model().mGoldInBattle_(), r.credited);
    EXPECT_EQ(Model().GoldCount() - goldBefore, r.credited);
    ASSERT_FALSE(results->mGettedItems_.empty());
    EXPECT_EQ(results->mGettedItems_.front()->mDataIndex_, static_cast<int>(ItemType::eGold));
    EXPECT_EQ(results->mGettedItems_.front()->mCount_(), r.shown);
    EXPECT_EQ(Model().mAchieveStage_, r.achievedStageAfter);
    EXPECT_EQ(gm->mPassStageFailTimes_, r.failTimesAfter);
    // Spent after the opening whichever value it had before, so a second battle on the same day is
    // not doubled.
    EXPECT_TRUE(gm->mEveryDayFirstPlayStage_);
    EXPECT_FALSE(gm->mInBattleTag_);
    // A full clear runs the first-pass statistics.
    EXPECT_EQ(Called("doFirstPassStageDoDotLogic()"), r.maxWave >= 3);
}

// Died before the first wave counted: no wave passed and only the base experience; the day's first play doubles
// the gold and its icon shows the gold before the doubling.
INSTANTIATE_TEST_SUITE_P(Runs, UI_GameOverRunTest,
                         ::testing::Values(BattleRun{"DiedInWave1", 1, 7, false, 14, 7, 0, 10, 0, 1},
                                           BattleRun{"DiedAtTheStartOfWave1", 2, 7, false, 14, 7, 0, 10, 0, 1},
                                           BattleRun{"Cleared", 5, 101, false, 202, 101, 3, 25, 1, 0},
                                           BattleRun{"QuitInWave2AfterTheDaysDouble", 3, 40, true, 40, 40, 1, 15, 0,
                                                     1}),
                         [](const ::testing::TestParamInfo<BattleRun>& p) { return std::string(p.param.what); });

TEST_F(UI_GameOverTest, RewardsAreSavedBeforeTheBattleIsDroppedInOneWrite) {
    gm->mCurrentWave_ = 3;
    Model().SetPlayerGoldInBattleScene(10);
    Open();
    const std::string write = "StoreBattleSection(_mBattleData_,true,true)";
    // Exactly one write of the battle section is allowed, and the two checks below fix the order:
    // Sync, then the upload, then this write.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), write), 1);
    EXPECT_LT(At("UpLoadUserData(false)"), At(write));
    EXPECT_LT(At("Sync()"), At("UpLoadUserData(false)"));
}

TEST_F(UI_GameOverTest, OkLeavesForTheMenuOnce) {
    gm->mCurrentWave_ = 2;
    UI_GameOver* results = Open();
    ASSERT_TRUE(results && results->Btn_Ok);
    results->Btn_Ok->onClick().Invoke();
    // Asks for the exit a second time, directly and right after the button, as a double tap would.
    // The battle must still end in one orderly change to the menu.
    results->ExitAndBackToMainMenu();
    EXPECT_EQ(gm->GetGameState(), GameManager::GameState::eEndPlay);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Scene_MainMenu" && !Window("UI_GameOver"); }, 600));
}

TEST_F(UI_GameOverTest, CrystalsLeftBecomeGoldAtTheStageRate) {
    gm->mCurrentWave_ = 2;
    Model().GetStageData(0)->mExpGemExchangeGoldRatio = 3;
    // 4 crystals at 3 gold each make 12. No gold was gathered here, so the whole rise of the
    // balance comes from the exchange.
    Model().SetmExpInBattle_(4);
    const int before = Model().GoldCount();
    UI_GameOver* results = Open();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->mExchangedGold_, 12);
    EXPECT_EQ(Model().GoldCount() - before, 12);
}

TEST_F(UI_GameOverTest, AClearedIllegalZoneLevelOpensTheNextOnceAtTheOpening) {
    struct Case {
        bool scrollMap, cleared;
        int archived, level, after;
    };
    // The count rises only on a cleared scroll-map level whose index equals the archived count:
    // 2/2 gives 3. Replaying level 2 with 3 archived keeps 3, and an uncleared level or another
    // stage type changes nothing.
    const Case cases[] = {{true, true, 2, 2, 3},
                          {true, true, 0, 0, 1},
                          {true, true, 3, 2, 3},
                          {true, false, 2, 2, 2},
                          {false, true, 2, 2, 2}};
    for (const Case& c : cases) {
        // Rebuilds the fixture inside the one test, so that each row starts from a fresh model and
        // controller.
        ScreensTest::TearDown();
        SetUp();
        if (c.scrollMap) Model().GetStageData(0)->mStageType_ = GameManager::StageType::eScrollMap;
        gm->mGameModeType_ = Mode::eActivityMode;
        gm->mCurrentWave_ = 5;
        // This flag decides, not the wave counter: the fourth row has passed all its waves with
        // the flag off and opens nothing.
        gm->SetLevelComplete(c.cleared);
        gm->SetIllegalLevelIndex(c.level);
        gm->mIllegalZoneArchivedCount_ = c.archived;
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(gm->mIllegalZoneArchivedCount_, c.after)
            << c.scrollMap << c.cleared << " " << c.archived << " " << c.level;
    }
}

// A full clear of the annihilation, chase and boss-rush activities opens their sweep; the activity's name heads the
// results, the failed activity's line too.
TEST_F(UI_GameOverTest, AnActivitysFullClearOpensItsSweepUnderItsName) {
    struct Case {
        int activity;
        int waveCounter;
        SweepType opened;
    };
    // Counter 5 passes all three waves, 4 only two, so the fourth row opens nothing. Activity 3 is
    // a full clear of a kind that has none of these sweeps to open.
    const Case cases[] = {{6, 5, SweepType::ST_bossRush},
                          {1, 5, SweepType::ST_chase},
                          {0, 5, SweepType::ST_annihulate},
                          {0, 4, SweepType::ST_none},
                          {3, 5, SweepType::ST_none}};
    // ST_none is not in this list, so the rows that expect it require all four tags to stay
    // locked. The illegal-zone tag is no row's expected result and has to stay locked in each of
    // them.
    const SweepType tags[] = {SweepType::ST_bossRush, SweepType::ST_chase, SweepType::ST_annihulate,
                              SweepType::ST_illegalZone};
    for (const Case& c : cases) {
        ScreensTest::TearDown();
        SetUp();
        Model().mActivities_ = std::make_shared<std::vector<Activity>>();
        // The reference into the vector stays valid because nothing more is added to the list.
        Activity& server = Model().mActivities_->emplace_back();
        server.set_activityid(static_cast<std::uint32_t>(c.activity));
        server.set_title("Spring Chase");
        gm->mGameModeType_ = Mode::eActivityMode;
        gm->mActivityModeType_ = c.activity;
        gm->mCurrentWave_ = c.waveCounter;
        UI_GameOver* results = Open();
        ASSERT_NE(results, nullptr);
        for (const SweepType tag : tags)
            EXPECT_EQ(gm->GetSweepTypeUnlockTag(tag), tag == c.opened)
                << "activity " << c.activity << " sweep " << static_cast<int>(tag);
        ASSERT_TRUE(results->Text_TMP_Stage && results->Text_TMP_FailedActivityName);
        // The server's title goes through the localizer like a key, so the expected text is looked
        // up the same way.
        EXPECT_EQ(results->Text_TMP_Stage->text(), Localizer::Get("Spring Chase"));
        EXPECT_EQ(results->Text_TMP_FailedActivityName->text(), Localizer::Get("Spring Chase"));
    }
    // Without the server's entry the activity table names it.
    ScreensTest::TearDown();
    SetUp();
    // A null list, not just an empty one, must also lead to the activity table.
    Model().mActivities_ = nullptr;
    gm->mGameModeType_ = Mode::eActivityMode;
    gm->mActivityModeType_ = 1;
    gm->mCurrentWave_ = 3;
    UI_GameOver* results = Open();
    ASSERT_NE(results, nullptr);
    // Without this the comparison below would also pass with both texts empty.
    EXPECT_FALSE(results->Text_TMP_FailedActivityName->text().empty());
    EXPECT_EQ(results->Text_TMP_FailedActivityName->text(), results->Text_TMP_Stage->text());
}

// Closing the results sends "start_map" after the first battle, and otherwise the settlement's one-time record of
// the controller's stage and wave as they stand then.
TEST_F(UI_GameOverTest, ClosingSendsTheSettlementRecordOfItsStageAndWave) {
    // The first battle first: the scripted SDK records for the fixture's first set-up.
    gm->mGameModeType_ = Mode::eFirstPlayMode;
    gm->mFirstPlayTag_ = true;
    gm->mCurrentWave_ = 4;
    ASSERT_NE(Open(), nullptr);
    // Drops the calls made by the set-up and the opening, so the events compared below come from
    // closing the window.
    sdk->ClearCalls();
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_GameOver", true);
    RunFrames(1);
    // Compares the whole list, so a settlement record sent next to "start_map" would fail the
    // test.
    EXPECT_EQ(testsupport::TrackedEvents(*sdk), (std::vector<std::pair<std::string, std::string>>{{"start_map", ""}}));

    struct Case {
        int stage;
        int waveCounter;
        const char* record;  // empty: none
    };
    // Stage and counter have to match together: stage 1 sends its record at counter 22 but not at
    // 21, and stage 0 sends none at 22.
    const Case cases[] = {{1, 22, "FirstTime27_1_SettlementPage"},
                          {2, 52, "FirstTime96_2_ClickSettlement"},
                          {3, 32, "FirstTime124_3_ClickSettlement"},
                          {4, 22, "FirstTime147_4_ClickSettlement"},
                          {1, 21, ""},
                          {0, 22, ""}};
    // Counts by prefix, so a record with a wrong name is counted too; the exact name is checked
    // separately below.
    const auto records = [this] {
        const auto events = testsupport::TrackedEvents(*sdk);
        return std::count_if(events.begin(), events.end(),
                             [](const auto& e) { return e.first.starts_with("FirstTime"); });
    };
    for (const Case& c : cases) {
        ScreensTest::TearDown();
        // Installs the same recorder again before the new set-up, so the calls of this row reach
        // the object the test reads.
        engine::Sdk::SetBackend(sdk);
        SetUp();
        sdk->ClearCalls();
        // Not cleared, so the controller stays on the stage (a clear moves it to the next).
        Model().GetStageData(c.stage)->mWaveCount_ = 100;
        gm->SetCurrentStageIndex(c.stage);
        gm->mCurrentWave_ = c.waveCounter;
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(records(), 0) << "nothing before the window goes";
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_GameOver", true);
        RunFrames(1);
        EXPECT_EQ(records(), *c.record ? 1 : 0) << c.stage << " " << c.waveCounter;
        if (*c.record) {
            const auto events = testsupport::TrackedEvents(*sdk);
            EXPECT_NE(std::find(events.begin(), events.end(), std::pair<std::string, std::string>{c.record, ""}),
                      events.end())
                << c.record;
        }
    }
}

TEST_F(UI_GameOverTest, RankExperienceCarriesOverAndStopsShortAtTheTop) {
    const int need0 = Model().GetRankUpgradeExp(0);
    const int need1 = Model().GetRankUpgradeExp(1);
    // With a need of 0 the carry-over below would say nothing about the first rank.
    ASSERT_GT(need0, 0);
    // Pays for two whole ranks and 3 more, so the remainder must carry across both boundaries:
    // level 2 with 3 left.
    Model().AddRankExp(need0 + need1 + 3);
    EXPECT_EQ(Model().mRankLevel_, 2);
    EXPECT_EQ(Model().mRankExp_, 3);
    // Levels count from 0, so the last row of the growth table is the row count minus 1.
    const int top = gm->GetKeshData().GetGameDataCount(GameDataId::GD_TYPE_GrowExp) - 1;
    Model().mRankLevel_ = top;
    Model().mRankExp_ = 0;
    Model().AddRankExp(1'000'000);
    EXPECT_EQ(Model().mRankLevel_, top);
    // At the top the experience stops one short of the need, so the bar never completes. The max
    // keeps it at 0 where the table has no need for that level.
    EXPECT_EQ(Model().mRankExp_, std::max(Model().GetRankUpgradeExp(top) - 1, 0));
}

// Gold, diamonds, rank and its experience, progress and every stored stack: what a reveal must leave alike
// whether the player watched it or tapped through it.
std::uint64_t ModelHash(GameRunningData& m) {
    std::uint64_t h = 1469598103934665603ull;
    // Xor, then multiply, in the manner of FNV-1a, with unsigned arithmetic that wraps by
    // definition. The order of the values counts, so an amount that moved from one field to
    // another changes the hash as well.
    const auto add = [&h](std::int64_t v) { h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
    for (std::int64_t v : {std::int64_t{m.GoldCount()}, std::int64_t{m.DiamondCount()}, std::int64_t{m.mRankLevel_},
                           std::int64_t{m.mRankExp_}, std::int64_t{m.mAchieveStage_}, std::int64_t{m.mAchieveWave_},
                           std::int64_t{m.mGoldInBattle_()}, std::int64_t{m.mExpInBattle_()}})
        add(v);
    // Takes the stacks in list order and skips null entries, so a reordered list gives another
    // hash even with equal contents.
    for (const auto& item : m.GetAllItemList())
        if (item) {
            add(item->mDataIndex_);
            add(item->mCount_());
        }
    return h;
}

class UI_GameOverRevealTest : public UI_GameOverTest {
protected:
    // A cleared stage 0 with gold, crystals and enough experience for two ranks.
    void PrepareRun() {
        StageData& stage = *Model().GetStageData(0);
        // The fixture's three waves add 15 more, so 22 experience remain after the two ranks are
        // paid for.
        stage.mBaseExp_ = Model().GetRankUpgradeExp(0) + Model().GetRankUpgradeExp(1) + 7;
        stage.mExpGemExchangeGoldRatio = 3;
        // Passes all three waves. The clear unlocks the next stage, which brings up the rating
        // prompt that Reveal() closes.
        gm->mCurrentWave_ = 5;
        Model().SetPlayerGoldInBattleScene(40);
        Model().SetmExpInBattle_(6);
    }
    // Adds up over several reveals: the manual TearDown and SetUp keep the same fixture object, so
    // a test that loops has to reset it.
    int ratings = 0;
    // Runs the reveal to its end, closing each rank-up window and the rating prompt as they come.
    bool Reveal(UI_GameOver* results, bool tap) {
        // One tap, given before any frame of the reveal runs, is enough to shorten the whole of
        // it.
        if (tap) results->Panel_CanTap->onClick().Invoke();
        return RunUntil(
            [&] {
                // The pop-ups are answered inside the condition, so they close at the check that
                // first finds them. The run gives up and returns false if the reveal has not ended
                // within the limit of 6000.
                if (auto* reward = UI_Manager::GetInstance()->GetWindow<UI_LevelUp_Reward>("UI_LevelUp_Reward"))
                    reward->SimulateClick();
                if (Window("UI_Rating")) {
                    ++ratings;
                    UI_Manager::GetInstance()->RemoveWindowByName("TopMost", "UI_Rating", true);
                }
                return results->mRevealDone_;
            },
            6000);
    }
};

TEST_F(UI_GameOverRevealTest, TappedOrNotTheRevealLeavesOneFinalModel) {
    std::uint64_t hashes[2] = {};
    int frames[2] = {};
    for (int tap = 0; tap < 2; ++tap) {
        ScreensTest::TearDown();
        SetUp();
        PrepareRun();
        UI_GameOver* results = Open();
        ASSERT_NE(results, nullptr);
        // Taken after the opening has granted the rewards and before the reveal starts, so a later
        // difference can only come from the reveal.
        const std::uint64_t granted = ModelHash(Model());
        const int start = engine::Time::frameCount();
        ASSERT_TRUE(Reveal(results, tap == 1));
        frames[tap] = engine::Time::frameCount() - start;
        EXPECT_EQ(ModelHash(Model()), granted) << "the reveal only shows what the opening granted";
        EXPECT_EQ(results->mRankUpWindows_, 2);
        EXPECT_EQ(ratings, 1) << "a new stage unlocked asks for a rating";
        ratings = 0;
        EXPECT_TRUE(results->Btn_Ok->gameObject()->activeSelf());
        EXPECT_TRUE(results->Btn_Video->gameObject()->activeSelf());
        hashes[tap] = ModelHash(Model());
    }
    EXPECT_EQ(hashes[0], hashes[1]);
    // A ratio rather than a frame count, so the test survives changes to the timing of the
    // animation as long as a tap saves over three quarters of it.
    EXPECT_LT(frames[1], frames[0] / 4);
}

TEST_F(UI_GameOverRevealTest, CountUpsStepByTheirChunks) {
    struct Case {
        int waves;
        int exp;
        int waveSteps;
        int expSteps;
    };
    // 250 waves in steps of 5; 1000 experience in chunks of 400; 50000 in chunks of 555 (the rank
    // boundaries cut some chunks, each adding a step).
    for (const Case c : {Case{250, 1000, 50, 3}, Case{3, 100, 3, 1}}) {
        ScreensTest::TearDown();
        SetUp();
        StageData& stage = *Model().GetStageData(0);
        // One wave more than was passed, so the run does not count as a clear.
        stage.mWaveCount_ = c.waves + 1;
        stage.mBaseExp_ = c.exp;
        // Leaves the base experience as the whole amount, so the number of chunks follows from
        // c.exp alone.
        stage.mWaveExp_ = 0;
        Model().GetRankUpgradeExp(0);
        gm->mCurrentWave_ = c.waves + 2;
        const int need = Model().GetRankUpgradeExp(0);
        UI_GameOver* results = Open();
        ASSERT_NE(results, nullptr);
        ASSERT_TRUE(Reveal(results, false));
        EXPECT_EQ(results->curWave, c.waves);
        // 250 waves in steps of 5 take 50 steps; 3 waves go one at a time and take 3.
        EXPECT_EQ(results->mWaveSteps_, c.waveSteps) << c.waves;
        // The count holds only if no rank boundary cuts a chunk: 1000 then goes as 400, 400 and
        // 200, which is 3 steps, and 100 as a single one.
        if (need > c.exp) {
            EXPECT_EQ(results->mExpSteps_, c.expSteps) << c.exp;
        }
    }
    EXPECT_EQ(UI_GameOver::ExpChunk(50000), 555);
    // Just under 36000 the chunk is still the 400 that serves small amounts; it grows only for
    // larger totals such as the 50000 above.
    EXPECT_EQ(UI_GameOver::ExpChunk(35999), 400);
}

TEST_F(UI_GameOverRevealTest, ShareIsZeroWithoutAWaveTotal) {
    EXPECT_EQ(UI_GameOver::BeatShare(0, 12), 0);
    // 30 of 100 waves gives 15, so the share shown is not simply the percentage of waves passed.
    EXPECT_EQ(UI_GameOver::BeatShare(100, 30), 15);
}

// A world-boss run's damage shows in full on the results and becomes the board's own record, the best run kept,
// past 32 bits as well.
TEST_F(UI_GameOverRevealTest, AWorldBossRunsDamageIsShownAndKeptAsTheBoardsBest) {
    struct Run {
        std::int64_t damage;
        const char* shown;
        std::int64_t record;
    };
    // The rows build on each other within one set-up: 9000 leaves the 12345 of the first run
    // standing, and 4000000000 the 5000000000 of the third. Both large values exceed a signed
    // 32-bit integer, and the larger one an unsigned one too.
    const Run runs[] = {{12'345, "12345", 12'345},
                        {9'000, "9000", 12'345},
                        {5'000'000'000, "5000000000", 5'000'000'000},
                        {4'000'000'000, "4000000000", 5'000'000'000}};
    Model().GetStageData(0)->mActivityType_ = GameManager::ActivityType::eWorldBoss;
    for (const Run& run : runs) {
        gm->mGameModeType_ = Mode::eActivityMode;
        // The same 5 is the key under which the board's record is read below.
        gm->mSrcActivityModeType_ = 5;
        // Comes before the run's own damage. The second run then shows 9000 and not 21345, so
        // nothing carries over from the run before it.
        gm->AtkWorldBossDamage(0);
        gm->AtkWorldBossDamage(run.damage);
        UI_GameOver* results = Open();
        ASSERT_NE(results, nullptr);
        ASSERT_TRUE(Reveal(results, true));
        EXPECT_EQ(results->Text_DamageNum->text(), run.shown);
        EXPECT_EQ(Model().mExRankDataDic_[5].mHighestScore_.Value(), run.record) << run.damage;
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_GameOver", true);
        RunFrames(1);
    }
}

// Doubling credits the battle gold once more, once per window, by a ticket or by a finished video.
TEST_F(UI_GameOverRevealTest, DoubleGoldIsCreditedOnce) {
    // The video first: the fake answers for the fixture's first set-up.
    for (const bool byTicket : {false, true}) {
        if (byTicket) {
            ScreensTest::TearDown();
            SetUp();
        }
        PrepareRun();
        // Takes away the crystals PrepareRun() set, so no exchanged gold mixes with the battle
        // gold that is to be doubled.
        Model().SetmExpInBattle_(0);
        // Two tickets, so that a second doubling could be paid for; one left at the end proves
        // that a single ticket was spent.
        if (byTicket) Model().AddItemToStorage(ItemType::eMovieTicket, 2, false);
        sdk->Answer("hasRewardAd", true);
        UI_GameOver* results = Open();
        ASSERT_NE(results, nullptr);
        ASSERT_TRUE(Reveal(results, true));
        const int battleGold = Model().mGoldInBattle_();
        ASSERT_GT(battleGold, 0);
        // Read after the reveal, when the battle gold has been credited once already, so the
        // difference below is the doubling alone.
        const int before = Model().GoldCount();
        results->Btn_Video->onClick().Invoke();
        if (!byTicket) {
            using T = NimboSdk::AdEventType;
            NimboSdkListener::OnAdEvent.Invoke(T::AdShown, 0, "freevideo", 2);
            // Showing the video earns nothing yet; the gold is due when it has finished.
            EXPECT_EQ(Model().GoldCount(), before);
            NimboSdkListener::OnAdEvent.Invoke(T::RewardAdShowFinished, 0, "freevideo", 2);
            // A repeated finish event must not credit the gold again.
            NimboSdkListener::OnAdEvent.Invoke(T::RewardAdShowFinished, 0, "freevideo", 2);
            NimboSdkListener::OnAdEvent.Invoke(T::AdClosed, 0, "freevideo", 2);
            RunFrames(2);
        }
        // Tries once more by ticket after either way of doubling. The window has had its one
        // doubling, so neither the gold nor the ticket count may change.
        results->OnVideoTicket();
        EXPECT_EQ(Model().GoldCount() - before, battleGold) << (byTicket ? "ticket" : "video");
        EXPECT_EQ(Model().GetMovieTicketCount(), byTicket ? 1 : 0);
        // No button is pressed for this: after the doubling the window leaves for the menu by
        // itself.
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Scene_MainMenu" && !Window("UI_GameOver"); }, 600));
    }
}

}  // namespace
}  // namespace game
