/*
 * Drives a GameManager through battles with fake waves, windows and player, and checks the wave
 * counter, the states, the open windows and the recorded calls. Battle tests set up stages and
 * waves, start the battle, end waves by hand with Finish() or kill the player with
 * ShowPlayerDeadEffect(), and run frames until a fight or a window appears. Others skip the fight:
 * they set the counter themselves and call BeforeBackMainMenuCallback(). Take() hands over the
 * calls recorded so far and begins a new record, so each step can be checked apart from the
 * earlier ones.
 */
#include "tests/support/BattleFlowTest.h"

#include "controller/links/DirectorTimeline.h"
#include "model/items/PlayerPlaneData.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <functional>

ENGINE_REGISTER_TYPE(testsupport::FakeWaveController)
ENGINE_REGISTER_TYPE(testsupport::FakeLoadingSkelo)
ENGINE_REGISTER_TYPE(testsupport::FakeSelectPlane)
ENGINE_REGISTER_TYPE(testsupport::FakeInGame)

namespace game {
namespace {

using testsupport::Calls;
using ActivityType = GameManager::ActivityType;

class BattleFlow : public testsupport::BattleFlowTest {
protected:
    GameRunningData& model() { return *gm->GetRunningData(); }
    // Clears the running wave and runs the next-wave routine until the next wave fights.
    void ClearWave(int nextCounter) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(Wave(), nullptr);
        Wave()->Finish();
        // Finish() runs the handler at once, so eFree is visible before a frame has run. This
        // holds only when another wave follows: after the last one the routine may already have
        // reached eFightEnd, which is why the tests finish that wave directly.
        EXPECT_EQ(gm->FightStatus, Fight::eFree);
        ASSERT_TRUE(RunUntilFighting(nextCounter)) << "counter " << gm->mCurrentWave_;
    }
};

// Daily tasks of the kinds a battle's end counts (plain normal games and kills) and the weekly one of normal games,
// far from their goals.
void AddTasks(GameRunningData& m) {
    for (const DailyTaskType type : {DailyTaskType::ePlayNormalGame, DailyTaskType::eKillEnemy}) {
        DailyTaskData task;
        task.mDailyTaskType_ = type;
        task.mGoalCount_ = 100;
        m.mDailyTaskDataDic_.Set(type, task);
    }
    WeekTaskData week;
    week.mDailyTaskType_ = DailyTaskType::ePlayNormalGame;
    week.mGoalCount_ = 100;
    m.mWeekTaskDataDic_.Set(DailyTaskType::ePlayNormalGame, week);
}

// The whole path of a won battle: start, three waves, results, booking and the way back to the
// menu. Stage 2 of four is used so that a next stage exists to be unlocked and selected.
TEST_F(BattleFlow, AStageRunsItsWavesToTheResultsAndBooksTheOutcome) {
    Stages(4, 3);
    Waves({2, 2, 2});
    StartBattle(2);
    EXPECT_EQ(gm->GetGameState(), State::eReadyPlay);
    ASSERT_TRUE(RunUntilFighting(2));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Scene_Game");
    EXPECT_EQ(gm->GetGameState(), State::ePlaying);
    EXPECT_TRUE(gm->IsInFightScene);
    EXPECT_FLOAT_EQ(static_cast<float>(engine::Time::timeScale()), 1.0f);
    Calls start = Take();
    // The ready-play save once the scene is reached, then, after the start choice, the first wave's: the battle
    // section written at once, then the detail.
    EXPECT_EQ(std::count(start.begin(), start.end(), "StoreBattleSection(_mBattleData_,true,true)"), 2);
    // The position matters, not just the presence: the first wave's save must follow the skill
    // choice directly, with the battle section before the detail.
    const auto choice = std::find(start.begin(), start.end(), "ShowSelectSkillOnGameStart()");
    ASSERT_LT(choice + 2, start.end());
    EXPECT_EQ(*(choice + 1), "StoreBattleSection(_mBattleData_,true,true)");
    EXPECT_EQ(*(choice + 2), "StoreBattleSection(_mBattleDetailData_,true,false)");
    EXPECT_TRUE(Has(start, "InitLoopMapSystem()"));

    ClearWave(3);
    Calls next = Take();
    EXPECT_TRUE(Has(next, "doLevelSuccessDot(true)"));
    EXPECT_TRUE(Has(next, "DoShowAngleLogic()"));
    EXPECT_TRUE(Has(next, "StoreBattleSection(_mBattleData_,true,true)"));
    ClearWave(4);

    Wave()->Finish();
    ASSERT_TRUE(RunUntil([&] { return Window("UI_GameOver"); }, 2000));
    // Three waves are fought at counters 2, 3 and 4, and OnStageComplete counts once more.
    EXPECT_EQ(gm->mCurrentWave_, 5);
    EXPECT_EQ(gm->FightStatus, Fight::eFightEnd);
    EXPECT_EQ(gm->GetGameState(), State::ePlayingNotControl);
    EXPECT_FALSE(gm->mInBattleTag_);  // the record was cleared and saved
    const Calls end = Take();
    EXPECT_TRUE(Has(end, "DoShowShopInGame()"));
    EXPECT_TRUE(Has(end, "TrackLevelEnd(2)"));

    // The results window books the outcome: the furthest stage was cleared, the next one is selected.
    AddTasks(model());
    model().mKillMonsterCountInBattle_ = 5;
    model().mKillBossCountInBattle_ = 1;
    gm->BeforeBackMainMenuCallback();
    EXPECT_EQ(model().mAchieveStage_, 3);
    EXPECT_EQ(model().mAchieveWave_, 0);
    EXPECT_TRUE(gm->IsUnluckStage);
    EXPECT_EQ(gm->GetCurrentStageIndex(), 3);
    // 5 monsters and 1 boss make 6 kills in total, while the daily kill task checked below
    // advances by the 5 monsters only.
    EXPECT_EQ(model().mTotalKillCount_, 6);
    const Calls booked = Take();
    EXPECT_TRUE(Has(booked, "SaveStageProgress(true,false)"));
    EXPECT_EQ(model().GetDailyTaskDic().Find(DailyTaskType::ePlayNormalGame)->mAchiveCount_, 1);
    EXPECT_EQ(model().GetDailyTaskDic().Find(DailyTaskType::eKillEnemy)->mAchiveCount_, 5);
    EXPECT_TRUE(Has(booked, "SavePlayerInfo(true,false)"));

    // Leaving the results: eEndPlay, the loading scene takes the battle back to the menu.
    Close("UI_GameOver");
    // The state is set by hand here because the results window, which is a fake, does not do it.
    gm->SetmGameState_(State::eEndPlay);
    gm->DoLoadingSceneLogic(nullptr);
    ASSERT_TRUE(RunUntil([&] { return Has(calls, "UI_LoadingSkelo.ShowOpen()"); }, 2000));
    EXPECT_EQ(gm->GetGameState(), State::eNormal);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Scene_MainMenu");
    EXPECT_EQ(gm->FightStatus, Fight::eNone);
    EXPECT_FALSE(gm->IsInFightScene);
}

TEST_F(BattleFlow, AWaveWithoutEnemiesOrThatCannotBeMadeCountsAsCleared) {
    // Counter 2 is the one real fight. Counter 3 finds no enemies, counter 4 finds entry 7 in a
    // list of two templates, and both pass without a Finish(). The end of the stage then makes it
    // 5.
    Stages(1, 3);
    // Wave 1 has no enemies; wave 2's entry is not in the wave list.
    Waves({2, 0});
    model().mAllStageDataList_[0]->mBattleWaveDataList_[2].mWaveCreateRandomStr_ = "7";
    StartBattle(0);
    ASSERT_TRUE(RunUntilFighting(2));
    Wave()->Finish();
    ASSERT_TRUE(RunUntil([&] { return Window("UI_GameOver"); }, 3000));
    EXPECT_EQ(gm->mCurrentWave_, 5);
    EXPECT_TRUE(log.Contains("wave 7 is not in the wave list"));
}

// A stage counting four waves that links only two: the two missing ones pass, and the stage ends.
TEST_F(BattleFlow, WavesTheStageDoesNotLinkCountAsClearedToo) {
    Stages(1, 4);
    Waves({2, 2});
    // Only the links are cut; mWaveCount_ stays 4, and that is the number NextWave compares with
    // the counter.
    model().mAllStageDataList_[0]->mBattleWaveDataList_.resize(2);
    StartBattle(0);
    ASSERT_TRUE(RunUntilFighting(2));
    Wave()->Finish();
    ASSERT_TRUE(RunUntilFighting(3));
    Wave()->Finish();
    ASSERT_TRUE(RunUntil([&] { return Window("UI_GameOver"); }, 3000)) << "waiting in wave " << gm->mCurrentWave_ - 1;
    // Counters 2 and 3 are fought. Counters 4 and 5 ask for indexes 2 and 3 of a list of two,
    // which logs one error each; then 4 < 5 ends the stage and the counter becomes 6.
    EXPECT_EQ(gm->mCurrentWave_, 6);
    EXPECT_EQ(log.Count("the stage links only 2 waves"), 2u);
}

TEST_F(BattleFlow, AWaveFinishedAfterTheBattleEndedStartsNothing) {
    Stages(1, 3);
    Waves({2, 2, 2});
    StartBattle(0);
    ASSERT_TRUE(RunUntilFighting(2));
    testsupport::FakeWaveController* wave = Wave();
    gm->SetmGameState_(State::eEndPlay);
    // Set to true first, so that the check at the end shows the early return really cleared it.
    gm->mNeedShowPauseUIWhenLoseFocus_ = true;
    wave->Finish();
    // Longer than the fixed waits of NextWave, 1 s and 0.3 s, so a routine started by mistake
    // would have moved the counter to 3 by now.
    RunSeconds(5);
    EXPECT_EQ(gm->mCurrentWave_, 2);
    EXPECT_FALSE(gm->mNeedShowPauseUIWhenLoseFocus_);
}

// The start pauses the plane's weapons for its entry timeline, whose end resumes them; scenery without one
// resumes them at once, or the plane would fly the whole battle unarmed.
class BattleOpening : public testsupport::BattleFlowTest {
protected:
    // Stays null in a battle without an opening, so only tests that call StartWith(true) may use
    // it.
    testsupport::FakeTimelineDirector* entry = nullptr;

