/*
 * Checks the endless mode from its small rules up to whole runs: wave rows and extra strength,
 * layout choice, wave creation, maps, scores and chests. The fixture writes a small wave table
 * straight into the game manager, or loads the packaged tables where the real data matters. Random
 * choices are tested over many fixed seeds, so a failure can be repeated. The longer tests step
 * frames until a wave or window appears, because waves are made in a coroutine. Scores and chest
 * timers move the engine clock instead of waiting.
 */
#include "controller/battle/WaveText.h"
#include "controller/endless/EndlessWaveLayout.h"
#include "framework/data/BulletGroupList.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/records/EndlessWaveData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"
#include "tests/support/BattleFlowTest.h"
#include "tests/support/PackagedTables.h"
#include "tests/support/TestData.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace game {
namespace {

using Layout = EndlessWaveLayout;

class Endless : public testsupport::BattleFlowTest {
protected:
    // An endless run over `rows` table rows whose layout texts are `texts` (cycled), standing at 0-based wave w.
    void Table(int rows, const std::vector<std::string>& texts = {"0"}) {
        // EndlessWaveIndex gives -1 in any other mode, so the rows would not be reachable without
        // this.
        gm->mGameModeType_ = Mode::eEndlessMode;
        gm->mAllEndlessWaveDataList_.clear();
        for (int r = 0; r < rows; ++r) {
            EndlessWaveData w;
            // With one text, every row gets the same layout; with three texts and three rows, each
            // row gets its own.
            w.mWaveIndexStr = texts[static_cast<std::size_t>(r) % texts.size()];
            gm->mAllEndlessWaveDataList_.push_back(w);
        }
    }
    // The counter runs two ahead of the 0-based wave, so wave 0 is set as 2.
    void AtWave(int w) { gm->mCurrentWave_ = w + 2; }
    // Loads the tables and the wave list from the packaged resources. The result speaks for the
    // tables alone, so a test that needs the wave list must check mAllWavesData_ itself.
    bool PackagedTables() {
        const std::string own = engine::Resources::Root();
        engine::Resources::SetRoot(testsupport::PackagedResRoot().string());
        const bool loaded = testsupport::LoadPackagedTables(*gm);
        gm->mAllWavesData_ = engine::Resources::Load<BulletGroupList>("ScenePrefab/GameWaves/GameWaveList").get();
        // The root is put back even when the tables failed to load, so later loads read the test's
        // own files.
        engine::Resources::SetRoot(own);
        return loaded;
    }
    static std::uint64_t Local(int y, int mo, int d, int h) {
        return static_cast<std::uint64_t>(
            engine::TimeZone::Local().ToUtcMs(engine::CivilTime::Make(y, mo, d, h, 0, 0)));
    }
};

TEST_F(Endless, RowsAndExtraStrengthPastTheTable) {
    struct Case {
        int rows, wave, row;
        float atk, hp;
    };
    // With 53 rows, wave 53 gives row 43 + 3 = 46. With 4 rows, wave 6 gives 6 % 4 = 2 and is the
    // third wave past the table, hence 0.06 and 0.21.
    const Case cases[] = {
        {50, 0, 0, 0, 0},
        {50, 49, 49, 0, 0},
        {50, 50, 40, 0.02f, 0.07f},
        {50, 59, 49, 0.20f, 0.70f},
        {50, 60, 40, 0.22f, 0.77f},
        {53, 53, 46, 0.02f, 0.07f},
        // A table shorter than the repeated span repeats all it has.
        {4, 6, 2, 0.06f, 0.21f},
    };
    for (const Case& c : cases) {
        Table(c.rows);
        AtWave(c.wave);
        EXPECT_EQ(gm->EndlessWaveIndex(), c.row) << c.rows << " rows, wave " << c.wave;
        // 0.02 and 0.07 have no exact float value, so their multiples are compared with a
        // tolerance.
        EXPECT_NEAR(gm->EndlessWaveExtraAtkFactor(), c.atk, 1e-5f) << c.rows << " rows, wave " << c.wave;
        EXPECT_NEAR(gm->EndlessWaveExtraHpFactor(), c.hp, 1e-5f) << c.rows << " rows, wave " << c.wave;
    }
    // The counter is 1 here, before the first wave.
    AtWave(-1);
    EXPECT_EQ(gm->EndlessWaveIndex(), -1);
    // Wave 3 has a row in the four-row table left by the last case, so the -1 can come from the
    // mode alone.
    gm->mGameModeType_ = Mode::eNormalMode;
    AtWave(3);
    EXPECT_EQ(gm->EndlessWaveIndex(), -1);
}

TEST_F(Endless, LayoutsKeepTheRunsAlternativeAndRedrawColonPieces) {
    std::map<std::string, std::set<int>> seen;
    std::set<int> perRun;
    // Enough seeds for every number of each text to turn up; a fixed seed makes each run
    // repeatable.
    for (int seed = 0; seed < 1000; ++seed) {
        engine::Random::InitState(seed);
        // One plain number, one choice between two alternatives, and one whose first alternative
        // is itself a choice between 7 and 8.
        Table(3, {"7", "7/9", "7:8/9"});
        gm->ResetEndlessBattleWaveIndex();
        ASSERT_EQ(gm->BattleWaveIndexList.size(), 3u);
        // -1 means nothing is resumed, so the rolled position decides.
        int resume = -1;
        for (int row = 0; row < 3; ++row) {
            const auto list = Layout::Alternatives(gm->mAllEndlessWaveDataList_[row].mWaveIndexStr, {});
            std::set<int> run;
            // Drawing four times within one run shows what stays fixed for the run and what is
            // drawn again.
            for (int again = 0; again < 4; ++again) {
                const Layout::Choice c = Layout::Choose(list, gm->BattleWaveIndexList[row], resume, 20);
                ASSERT_EQ(c.outcome, Layout::Outcome::eWave);
                seen[gm->mAllEndlessWaveDataList_[row].mWaveIndexStr].insert(c.wave);
                run.insert(c.wave);
            }
            // "7/9" stays with the run's one alternative; "7:8" is drawn anew each time.
            if (row == 1) {
                EXPECT_EQ(run.size(), 1u);
            }
            // A run that rolled "9" gives one number here; a run that rolled "7:8" can give two.
            if (row == 2) perRun.insert(static_cast<int>(run.size()));
        }
    }
    EXPECT_EQ(seen["7"], (std::set<int>{7}));
    EXPECT_EQ(seen["7/9"], (std::set<int>{7, 9}));
    EXPECT_EQ(seen["7:8/9"], (std::set<int>{7, 8, 9}));
    // At least one run must have met both 7 and 8 in its four draws, which a piece settled once
    // for the run could not do.
    EXPECT_TRUE(perRun.count(2)) << "a \":\" piece is never redrawn";
}

TEST_F(Endless, LayoutChoiceEdges) {
    struct Case {
        const char* text;
        int position, resume;
        Layout::Outcome outcome;
        int wave;
        int resumeAfter;
    };
    const Case cases[] = {
        {"3/5", 1, -1, Layout::Outcome::eWave, 5, -1},
        {"3/5", 7, -1, Layout::Outcome::eWave, 3, -1},  // outside the list: the first
        {"3/5", 0, 5, Layout::Outcome::eWave, 5, -1},   // a resumed layout once
        {"3/5", 0, 8, Layout::Outcome::eWave, 3, -1},   // one the row does not hold is dropped
        {"3/x", 1, -1, Layout::Outcome::eNotANumber, -1, -1},
        {"3/25", 1, -1, Layout::Outcome::eOutOfList, 25, -1},
        {"3/-1", 1, -1, Layout::Outcome::eOutOfList, -1, -1},
    };
    for (const Case& c : cases) {
        // Choose changes the resume index through its reference, so it works on a copy and the
        // outcome is compared below.
        int resume = c.resume;
        // The list is taken to hold 20 waves, so 25 and -1 are numbers but lie outside it.
        const auto choice = Layout::Choose(Layout::Alternatives(c.text, {}), c.position, resume, 20);
        EXPECT_EQ(choice.outcome, c.outcome) << c.text;
        // Text that is not a number gives no wave to compare; the -1 in that case is a filler.
        if (c.outcome != Layout::Outcome::eNotANumber) {
            EXPECT_EQ(choice.wave, c.wave) << c.text;
        }
        // The resume index is used up whether the row holds it (5) or not (8).
        EXPECT_EQ(resume, c.resumeAfter) << c.text;
    }
    EXPECT_TRUE(Layout::Alternatives("", {}).empty());
}

TEST_F(Endless, AWaveThatCannotBeMadeCountsAsCleared) {
    // Two wave templates: the first has no enemies and the second has three.
    Waves({0, 3});
    struct Case {
        const char* text;
        const char* logged;
    };
    // Each text fails at a later step: no layout at all, a piece that is no number, a number past
    // the two templates, and a wave that is made but has no enemies.
    const Case cases[] = {
        {"", "无尽模式 第5波 随机波数数据异常"},
        {"x", "波数数据异常 (无尽模式 第5波: \"x\")"},
        {"9", "波数数据异常 (无尽模式 第5波: \"9\")"},
        {"0", "无尽模式 第5波 随机波数数据2 无敌人数据"},
    };
    for (const Case& c : cases) {
        Table(10, {c.text});
        gm->ResetEndlessBattleWaveIndex();
        // The row follows from this counter, while the 5 passed to the routine shows up only in
        // the log texts. All ten rows hold the same text, so the row does not matter.
        AtWave(3);
        // Drops what was recorded so far, so the check below sees the calls of this case alone.
        Take();
        gm->StartCoroutine(gm->CreateEndlessGameWave(5));
        RunFrames(2);
        // Ends whatever the step to the next wave has started, so it cannot run on into the next
        // case.
        gm->StopAllCoroutines();
        EXPECT_TRUE(log.Contains(c.logged)) << c.text;
        EXPECT_TRUE(Has(Take(), "doLevelSuccessDot(true)")) << "the run waits on \"" << c.text << "\"";
    }
    // The counterpart to the failures: a layout that names the template with enemies must produce
    // a wave.
    Table(10, {"1"});
    gm->ResetEndlessBattleWaveIndex();
    AtWave(3);
    // Without this, a controller left by an earlier case could pass for the new wave.
    gm->mCurrentWaveController_.Reset();
    gm->StartCoroutine(gm->CreateEndlessGameWave(5));
    ASSERT_TRUE(RunUntil([&] { return Wave() != nullptr; }, 20));
    EXPECT_EQ(Wave()->GetTotalEnemyCount(), 3);
    EXPECT_EQ(gm->mEndlessRunnningWaveIndex, 1);
}

TEST_F(Endless, ARunWarnsOfEveryFifthWaveAndChangesMapAfterTheTenthAndTwentieth) {
    for (const char* file :
         {"ScenePrefab/CamRig/ScrollMap_Reload_Timeline.prefab.json", "ScenePrefab/CamRig/ScrollMap_Reload.json"})
        res.Write(file, testsupport::ReadPackagedText(file));
    int maps = 0;
    gm->SetTimelineCallbacks(std::make_unique<testsupport::CountingNextMap>(&maps));
    testsupport::ForwardNextMapSignal();
    Waves({1});
    gm->SetCurrentStageEndless();
    // More rows than the 22 waves played, so no row repeats during the run.
    Table(25, {"0"});
    gm->mInBattleTag_ = true;
    gm->SetmGameState_(State::eReadyPlay);
    gm->DoLoadingSceneLogic(nullptr);
    std::vector<int> warned, changed;
    int seenMaps = 0;
    const testsupport::FakeWaveController* last = nullptr;
    // Counter 2 is the first wave, so the loop plays waves 1 to 22 and goes past both map changes.
    for (int counter = 2; counter <= 23; ++counter) {
        ASSERT_TRUE(RunUntil(
            [&] {
                // The wave waits for this window, so the condition has to close it itself or the
                // run would stand still. The counter less 1 is the wave's number counted from one.
                if (Window("UI_BossWarning")) {
                    warned.push_back(gm->mCurrentWave_ - 1);
                    Close("UI_BossWarning");
                }
                // The controller just finished may still be there, so the wave counts as new once
                // it differs from the last one.
                return gm->FightStatus == Fight::eFighting && gm->mCurrentWave_ == counter && Wave() && Wave() != last;
            },
            60 * 20))
            << "wave counter " << counter;
        // When wave n is up, n - 1 waves are cleared. A change first seen at counter 12 therefore
        // belongs to the end of wave 10.
        if (maps != seenMaps) changed.push_back(counter - 2);
        seenMaps = maps;
        last = Wave();
        // Clears the wave without a fight, which lets the run go on to the next counter.
        Wave()->Finish();
    }
    EXPECT_EQ(warned, (std::vector<int>{5, 10, 15, 20}));
    EXPECT_EQ(changed, (std::vector<int>{10, 20}));
}

TEST_F(Endless, AResumedRunRestartsAtItsBossWaveAfterTheWarning) {
    Waves({1});
    gm->SetCurrentStageEndless();
    Table(25, {"0"});
    gm->mResumeGameTag = true;
    gm->mSelectedEndlessRandSkillTag_ = true;
    // The start moves the counter from 10 to 11, which is wave 10 counted from one and so a
    // multiple of five.
    gm->mCurrentWave_ = 10;
    Take();
    gm->StartCoroutine(gm->StartEndlessGame());
    ASSERT_TRUE(RunUntil([&] { return Window("UI_BossWarning"); }, 60 * 10));
    EXPECT_EQ(gm->mCurrentWave_, 11) << "wave 10, a boss wave";
    // Half a second at 60 frames a second with the window still open: time for a wave to appear if
    // it did not wait.
    RunFrames(30);
    EXPECT_FALSE(Wave()) << "the wave waits for the warning";
    Close("UI_BossWarning");
    ASSERT_TRUE(RunUntil([&] { return Wave() != nullptr; }, 60 * 2));
    EXPECT_EQ(gm->FightStatus, Fight::eFighting);
}

TEST_F(Endless, EveryMapOnceBeforeARepeatAndNeverTheOneJustShown) {
    gm->mAllEndlessMapPathList_ = {"M0", "M1", "M2", "M3"};
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        // Each seed starts a new round; maps left from the last seed would shorten the first one.
        gm->mEndlessMapRandSet_.clear();
        // -1 asks for a random first map.
        std::vector<std::string> shown{gm->GetEndlessMapPath(-1)};
        // Twelve more maps make four rounds of three after the first, 13 in all. The windows
        // checked below start at 0, 3, 6 and 9 and share one map with the next.
        for (int i = 0; i < 12; ++i) shown.push_back(gm->GetRandEndlessMapPath());
        // The first four, then each three after the map on show, are all the maps.
        for (std::size_t from = 0; from + 4 <= shown.size(); from += 3)
            ASSERT_EQ(std::set<std::string>(shown.begin() + from, shown.begin() + from + 4).size(), 4u)
                << "seed " << seed << " from " << from;
        // The set checks above look within a window; this compares every pair of neighbours
        // directly.
        for (std::size_t i = 1; i < shown.size(); ++i) ASSERT_NE(shown[i], shown[i - 1]) << "seed " << seed;
        EXPECT_EQ(gm->mAllEndlessMapPathList_[gm->mEndlessMapIndex_], shown.back());
    }
    // With one map the set is full after the first choice, and the reset puts that map back. No
    // candidate remains, so the result is empty and the index stays at 0.
    gm->mAllEndlessMapPathList_ = {"Only"};
    gm->mEndlessMapRandSet_.clear();
    EXPECT_EQ(gm->GetEndlessMapPath(0), "Only");
    EXPECT_EQ(gm->GetRandEndlessMapPath(), "");
    EXPECT_EQ(gm->mEndlessMapIndex_, 0);
}

