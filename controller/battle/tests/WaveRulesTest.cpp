/*
 * Checks the rules for drawing and counting waves, and the services a battle relies on while it
 * runs: pausing, camera shake, waiting for timelines, the change of day and the windows on the top
 * layer. Rule tests set the manager's fields directly and compare the result with a table. Timing
 * tests start an action, advance the clock to just before and just after a limit, and look at the
 * state on both sides. Random draws are repeated over many seeds, so that every possible outcome
 * has a chance to appear.
 */
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "model/records/StageData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "tests/support/BattleFlowTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace game {
namespace {

using Mode = GameManager::GameModeType;
using List = std::vector<std::string>;

class WaveRules : public testsupport::BattleFlowTest {
protected:
    // Replaces the manager's mode, used set and second step on every call, so no case inherits
    // state from the one before. An empty optional means that no list can be offered, which is
    // different from an empty list.
    std::optional<List> Candidates(Mode mode, const std::string& text, std::set<std::string> used = {}, int range = 0,
                                   int step = 0) {
        gm->mGameModeType_ = mode;
        gm->mUsedWaveIndexSet = std::move(used);
        gm->mCurrentWaveSecondStep_ = step;
        StageData sd;
        sd.mIndex_ = 4;
        sd.mBattleWaveDataList_.resize(1);
        sd.mBattleWaveDataList_[0].mSecondStepWaveRandomRange_ = range;
        return gm->GetRandomWaveListByGameModeType(text, sd, 0);
    }
};

TEST_F(WaveRules, CandidateLists) {
    struct Case {
        Mode mode;
        const char* text;
        std::set<std::string> used;
        int range, step;
        std::optional<List> expected;
    };
    // A lone entry is offered even when used. A used value removes one occurrence only, so "3/3/5"
    // keeps one 3. Boss mode offers eight entries in groups of four, and an entry with a colon
    // counts as one. Defend mode takes a slice that starts at step * range: step 1 with range 2
    // gives entries "3" and "4", and "4" is used. Step 3 would start at 6, past the end of the six
    // entries, and gives no list.
    const Case cases[] = {
        {Mode::eNormalMode, "12", {}, 0, 0, List{"12"}},
        {Mode::eBossMode, "12", {"12"}, 0, 0, List{"12"}},
        {Mode::eNormalMode, "3/5/7", {"5"}, 0, 0, List{"3", "7"}},
        {Mode::eNormalMode, "3/3/5", {"3"}, 0, 0, List{"3", "5"}},
        {Mode::eBossMode, "1/2/3/4/5/6/7/8", {"1", "2", "3", "4"}, 0, 0, List{"5", "6", "7", "8"}},
        {Mode::eBossMode, "1/2/3/4/5", {}, 0, 0, List{"1", "2", "3", "4", "5"}},
        {Mode::eBossMode, "1/2:9/3/4", {}, 0, 0, List{"1", "2:9", "3", "4"}},
        {Mode::eDefendMode, "1/2/3/4/5/6", {}, 2, 0, List{"1", "2"}},
        {Mode::eDefendMode, "1/2/3/4/5/6", {"4"}, 2, 1, List{"3"}},
        {Mode::eDefendMode, "1/2/3/4/5/6", {}, 2, 2, List{"5", "6"}},
        {Mode::eDefendMode, "1/2/3/4/5/6", {}, 2, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Candidates(c.mode, c.text, c.used, c.range, c.step), c.expected) << c.text << " step " << c.step;
    }
    // The shortage in the last case must be logged as well as returned, as a caller would
    // otherwise see only a missing list.
    EXPECT_TRUE(log.Contains("随机关卡数量不足支撑二阶随机"));
}

TEST_F(WaveRules, EveryBossGroupCanBeDrawnAndADrawnGroupIsUsed) {
    std::set<List> drawn;
    // Each call starts with an empty used set, so both groups are open to every seed. Forty seeds
    // make it very unlikely that a group which can be drawn is never seen.
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        drawn.insert(*Candidates(Mode::eBossMode, "1/2/3/4/5/6/7/8"));
    }
    EXPECT_EQ(drawn, (std::set<List>{{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}));
    // Four and not eight, because the set was emptied before the last draw. The draw itself marks
    // its whole group as used.
    EXPECT_EQ(gm->mUsedWaveIndexSet.size(), 4u);
}

TEST_F(WaveRules, AnEntryWithAColonMakesEitherWave) {
    Stages(1, 1);
    // Ten waves are made so that both 4 and 9 of the entry "4:9" have something to create.
    Waves({2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    auto& wave = gm->GetRunningData()->mAllStageDataList_[0]->mBattleWaveDataList_[0];
    wave.mWaveCreateRandomStr_ = "4:9";
    gm->SetCurrentStageIndex(0);
    std::set<std::string> made;
    for (int seed = 0; seed < 30 && made.size() < 2; ++seed) {
        engine::Random::InitState(seed);
        gm->BattleWaveIndexList = {-1};  // an unusable recorded index takes the first candidate
        gm->StartCoroutine(gm->CreateGameWave(0));
        ASSERT_TRUE(RunUntil([&] { return Wave() != nullptr; }));
        made.insert(Wave()->gameObject()->name());
        // The wave must be gone before the next round. Otherwise RunUntil would return at once
        // with the old wave, and its name would be counted again.
        engine::Object::DestroyImmediate(Wave()->gameObject());
    }
    EXPECT_EQ(made.size(), 2u);
    EXPECT_TRUE(made.count("W4(Clone)") || made.count("W4"));
}

TEST_F(WaveRules, BossWavesByMode) {
    struct Case {
        Mode mode;
        std::vector<int> bosses;  // of counters 1..40
    };
    // Normal, activity and honor road modes have a boss where counter - 1 is a multiple of 10, and
    // the others in this table where it is a multiple of 5. So 11 is a boss wave in each of them
    // and 6 only in the second group. Counter 1 fits both rules, but only defend mode starts with
    // a boss.
    const Case cases[] = {
        {Mode::eNormalMode, {11, 21, 31}},
        {Mode::eActivityMode, {11, 21, 31}},
        {Mode::eHonorRoadMode, {11, 21, 31}},
        {Mode::eDefendMode, {1, 6, 11, 16, 21, 26, 31, 36}},
        {Mode::eEndlessMode, {6, 11, 16, 21, 26, 31, 36}},
        {Mode::eFirstPlayMode, {6, 11, 16, 21, 26, 31, 36}},
    };
    for (const Case& c : cases) {
        gm->mGameModeType_ = c.mode;
        std::vector<int> bosses;
        for (int w = 1; w <= 40; ++w)
            if (gm->IsBossWave(w)) bosses.push_back(w);
        EXPECT_EQ(bosses, c.bosses) << static_cast<int>(c.mode);
    }
    gm->mGameModeType_ = Mode::eBossMode;
    for (int w = 1; w <= 40; ++w) EXPECT_TRUE(gm->IsBossWave(w));
}

// Indexes count from 0, and the test adds 1 to read them as wave numbers. With 8 waves the last
// five are indexes 3 to 7, so index 8 wraps to 3, which is wave 4, and index 13 does so again.
TEST_F(WaveRules, PvpPlaysItsLastFiveWavesInTurnPastTheEnd) {
    std::vector<int> played;
    for (int i = 0; i < 14; ++i) played.push_back(GameManager::PvpWaveIndex(i, 8) + 1);
    EXPECT_EQ(played, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 4, 5, 6, 7, 8, 4}));
    // With 3 waves the loop's start would be 3 - 5 = -2. It has to be held at 0, or the result
    // would point before the list.
    for (int i = 0; i < 12; ++i) EXPECT_GE(GameManager::PvpWaveIndex(i, 3), 0);
    EXPECT_EQ(GameManager::PvpWaveIndex(3, 3), 0);
}

TEST_F(WaveRules, TheLastBossTakesTheWaveWithItAndDeadBossesLeaveTheRegistry) {
    Stages(1, 1);
    Waves({3});
    gm->SetCurrentStageIndex(0);
    gm->StartCoroutine(gm->CreateGameWave(0));
    // The wave must exist before the bosses are registered, since it is the object that the last
    // boss takes down.
    ASSERT_TRUE(RunUntil([&] { return Wave() != nullptr; }));
    auto* a = Make("BossA")->AddComponent<testsupport::FakeBoss>();
    auto* b = Make("BossB")->AddComponent<testsupport::FakeBoss>();
    gm->RegisterBoss(a);
    // A second registration of the same boss is ignored. If it counted twice, one unregister call
    // would leave a stale entry and the wave would never end.
    gm->RegisterBoss(a);
    gm->RegisterBoss(b);
    EXPECT_EQ(gm->GetRegisterBossCount(), 2);
    gm->UnregisterBoss(a);
    EXPECT_EQ(Wave()->killed, 0);
    gm->UnregisterBoss(b);
    EXPECT_EQ(Wave()->killed, 1);
    auto* c = Make("BossC")->AddComponent<testsupport::FakeBoss>();
    gm->RegisterBoss(c);
    // This boss is destroyed without being unregistered. The count must leave out dead entries, or
    // the battle would wait for a boss that no longer exists.
    engine::Object::DestroyImmediate(c->gameObject());
    EXPECT_EQ(gm->GetRegisterBossCount(), 0);
}

TEST_F(WaveRules, ThePauseTweenStartsFromTheScaleReachedAndResumesOnRealTime) {
    // The tween has to run on real time. Measured in scaled time it would slow itself down as the
    // scale falls and would not reach 0.
    gm->PauseGame(true, 0.5f, engine::Ease::Linear);
    RunSeconds(0.2);
    const double reached = engine::Time::timeScale();
    EXPECT_GT(reached, 0.0);
    EXPECT_LT(reached, 1.0);
    // The linear pause has come to about 0.6 after 0.2 of its 0.5 s, and the resume goes on from
    // there instead of jumping. One active tween shows that the pause tween was replaced; two
    // would fight over the same scale.
    gm->PauseGame(false, 0.5f, engine::Ease::Linear);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
    RunSeconds(0.25);
    EXPECT_GT(engine::Time::timeScale(), reached);
    RunSeconds(0.3);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1.0);
    EXPECT_TRUE(ChangeResolutionByCheckFPSLink::mCheckActived_);
    gm->PauseGame(true, 0.5f, engine::Ease::Linear);
    // Checked without running a frame: the frame rate checker must be off from the start of the
    // pause, not only when the scale has reached 0.
    EXPECT_FALSE(ChangeResolutionByCheckFPSLink::mCheckActived_);
    RunSeconds(0.6);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.0);
}