    // The plane's pause calls of the start, up to the first wave's fight.
    Calls StartWith(bool opening) {
        Stages(1, 3);
        Waves({2, 2, 2});
        if (opening) {
            engine::GameObject* holder = Make("PlayerEnter");
            // The battle's start changes the scene, and the timeline has to survive that to be
            // found there.
            engine::Object::DontDestroyOnLoad(holder);
            entry = holder->AddComponent<testsupport::FakeTimelineDirector>();
            gm->RegisterTimeLinePlayer("PlayerEnter", entry);
        }
        // Drops the calls made during setup, so the list begins with the start's own pause.
        player->calls.clear();
        StartBattle(0);
        // EXPECT instead of ASSERT, because a function that returns a value cannot use gtest's
        // fatal checks.
        EXPECT_TRUE(RunUntilFighting(2));
        return Pauses();
    }
    Calls Pauses() const {
        Calls pauses;
        // Keeps the order and the arguments and leaves out the player's other calls, so the tests
        // can compare the whole list of pauses.
        for (const std::string& c : player->calls)
            if (c.rfind("SetEmitterPause", 0) == 0) pauses.push_back(c);
        return pauses;
    }
};

TEST_F(BattleOpening, WithoutAnOpeningTheStartResumesTheWeapons) {
    EXPECT_EQ(StartWith(false), (Calls{"SetEmitterPause(true)", "SetEmitterPause(false)"}));
    EXPECT_EQ(log.Count("no timeline \"PlayerEnter\""), 1u);
}

TEST_F(BattleOpening, AnOpeningResumesTheWeaponsAtItsEnd) {
    // The first wave already fights while the timeline runs, so the one pause is still open at
    // this point.
    EXPECT_EQ(StartWith(true), (Calls{"SetEmitterPause(true)"}));
    EXPECT_EQ(entry->calls, Calls{"Play()"});
    // Time alone must not resume the weapons: 30 frames change nothing, and only the stop that
    // follows brings the second call.
    RunFrames(30);
    EXPECT_EQ(Pauses(), (Calls{"SetEmitterPause(true)"}));
    entry->Stop();  // the engine stops a timeline at its end
    RunFrames(1);
    EXPECT_EQ(Pauses(), (Calls{"SetEmitterPause(true)", "SetEmitterPause(false)"}));
}

TEST_F(BattleFlow, ANormalStageOffersOneReviveThenTheResults) {
    Stages(1, 3);
    Waves({2, 2, 2});
    StartBattle(0);
    ASSERT_TRUE(RunUntilFighting(2));
    gm->ShowPlayerDeadEffect();
    EXPECT_EQ(gm->GetGameState(), State::ePlayingNotControl);
    ASSERT_TRUE(RunUntil([&] { return Window("UI_Revive"); }));
    // The tag is set once the offer is on screen, before it is answered, so the offer itself uses
    // up the battle's one revive.
    EXPECT_TRUE(model().mRevivedTag);
    Close("UI_Revive");
    Take();
    gm->Revived();
    EXPECT_EQ(gm->GetGameState(), State::ePlaying);
    // An exact comparison: a revive stores the battle section and the detail once each, in this
    // order, and nothing else is recorded.
    EXPECT_EQ(Take(), (Calls{"StoreBattleSection(_mBattleData_,true,true)",
                             "StoreBattleSection(_mBattleDetailData_,true,false)"}));
    gm->ShowPlayerDeadEffect();
    ASSERT_TRUE(RunUntil([&] { return Window("UI_GameOver"); }));
    EXPECT_FALSE(Window("UI_Revive"));
    EXPECT_TRUE(Has(Take(), "doLevelSuccessDot(false)"));
}

// Two modes whose deaths offer no revive. Each case selects its mode through the manager's own
// setter, so the choice of window is tested on the state a real selection leaves.
TEST_F(BattleFlow, BossRushAndHonorRoadDeathsGoStraightToTheResults) {
    struct Case {
        const char* what;
        std::function<void()> select;
    };
    auto bossRush = std::make_shared<StageData>();
    bossRush->mGameModeType_ = Mode::eActivityMode;
    bossRush->mActivityType_ = ActivityType::eBossRush;
    const Case cases[] = {
        {"boss rush",
         [&] {
             model().mActivityModeDataList_ = {bossRush};
             gm->SetCurrentActivityModeType(0, true);
         }},
        {"honor road without planes", [&] { gm->SetCurrentHonorRoadModeIndex(0); }},
    };
    model().mHonorRoadStageDataList_ = {std::make_shared<StageData>()};
    for (const Case& c : cases) {
        c.select();
        // Both cases share one manager, so what the previous death left behind is reset first.
        gm->ResetStageFightingVars();
        gm->ShowPlayerDeadEffect();
        ASSERT_TRUE(RunUntil([&] { return Window("UI_GameOver"); })) << c.what;
        EXPECT_FALSE(Window("UI_Revive")) << c.what;
        // Without closing it and running a frame, the next case would find this window still open
        // and pass at once.
        Close("UI_GameOver");
        RunFrames(1);
    }
}

// Two changes are available, one for each plane that can still be chosen. Each death uses one, and
// the third death finds none left and goes to the results.
TEST_F(BattleFlow, EndlessDeathsChangePlaneTwiceThenShowTheResults) {
    auto& planes = model().GetAllPlaneDataDic();
    for (int i : {0, 1, 2}) {
        planes[i] = std::make_shared<PlayerPlaneData>();
        planes[i]->mDataIndex_ = i;
    }
    battle->rebirthablePlanes = {planes[1], planes[2]};
    gm->SetCurrentStageEndless();
    gm->ResetStageFightingVars();
    EXPECT_EQ(gm->EndlessChangePlaneRemainingTime, 2);
    for (int choice : {1, 2}) {
        gm->ShowPlayerDeadEffect();
        ASSERT_TRUE(RunUntil([&] { return Window("UI_Endless_SelectPlane"); }));
        // The pick is reported before the window closes, since a window closed without a pick
        // leads to the results, as the next test shows.
        UI_Manager::GetInstance()->GetWindow<testsupport::FakeSelectPlane>("UI_Endless_SelectPlane")->callback(choice);
        Close("UI_Endless_SelectPlane");
        RunFrames(2);
        EXPECT_EQ(gm->EndlessRunningPlaneIndex, choice);
    }
    EXPECT_EQ(gm->EndlessChangePlaneRemainingTime, 0);
    EXPECT_EQ(std::count(player->calls.begin(), player->calls.end(), "revive()"), 2);
    gm->ShowPlayerDeadEffect();
    ASSERT_TRUE(RunUntil([&] { return Window("UI_GameOver"); }));
    EXPECT_FALSE(Window("UI_Endless_SelectPlane"));
    // Three indexes for two picks: the record also holds one that was not chosen in the window.
    EXPECT_EQ(gm->mEndlessRebirthedPlaneIndexes_.size(), 3u);
}

TEST_F(BattleFlow, AClosedPlaneChoiceWithoutAPickLeadsToTheResults) {
    auto plane = std::make_shared<PlayerPlaneData>();
    battle->rebirthablePlanes = {plane};
    gm->SetCurrentStageEndless();
    gm->ResetStageFightingVars();
    gm->ShowPlayerDeadEffect();
    ASSERT_TRUE(RunUntil([&] { return Window("UI_Endless_SelectPlane"); }));
    Close("UI_Endless_SelectPlane");
    ASSERT_TRUE(RunUntil([&] { return Window("UI_GameOver"); }));
    // Only a pick costs a change. Closing the window without one leaves the count at 2.
    EXPECT_EQ(gm->EndlessChangePlaneRemainingTime, 2);
}

// Each row gives the stage, the two gifts already bought, the number of failures and the cycle
// step before, then the expected type and step. Type 1 moves the cycle: row two goes from 0 to 1,
// row four from 2 to 3, row five from 3 back to 1. Types 2 and 3 leave it alone, as row three does
// with step 2. Stages 1 and 15 give neither a type nor a step.
TEST_F(BattleFlow, FailureGiftCountersAndCycle) {
    struct Case {
        int stage;
        bool epic, perfect;
        int failures;
        int cycleBefore;
        int type, cycle;
    };
    // Counted failures on the furthest stage; a cycle step goes 1..4 and back to 1 without a special gift.
    const Case cases[] = {
        {3, false, false, 2, 0, 2, 0}, {3, true, false, 2, 0, 1, 1},   {7, false, false, 3, 2, 3, 2},
        {7, false, true, 3, 2, 1, 3},  {5, false, false, 3, 3, 1, 1},  {2, false, false, 3, 0, 1, 1},
        {1, false, false, 3, 0, 0, 0}, {15, false, false, 3, 0, 0, 0},
    };
    Stages(20, 10);
    for (const Case& c : cases) {
        // The rows share one manager, so each field a row depends on is set again; otherwise a
        // failure count or step would leak into the next row.
        gm->mLevelFailTimes_ = 0;
        gm->mPopUITypeIndex_ = 0;
        gm->mPopUICycleIndex_ = c.cycleBefore;
        gm->mIsBuyEpicGift_ = c.epic;
        gm->mIsBuyPerfectEpicGift_ = c.perfect;
        gm->IsUnluckStage = false;
        model().mAchieveStage_ = c.stage;
        model().mAchieveWave_ = 0;
        for (int i = 0; i < c.failures; ++i) {
            // Chosen again for each failure, because booking an outcome can select another stage,
            // as it does after the win in the first test.
            gm->SetCurrentStageIndex(c.stage);
            gm->mCurrentWave_ = 4;  // two waves passed: not cleared
            gm->BeforeBackMainMenuCallback();
        }
        EXPECT_EQ(gm->mPopUITypeIndex_, c.type) << "stage " << c.stage;
        EXPECT_EQ(gm->mPopUICycleIndex_, c.cycle) << "stage " << c.stage;
        // Holds for the rows without a gift too: the failures leave no count behind on those
        // stages.
        EXPECT_EQ(gm->mLevelFailTimes_, 0) << "stage " << c.stage;
    }
}

// The calls to `leave` build on each other and their order matters: the three that must not count
// come while the counter is still 0, so a wrong count would show at once.
TEST_F(BattleFlow, TheFirstFailedStageAfterTheFirstCountsOncePerRunWhenNothingWasBought) {
    Stages(5, 10);
    const auto leave = [&](int stage, bool defeat) {
        // Makes the stage left the furthest one, with no wave achieved on it yet.
        model().mAchieveStage_ = stage;
        model().mAchieveWave_ = 0;
        gm->SetCurrentStageIndex(stage);
        gm->mCurrentWave_ = 4;  // two waves passed: not cleared
        gm->IsLevelDefeat = defeat;
        gm->BeforeBackMainMenuCallback();
    };
    leave(0, true);
    EXPECT_EQ(gm->failTimeThisTurn, 0) << "the first stage does not count";
    leave(2, false);
    EXPECT_EQ(gm->failTimeThisTurn, 0) << "a stage left undefeated does not count";
    gm->mIsPayPlayer_ = true;
    leave(2, true);
    EXPECT_EQ(gm->failTimeThisTurn, 0) << "a paying player is not counted";
    gm->mIsPayPlayer_ = false;
    leave(2, true);
    EXPECT_EQ(gm->failTimeThisTurn, 1);
    leave(3, true);
    EXPECT_EQ(gm->failTimeThisTurn, 1) << "once per run";
    // 2 marks the offer as shown. A further defeat must neither raise it nor set it back to 1,
    // which would allow the offer again.
    gm->failTimeThisTurn = 2;  // the offer was shown
    leave(3, true);
    EXPECT_EQ(gm->failTimeThisTurn, 2);
}

// From step 3 the cycle reaches 4 because a special gift is available; the table of
// FailureGiftCountersAndCycle goes from 3 to 1 without one. The second call starts at 4 and wraps
// round to 1.
TEST_F(BattleFlow, TheGiftCycleSkipsOwnedPlanesAndAMissingSpecialGift) {
    gm->mPopUICycleIndex_ = 3;
    battle->ownedPlanes = {6, 8, 11};
    battle->specialGift = true;
    gm->ChechFailPopGiftLogic();
    EXPECT_EQ(gm->mPopUICycleIndex_, 4);
    battle->specialGift = false;
    gm->ChechFailPopGiftLogic();
    EXPECT_EQ(gm->mPopUICycleIndex_, 1);
}

TEST_F(BattleFlow, TheTrialPlaneIsOfferedOnceAfterADeathFromTheThirdNormalStageOn) {
    Stages(4, 3);
    auto& planes = model().GetAllPlaneDataDic();
    planes[11] = std::make_shared<PlayerPlaneData>();  // the trial plane, not owned
    auto activity = std::make_shared<StageData>();
    activity->mGameModeType_ = Mode::eActivityMode;
    model().mActivityModeDataList_ = {activity};
    // Dies where `select` puts the battle and answers the window that shows.
    const auto die = [&](const std::function<void()>& select) -> std::string {
        // The selection comes before the reset, so the battle variables are reset for the mode
        // just chosen.
        select();
        gm->ResetStageFightingVars();
        gm->ShowPlayerDeadEffect();
        const char* shown = nullptr;
        RunUntil([&] {
            for (const char* w : {"UI_Dialog", "UI_Revive", "UI_GameOver"})
                if (Window(w)) shown = w;
            return shown != nullptr;
        });
        // An empty name means that none of the three windows came up, which the comparison in the
        // caller then reports.
        return shown ? shown : "";
    };
    // Returns a function that selects the stage later. `index` is captured by value, since the
    // parameter is gone by the time the inner function runs.
    const auto stage = [&](int index) { return [this, index] { gm->SetCurrentStageIndex(index); }; };
    struct Case {
        const char* what;
        std::function<void()> select;
    };
    for (const Case& c : {Case{"first stage", stage(0)}, Case{"second stage", stage(1)},
                          Case{"endless",
                               [&] {
                                   // Stage 3 would be late enough for the offer, so it is the mode
                                   // alone that rules it out. The activity case does the same.
                                   gm->SetCurrentStageIndex(3);
                                   gm->SetCurrentStageEndless();
                               }},
                          Case{"activity", [&] {
                                   gm->SetCurrentStageIndex(3);
                                   gm->SetCurrentActivityModeType(0, true);
                               }}}) {
        const std::string shown = die(c.select);
        EXPECT_NE(shown, "UI_Dialog") << c.what;
        Close(shown);
        RunFrames(1);
    }
    // The four refused deaths must not use up the one offer.
    EXPECT_FALSE(gm->mIsTutorialPlaneDialogPoped);

    // Index 2 is the third stage, the first that qualifies.
    ASSERT_EQ(die(stage(2)), "UI_Dialog");
    EXPECT_TRUE(gm->mIsTutorialPlaneDialogPoped);
    // Stored as soon as the dialog shows, not when it is answered, so leaving the game at this
    // point does not bring the offer back.
    EXPECT_TRUE(Has(Take(), "SaveOtherInfo(true,false)"));
    player->calls.clear();
    Close("UI_Dialog");
    RunFrames(3);
    // Closing it puts the fighter into the trial plane and the battle goes on.
    EXPECT_EQ(player->calls, (Calls{"ChangePlaneData()", "revive()", "RefreshPlayerData(true,true)"}));
    EXPECT_TRUE(gm->IsWillShowBuyPlane);
    EXPECT_TRUE(gm->IsTutorialPlaneAttackUp);
    EXPECT_TRUE(gm->mTrialPlaneRevivedTag_);
    // The trial sets the same tag as an ordinary revive.
    EXPECT_TRUE(model().mRevivedTag);
    // This stage would qualify by its index; only mIsTutorialPlaneDialogPoped holds the dialog
    // back, since `die` resets the battle's variables before the death.
    EXPECT_NE(die(stage(3)), "UI_Dialog");  // once per player
}

TEST_F(BattleFlow, ReplayingAnEarlierStageChangesNoProgressButCountsTheTask) {
    Stages(4, 3);
    model().mAchieveStage_ = 3;
    model().mAchieveWave_ = 1;
    gm->SetCurrentStageIndex(1);
    // The value a stage of three waves ends with, so this replay counts as a win.
    gm->mCurrentWave_ = 5;
    AddTasks(model());
    Take();
    gm->BeforeBackMainMenuCallback();
    EXPECT_EQ(model().mAchieveStage_, 3);
    EXPECT_EQ(model().mAchieveWave_, 1);
    EXPECT_FALSE(gm->IsUnluckStage);
    EXPECT_EQ(model().GetDailyTaskDic().Find(DailyTaskType::ePlayNormalGame)->mAchiveCount_, 1);
    EXPECT_EQ(model().GetWeekTaskData().Find(DailyTaskType::ePlayNormalGame)->mAchiveCount_, 1);
    // The exact list shows that neither SaveStageProgress nor SavePlayerInfo ran: only the tasks
    // are stored and synced.
    EXPECT_EQ(Take(), (Calls{"SaveTaskData(true,false)", "Sync()"}));
}

}  // namespace
}  // namespace game
