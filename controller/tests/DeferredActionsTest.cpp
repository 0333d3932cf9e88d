/*
 * Checks the actions GameManager holds back for later: named countdowns, delays in frames, real
 * seconds or game seconds, keyed delays and actions waiting for an ad to close. The tests register
 * actions that write their names into one shared list, step the engine frame by frame, and compare
 * that list and the controller's own maps with what should have happened by then. Time moves only
 * when a test runs frames, so the order and number of those runs are part of each check.
 */
#include "controller/GameManager.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "tests/support/ControllerTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

using testsupport::Calls;

class DeferredActionsTest : public testsupport::ControllerTest {
protected:
    // Builds an action that appends its name to ran, so the list shows which actions ran and in
    // what order. It captures the fixture by pointer and must run while the test is alive.
    GameManager::Action Note(std::string what) {
        return [this, what = std::move(what)] { ran.push_back(what); };
    }
    // Frames of 1/60 s until the countdown accumulator has passed one second: the first tick.
    void RunToFirstTick() {
        while (gm->mRegisterTimeContDownIntervalVar + static_cast<float>(1.0 / 60.0) <= 1.0f) RunFrames(1);
        // The loop stops one frame short, and this frame takes the sum past one second. A sum of
        // exactly 1.0 is not yet a tick, which is why the loop condition uses <=.
        RunFrames(1);
    }
    Calls ran;
};

// A tick takes 1000 ms off each countdown, and those at zero or below are due. After the first
// tick 0, 500 and 1000 are spent while 1001 has 1 ms left, so it waits for the second tick. The
// three due actions run in alphabetical order of their names, not in the order they were
// registered.
TEST_F(DeferredActionsTest, CountdownsFallDueByTheSecondAndRunAFrameAfterTheirTick) {
    gm->RegisterDelayEvent("zero", 0, Note("zero"));
    gm->RegisterDelayEvent("half", 500, Note("half"));
    gm->RegisterDelayEvent("one", 1000, Note("one"));
    gm->RegisterDelayEvent("later", 1001, Note("later"));
    RunToFirstTick();
    EXPECT_TRUE(ran.empty());  // due at this tick, run on the next frame
    EXPECT_EQ(gm->mRegisterTimeCountDownTimes.size(), 1u);
    RunFrames(1);
    EXPECT_EQ(ran, (Calls{"half", "one", "zero"}));
    RunSeconds(0.9);
    EXPECT_EQ(ran.size(), 3u);
    RunSeconds(0.2);
    EXPECT_EQ(ran.back(), "later");
}

// One frame makes at most one tick, however long it was. The 3 s frame takes 3000 to 2000 and
// leaves about 2 s in the accumulator, so the next two tiny frames tick as well: 1000, then 0 and
// removal. The frame after that runs the action.
TEST_F(DeferredActionsTest, ALongFrameTicksOncePerFrameUntilTheSurplusIsSpent) {
    gm->RegisterDelayEvent("a", 3000, Note("a"));
    RunFrames(1, 3.0);
    EXPECT_EQ(gm->mRegisterTimeCountDownTimes.at("a"), 2000);
    RunFrames(1, 0.001);
    EXPECT_EQ(gm->mRegisterTimeCountDownTimes.at("a"), 1000);
    RunFrames(1, 0.001);
    EXPECT_EQ(gm->mRegisterTimeCountDownTimes.count("a"), 0u);
    RunFrames(1, 0.001);
    EXPECT_EQ(ran, Calls{"a"});
    RunFrames(1, 0.001);
    EXPECT_LT(gm->mRegisterTimeContDownIntervalVar, 1.0f);
}

TEST_F(DeferredActionsTest, RegistrationRules) {
    // RegisterTimeEvent takes an absolute time in server milliseconds and stores the distance from
    // this clock: 10,002,500 becomes 2500. A time equal to the clock is kept as 0, an earlier one
    // is dropped.
    gm->mSyncTime_ = 10'000'000;
    gm->RegisterTimeEvent("now", 10'000'000, Note("now"));
    gm->RegisterTimeEvent("past", 9'999'000, Note("past"));
    gm->RegisterTimeEvent("soon", 10'002'500, Note("soon"));
    EXPECT_EQ(gm->mRegisterTimeCountDownTimes.at("now"), 0);
    EXPECT_EQ(gm->mRegisterTimeCountDownTimes.count("past"), 0u);
    EXPECT_EQ(gm->mRegisterTimeCountDownTimes.at("soon"), 2500);

    // Registering a name again replaces both its time and its action. An empty name or a null
    // action adds no entry, so three remain: now, soon and A.
    gm->RegisterDelayEvent("A", 9000, Note("first"));
    gm->RegisterDelayEvent("A", 500, Note("second"));
    gm->RegisterDelayEvent("", 500, Note("unnamed"));
    gm->RegisterDelayEvent("B", 500, nullptr);
    EXPECT_EQ(gm->mRegisterTimeCountDownTimes.at("A"), 500);
    EXPECT_EQ(gm->mRegisterTimeCountDownTimes.size(), 3u);
    RunToFirstTick();
    RunFrames(1);
    EXPECT_EQ(ran, (Calls{"second", "now"}));
}