TEST_F(WaveRules, ReturningFromTheBackgroundInABattleOpensOnePauseWindow) {
    gm->OnApplicationPause(true);
    gm->OnApplicationPause(false);
    EXPECT_FALSE(Window("UI_Pause"));  // in the menu: nothing
    // An open UI_InGame window is what makes the same pair of calls count as a return to a battle.
    UI_Manager::GetInstance()->CreateAndAddWindowByName<engine::GameObject>("UI_InGame", "Common",
                                                                            UI_Manager::UIAddType::eSuperposition);
    gm->mNeedShowPauseUIWhenLoseFocus_ = true;
    Take();
    gm->OnApplicationPause(true);
    gm->OnApplicationPause(false);
    // A second return without a pause between is still reported to the hooks, but it must not
    // stack another window.
    gm->OnApplicationPause(false);
    EXPECT_EQ(Take(), (testsupport::Calls{"OnApplicationPause(true)", "OnApplicationPause(false)",
                                          "OnApplicationPause(false)"}));
    int pauses = 0;
    const engine::Transform* top = UI_Manager::GetInstance()->GetLayerNode("TopMost")->transform();
    for (int i = 0; i < top->childCount(); ++i)
        pauses += top->GetChild(i)->gameObject()->name().rfind("UI_Pause", 0) == 0;
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(gm->isFirstResumeApplication);
    gm->OnApplicationQuit();
    EXPECT_EQ(Take(), testsupport::Calls{"OnApplicationQuit()"});
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class BattleServices : public testsupport::BattleFlowTest {};

// The game's own level-up step (not the fixture's double).
TEST_F(BattleServices, ExperienceThatNeverArrivesHoldsTheNextWaveTwoSecondsAtMost) {
    gm->SetBattleHooks(nullptr);
    GameRunningData& m = *gm->GetRunningData();
    m.mWillGetExpCount_ = 3;
    bool done = false;
    gm->StartCoroutine([](GameManager* g, bool* d) -> engine::Routine {
        co_await g->BattleHooks().DoGetExpAndLevelUpLogic();
        *d = true;
    }(gm, &done));
    RunSeconds(1.5);
    EXPECT_FALSE(done);
    RunSeconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_EQ(m.mWillGetExpCount_, 0);
    EXPECT_TRUE(log.Contains("experience still in flight"));
    EXPECT_TRUE(log.Contains("no orb or mark left")) << "none of the three could be landed";
    // A mark that ends after the give-up does not take the count below 0.
    bool ran = false;
    gm->CreateExpFlyEffectAddToCanvas2(nullptr, [&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(m.mWillGetExpCount_, 0);
}

// A registered timeline's bound is game time, as the timeline's own: a stopped game (a window's pause while the
// timeline loops for it) holds the wait; a missing timeline waits 10 s of real time.
TEST_F(BattleServices, ATimelineWithoutItsEndSignalIsWaitedForItsDurationAndASecond) {
    auto* director = Make("Cut")->AddComponent<testsupport::FakeTimelineDirector>();
    director->duration = 2;
    gm->RegisterTimeLinePlayer("Cut", director);
    const struct {
        const char* name;
        double stopped;  // seconds of a stopped game first
        double expected;
    } cases[] = {{"Cut", 0, 3.0}, {"Cut", 5, 8.0}, {"Missing", 0, 10.0}, {"Missing", 5, 10.0}};
    for (const auto& c : cases) {
        gm->SetTLOverTag(false);
        bool done = false;
        gm->StartCoroutine([](GameManager* g, std::string n, bool* d) -> engine::Routine {
            co_await g->WaitTimelineOver(n);
            *d = true;
        }(gm, c.name, &done));
        engine::Time::SetTimeScale(0);
        RunSeconds(c.stopped);
        engine::Time::SetTimeScale(1);
        RunSeconds(c.expected - c.stopped - 0.2);
        EXPECT_FALSE(done) << c.name << " " << c.stopped;
        RunSeconds(0.3);
        EXPECT_TRUE(done) << c.name << " " << c.stopped;
    }
    EXPECT_TRUE(log.Contains("sent no end signal"));
}

TEST_F(BattleServices, ASecondShakeStopsTheFirstAndTheCameraEndsAtRest) {
    engine::GameObject* go = Make("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    gm->ShakeCamera(1, engine::Vector3{1, 1, 0}, engine::Vector3{0, 0, 10}, 0);
    RunSeconds(0.3);
    gm->ShakeCamera(0.5f, engine::Vector3{0.5f, 0.5f, 0}, engine::Vector3{0, 0, 5}, 0.2f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);  // the first is stopped at once, the second waits
    RunSeconds(1);
    const engine::Vector3 p = camera->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 2.113f);
    EXPECT_FLOAT_EQ(p.z, -5.64f);
}

TEST_F(BattleServices, ADayThatChangesWhileTheGameRunsStartsItsNewDay) {
    engine::Clock::SetUtc(engine::CivilTime::Make(2024, 7, 1, 23, 59, 50));
    gm->WatchLocalDay();
    Take();
    RunSeconds(9);
    EXPECT_FALSE(Has(calls, "OnNewDay()"));
    RunSeconds(3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnNewDay()"), 1);
    // Back from the background on the same day: nothing; the next midnight is watched again.
    gm->OnApplicationPause(false);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnNewDay()"), 1);
    EXPECT_EQ(gm->mRegisterTimeCountDownTimes.count("NewLocalDay"), 1u);
}

TEST_F(WaveRules, TheConnectingMaskIsMadeOnceAndStaysWhileTheBackEndKeepsIt) {
    const auto masks = [] {
        int n = 0;
        const engine::Transform* top = UI_Manager::GetInstance()->GetLayerNode("TopMost")->transform();
        for (int i = 0; i < top->childCount(); ++i)
            n += top->GetChild(i)->gameObject()->name().rfind("UI_Tips_Network_Connect", 0) == 0;
        return n;
    };
    gm->PopUpNetConnectingUI(false, "");
    gm->NetConnectingUIContinueShow(true);
    EXPECT_EQ(masks(), 1);
    gm->PopUpNetConnectingUI(true, "");
    RunFrames(1);
    EXPECT_EQ(masks(), 1);
    gm->NetConnectingUIContinueShow(false);
    gm->PopUpNetConnectingUI(true, "");
    RunFrames(1);
    EXPECT_EQ(masks(), 0);
    gm->PopUpNetConnectingUI(false, "");
    EXPECT_EQ(masks(), 1);
}

}  // namespace
}  // namespace game