TEST_F(Endless, PackagedTablesLoadOnce) {
    ASSERT_TRUE(PackagedTables());
    gm->LoadEndlessData();
    const std::size_t rows = gm->mAllEndlessWaveDataList_.size(), maps = gm->GetAllEndlessMapPathList().size();
    // Ten rows are what the waves past the table repeat; a shorter table would take the other
    // branch of GetEndlessWaveIndex.
    EXPECT_GE(rows, 10u);
    EXPECT_GE(maps, 3u);
    // The wave rows are skipped because their number is unchanged, while the maps are cleared and
    // read again. Both counts must come out the same.
    gm->LoadEndlessData();
    EXPECT_EQ(gm->mAllEndlessWaveDataList_.size(), rows);
    EXPECT_EQ(gm->GetAllEndlessMapPathList().size(), maps);
    ASSERT_NE(gm->mEndlessFakeStageData_, nullptr);
    // Every packaged layout names a wave the packaged list holds.
    ASSERT_NE(gm->mAllWavesData_, nullptr);
    // The real number of packaged waves is the limit here, so a layout that points past the list
    // fails the test.
    const int waves = static_cast<int>(gm->mAllWavesData_->assetPaths.size());
    for (const EndlessWaveData& w : gm->mAllEndlessWaveDataList_)
        for (const std::string& alt : Layout::Alternatives(w.mWaveIndexStr, {}))
            for (int draw = 0; draw < 8; ++draw) {
                // Several draws for each alternative, because a piece with ":" picks one of its
                // numbers at a time and a single draw could miss a bad one.
                int resume = -1;
                // The alternative is passed as a list of its own, so position 0 always means the
                // one under test.
                const auto choice = Layout::Choose({alt}, 0, resume, waves);
                ASSERT_EQ(choice.outcome, Layout::Outcome::eWave) << alt;
                const auto path = WaveText::PackagedPath(gm->mAllWavesData_->assetPaths[choice.wave], 7);
                ASSERT_TRUE(path) << alt;
                EXPECT_TRUE(std::filesystem::exists(testsupport::PackagedResRoot() / (*path + ".json"))) << *path;
            }
}