// The due actions run one by one, so the exception from b must not keep c from its turn. The
// warning carries the exception's text.
TEST_F(DeferredActionsTest, AThrowingCountdownIsLoggedAndTheOthersRun) {
    gm->RegisterDelayEvent("a", 0, Note("a"));
    gm->RegisterDelayEvent("b", 0, [] { throw std::runtime_error("bad cell"); });
    gm->RegisterDelayEvent("c", 0, Note("c"));
    RunToFirstTick();
    RunFrames(1);
    EXPECT_EQ(ran, (Calls{"a", "c"}));
    EXPECT_EQ(
        log.Count("DoRegisterCountDownEventUpdate Error <color=0xff0000>bad cell</color>", engine::LogLevel::Warning),
        1u);
}

// A delay of 0 runs inside the push call itself. One frame and "next frame" fall due together and
// run in the order they were pushed.
TEST_F(DeferredActionsTest, FrameDelaysCountFramesAndZeroRunsInline) {
    gm->PushActionDelayFrame(Note("zero"), 0);
    EXPECT_EQ(ran, Calls{"zero"});
    gm->PushActionDelayFrame(Note("three"), 3);
    gm->PushActionDelayFrame(Note("one"), 1);
    gm->PushActionNextFrame(Note("next"));
    gm->PushActionDelayFrame(nullptr, 1);
    RunFrames(1);
    EXPECT_EQ(ran, (Calls{"zero", "one", "next"}));
    RunFrames(1);
    EXPECT_EQ(ran.size(), 3u);
    RunFrames(1);
    EXPECT_EQ(ran.back(), "three");
}

TEST_F(DeferredActionsTest, GameSecondsStandStillWhileTheGameIsPaused) {
    gm->PushActionDelayGameSeconds(Note("game"), 0.5f);
    gm->PushActionDelaySeconds(Note("real"), 0.5f);
    // At scale 0 game time stands still while real time goes on, so the game delay still has its
    // full 0.5 s to wait once the scale is back at 1.
    engine::Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(ran, Calls{"real"});
    engine::Time::SetTimeScale(1);
    RunSeconds(0.6);
    EXPECT_EQ(ran, (Calls{"real", "game"}));
}

// The map holds the running delay of each key. Replacing, stopping and finishing must all keep it
// in step, and stopping a key that is absent or empty does nothing.
TEST_F(DeferredActionsTest, AKeyedDelayReplacesAndStopsThePreviousOneUnderItsKey) {
    gm->PushActionDelaySeconds("k", Note("first"), 0.2f);
    gm->PushActionDelaySeconds("k", Note("second"), 0.5f);
    RunSeconds(0.3);
    EXPECT_TRUE(ran.empty());  // the replaced delay was stopped
    ASSERT_EQ(gm->mRunningDelayActions.count("k"), 1u);
    gm->StopDelayActionByName("k");
    RunSeconds(1);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(gm->mRunningDelayActions.empty());

    gm->PushActionDelaySeconds("k", Note("runs"), 0.2f);
    RunSeconds(0.3);
    EXPECT_EQ(ran, Calls{"runs"});
    EXPECT_TRUE(gm->mRunningDelayActions.empty());
    gm->StopDelayActionByName("k");
    gm->StopDelayActionByName("");

    // A routine made outside the keyed form removes no entry when it ends.
    gm->PushActionDelaySeconds("k", Note("kept"), 1.0f);
    gm->StartCoroutine(gm->DelaySecondsActionByName("k", Note("loose"), 0.1f));
    RunSeconds(0.2);
    EXPECT_EQ(gm->mRunningDelayActions.count("k"), 1u);
    gm->StopDelayActionByName("k");
    RunSeconds(1);
    EXPECT_EQ(ran, (Calls{"runs", "loose"}));

    // An empty key still runs the action but is not tracked, so it cannot be stopped by name.
    gm->PushActionDelaySeconds("", Note("unkeyed"), 0.1f);
    EXPECT_TRUE(gm->mRunningDelayActions.empty());
    RunSeconds(0.2);
    EXPECT_EQ(ran.back(), "unkeyed");
}

TEST_F(DeferredActionsTest, AdCloseActions) {
    GameManager::PushADCloseAction(Note("now"));
    GameManager::PushADCloseAction(nullptr);
    EXPECT_EQ(ran, Calls{"now"});
    GameManager::SetIsADShowing(true);
    // The routine holds its action while an ad is showing and runs it on the first frame after the
    // flag is cleared. PushADCloseAction above had no ad to wait for and ran at once.
    gm->StartCoroutine(GameManager::DoADCloseAction(Note("after")));
    RunFrames(3);
    EXPECT_EQ(ran.size(), 1u);
    GameManager::SetIsADShowing(false);
    RunFrames(1);
    EXPECT_EQ(ran.back(), "after");
}

}  // namespace
}  // namespace game