TEST_F(Endless, ScoresSplitIntoWaveAndSecondsInWholeNumbers) {
    struct Case {
        int score, wave, seconds;
    };
    // 20,999,999 leaves a rest of 999,999 and so 1 second; as a float it would round to
    // 21,000,000. An even 17,000,000 gives 0 seconds, and 999,990 shows that wave 0 works too.
    const Case cases[] = {{20'999'999, 20, 1}, {16'999'875, 16, 125}, {17'000'000, 17, 0}, {999'990, 0, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::ConvertEndlessScore(c.score), std::make_pair(c.wave, c.seconds)) << c.score;
    EXPECT_EQ(GameManager::ConvertEndlessScore(16, 125), 16'999'875);
}

TEST_F(Endless, TheWeeksBestEndsAtMondayMidnightInTheDeviceZone) {
    // The zone is set before the first local time is worked out, since the week's end depends on
    // it.
    engine::Clock::SetDeviceZone(*engine::TimeZone::FromIanaId("Asia/Tokyo"));
    engine::Clock::SetUtcMs(static_cast<std::int64_t>(Local(2026, 5, 10, 9)));  // a Sunday morning
    EXPECT_EQ(gm->EndlessHightestScore(), 0);
    // Even a read that finds no score writes the time, so the next read in the same week leaves
    // the score alone.
    EXPECT_NE(gm->mEndlessHighestScoreTime, 0) << "the first read stamps the week";
    Take();
    gm->SetEndlessHightestScore(5'000'000);
    EXPECT_TRUE(Has(Take(), "SaveOtherInfo(true,false)"));
    // Neither an equal nor a lower score may cause a save; each Take drops the calls recorded
    // before it.
    for (const int same : {5'000'000, 4'000'000}) {
        gm->SetEndlessHightestScore(same);
        EXPECT_FALSE(Has(Take(), "SaveOtherInfo(true,false)")) << same;
    }
    // Still Sunday, one hour before the week ends. The next step is Monday at 00:00, when the
    // score must be gone.
    engine::Clock::SetUtcMs(static_cast<std::int64_t>(Local(2026, 5, 10, 23)));
    EXPECT_EQ(gm->EndlessHightestScore(), 5'000'000);
    engine::Clock::SetUtcMs(static_cast<std::int64_t>(Local(2026, 5, 11, 0)));
    EXPECT_EQ(gm->EndlessHightestScore(), 0);

    int refreshed = 0;
    engine::GameObject* owner = engine::GameObject::Create("Listener");
    UI_Manager::GetInstance()->RegisterRefreshEvent(
        owner, [&](const std::string&) { ++refreshed; }, "RefreshEndlessTimes");
    gm->SetEndlessRemainingTimes(3);
    gm->SetEndlessRemainingTimes(3);
    gm->SetEndlessDiamondBuyTimes(1);
    // Two sets of the same value and one of the other counter: each tells the UI, changed or not.
    EXPECT_EQ(refreshed, 3);
}

TEST_F(Endless, ChestTimers) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 36000 is the first value whose hours need no padding, and 360000 shows that hours may take
    // three digits.
    const Case cases[] = {{3725, "01:02:05"}, {36000, "10:00:00"}, {0, "00:00:00"}, {360000, "100:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(GameManager::FormatTimeHMS(c.seconds), c.text) << c.seconds;

    ChestData gold;
    gold.mOpenSeconds = 3600;
    // Bronze comes first and gold second, the order LoadChestData keeps.
    gm->mChestDataList = {ChestData{}, gold};
    // No timer has been started, which is told apart from a finished one: -1 and dashes instead of
    // 0.
    EXPECT_EQ(gm->RemainingGoldChestTime(), -1);
    EXPECT_EQ(gm->ReamingGoldChestTimeStr(), "--:--:--");
    const auto now = static_cast<std::int64_t>(gm->GetTimeStamp(false));
    gm->mGoldChestTimeStamp = now;
    EXPECT_EQ(gm->RemainingGoldChestTime(), 3600);
    // The gold VIP tag shortens the wait to 3600 × 0.7 = 2520 seconds, with the stamp unchanged.
    gm->GetRunningData()->mMedalGotTag_ = 2;
    EXPECT_EQ(gm->RemainingGoldChestTime(), 2520);
    // 2520 - 4000 is negative, and a chest that is overdue must read 0, not the -1 of a stopped
    // timer.
    gm->mGoldChestTimeStamp = now - 4000;
    EXPECT_EQ(gm->RemainingGoldChestTime(), 0);

    // The stored chest's timer starts with the first chest, stays with a second and goes with the last.
    ASSERT_TRUE(PackagedTables());
    // Back to the full opening time, which the 3500 seconds below depend on.
    gm->GetRunningData()->mMedalGotTag_ = 0;
    // A stamp left over from above would count as a running timer, and the first check would not
    // set a new one.
    gm->mGoldChestTimeStamp = 0;
    auto stored = std::dynamic_pointer_cast<ItemData>(
        gm->GetRunningData()->CreateBaseItem(11, static_cast<int>(ItemType::eGoldChest), 1, 1, 0));
    ASSERT_NE(stored, nullptr);
    // The dictionary shares this object with the test, so the count changes below are what
    // CheckChestData reads.
    gm->GetRunningData()->GetAllItemDic()[static_cast<int>(ItemType::eGoldChest)] = stored;
    gm->CheckChestData();
    EXPECT_EQ(gm->mGoldChestTimeStamp, now);
    // The clock moves on so that a restarted timer would show: the stamp has to stay, leaving 3600
    // - 100 = 3500 seconds.
    engine::Clock::AdvanceSeconds(100);
    stored->SetmCount_(2);
    gm->CheckChestData();
    EXPECT_EQ(gm->mGoldChestTimeStamp, now);
    EXPECT_EQ(gm->RemainingGoldChestTime(), 3500);
    // The entry stays in the dictionary with a count of 0, so it is the count that stops the
    // timer, not a missing item.
    stored->SetmCount_(0);
    gm->CheckChestData();
    EXPECT_EQ(gm->RemainingGoldChestTime(), -1);
    EXPECT_EQ(gm->ReamingGoldChestTimeStr(), "--:--:--");
}

TEST_F(Endless, PackagedChestsGiveOneRewardAGroupWithAHalfMoreAtMost) {
    ASSERT_TRUE(PackagedTables());
    gm->LoadChestData();
    ASSERT_NE(gm->mBronzeChestData(), nullptr);
    ASSERT_NE(gm->mGoldChestData(), nullptr);
    EXPECT_EQ(gm->mBronzeChestData()->mOpenSeconds, 30 * 60);
    EXPECT_EQ(gm->mGoldChestData()->mOpenSeconds, 60 * 60);
    // Sorted, so the first and last entries are the smallest and largest amounts seen.
    std::set<int> expGems;
    // 200 seeds are there to reach both ends of the range, which the two checks at the end demand
    // exactly.
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        const auto awards = gm->mBronzeChestData()->GetAwards();
        // One reward for each award group of the chest, whatever the seed.
        ASSERT_EQ(awards.size(), gm->mBronzeChestData()->mAwards.size());
        for (const auto& a : awards)
            if (a->mDataIndex_ == static_cast<int>(ItemType::eExpGem)) expGems.insert(a->mCount_());
    }
    // 20 experience gems: 20 and up to ceil(20 × 0.5) − 1 more.
    EXPECT_EQ(*expGems.begin(), 20);
    EXPECT_EQ(*expGems.rbegin(), 29);
}

}  // namespace
}  // namespace game
