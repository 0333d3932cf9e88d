/*
 * Runs small hand-made AIs frame by frame and reads named counters from the machine's context to
 * see which lists ran and how often. A run walks the blocks of the current group and falls through
 * into the following groups until a break, a delay or a group change ends it. A delay remembers
 * its place and the walk goes on behind it later. The checks depend on exact frame counts, so an
 * extra frame changes the expected values.
 */
#include "battle/ai/tests/AITestSupport.h"
#include "platform/engine/Time.h"

#include <string>
#include <vector>

namespace {

using namespace aitest;

constexpr const char* kAdd = "AddType,1";

// Action 2 adding 1 to a named value: the probe every test reads back.
game::AIActionValue Count(const std::string& name) {
    // Get answers -1 for a name that was never set, yet the first add starts from 0. So -1 means
    // that the action never ran, 1 that it ran once.
    return A(2, {name, kAdd, "1"});
}

const game::AIConditionValue kAlways = C(0);

class AIMachineRun : public AIFixture {};

// Action 1 lets its own list finish but keeps the later blocks from running, so a is counted and b
// is not. The delay, action 10, leaves its list on the spot, so even a stays unset.
TEST_F(AIMachineRun, BreakFinishesTheListInterruptStopsAtOnce) {
    Load({AI("Break", {G("S", {B({kAlways}, {A(1), Count("a")}), B({kAlways}, {Count("b")})})}),
          AI("Stop", {G("S", {B({kAlways}, {A(10, {"0"}), Count("a")}), B({kAlways}, {Count("b")})})})});
    game::AIMachine* breaking = Machine(0);
    game::AIMachine* stopping = Machine(1);
    RunFrames(1);
    EXPECT_EQ(breaking->GetContext().Get("a"), 1);
    EXPECT_EQ(breaking->GetContext().Get("b"), -1);
    EXPECT_EQ(stopping->GetContext().Get("a"), -1);
    // Tells a name that was never set from one holding -1.
    EXPECT_FALSE(stopping->GetContext().Contains("a"));
}

TEST_F(AIMachineRun, OneRunFallsThroughTheFollowingGroupsAndBlocksWithoutConditionsRunTheirElseList) {
    Load({AI("Fall", {G("A", {B({kAlways}, {Count("a")}, {Count("never")}), B({}, {Count("never")}, {Count("else")})}),
                      G("B", {B({kAlways}, {Count("b")})})})});
    game::AIMachine* m = Machine(0);
    RunFrames(1);
    EXPECT_EQ(m->GetContext().Get("a"), 1);
    EXPECT_EQ(m->GetContext().Get("else"), 1);
    EXPECT_EQ(m->GetContext().Get("b"), 1);
    EXPECT_EQ(m->GetContext().Get("never"), -1);
    // Falling through into B runs its blocks but is no group change.
    EXPECT_EQ(m->GetCurrentGroupName(), "A");
}

// With n frames the delay starts in run 1, skips runs 2 to n + 2 and resumes in run n + 3: run 3
// for 0 frames, run 63 for 60.
TEST_F(AIMachineRun, FrameDelaysSkipTheirFramesPlusOneAndResumeAfterThemselves) {
    struct Case {
        const char* frames;
        int resumedAtRun;
    };
    for (const Case c : {Case{"0", 3}, Case{"60", 63}}) {
        engine::Runtime::Reset();
        Load({AI("Delay", {G("S", {B({kAlways}, {Count("before"), A(10, {c.frames}), Count("after")}),
                                   B({kAlways}, {Count("next"), A(1)})})})});
        game::AIMachine* m = Machine(0);
        RunFrames(c.resumedAtRun - 1);
        EXPECT_EQ(m->GetContext().Get("after"), -1) << c.frames;
        RunFrames(1);
        EXPECT_EQ(m->GetContext().Get("after"), 1) << c.frames;
        EXPECT_EQ(m->GetContext().Get("before"), 1) << "resumed without testing the block again";
        EXPECT_EQ(m->GetContext().Get("next"), 1) << "the walk goes on with the next block";
        // The counter also goes up in the runs that the delay skips.
        EXPECT_EQ(m->GetContext().GetCounter(), static_cast<std::uint32_t>(c.resumedAtRun));
    }
}

TEST_F(AIMachineRun, DelaysResumeInTheElseListAndAtTheEndOfAList) {
    Load({AI("Else", {G("S", {B({}, {}, {Count("e"), A(10, {"0"}), Count("f")}),
                              B({kAlways}, {Count("g"), A(10, {"0"})}), B({kAlways}, {Count("h"), A(1)})})})});
    game::AIMachine* m = Machine(0);
    // Run 1 counts e and starts the first delay, run 2 is skipped, run 3 counts f and g and starts
    // the second delay. Run 4 is skipped in turn, and run 5 reaches h.
    RunFrames(3);
    EXPECT_EQ(m->GetContext().Get("e"), 1);
    EXPECT_EQ(m->GetContext().Get("f"), 1);
    EXPECT_EQ(m->GetContext().Get("g"), 1);
    EXPECT_EQ(m->GetContext().Get("h"), -1);
    RunFrames(2);
    EXPECT_EQ(m->GetContext().Get("h"), 1) << "a delay ending its list goes on with the next block";
}

TEST_F(AIMachineRun, AIBreakTestsItsBlockAgain) {
    Load({AI("Loop",
             {G("S", {B({C(5, {"x", "eLess,5", "3"})}, {Count("x"), A(15)}), B({kAlways}, {Count("y"), A(1)})})})});
    game::AIMachine* m = Machine(0);
    RunFrames(4);
    // The first block holds while x is below 3, so x goes 1, 2, 3 and stops. Without action 15 the
    // first run would have fallen through to y; here y is still untouched after four runs and is
    // counted in the fifth.
    EXPECT_EQ(m->GetContext().Get("x"), 3);
    EXPECT_EQ(m->GetContext().Get("y"), -1);
    RunFrames(1);
    EXPECT_EQ(m->GetContext().Get("y"), 1);
}

// The change takes effect at once as the current group, but the blocks of B wait for the next run.
// Their conditions then see a group counter of 1 and A as the previous group.
TEST_F(AIMachineRun, GroupChangeRunsTheRestOfTheListThenEntersTheNewGroup) {
    Load({AI("Change", {G("A", {B({kAlways}, {A(0, {"B"}), Count("rest")})}),
                        G("B", {B({C(1)}, {Count("entered")}), B({C(3, {"A", "Test,1"})}, {Count("fromA")}),
                                B({kAlways}, {A(1)})})})});
    game::AIMachine* m = Machine(0);
    std::vector<std::string> changes;
    m->OnChangeGroupCallBack = [&](const std::string& name) { changes.push_back(name); };
    RunFrames(1);
    EXPECT_EQ(m->GetCurrentGroupName(), "B");
    EXPECT_EQ(m->GetContext().Get("rest"), 1);
    EXPECT_EQ(m->GetContext().Get("entered"), -1);
    RunFrames(1);
    EXPECT_EQ(m->GetContext().GetCounterByGroupChange(), 1u);
    EXPECT_EQ(m->GetContext().Get("entered"), 1);
    EXPECT_EQ(m->GetContext().Get("fromA"), 1);
    EXPECT_EQ(m->GetContext().GetPreGroupName(), std::optional<std::string>("A"));
    EXPECT_EQ(changes, std::vector<std::string>{"B"});
    // A name that no group has leaves the machine where it is.
    m->ChangeGroup("nowhere");
    EXPECT_EQ(m->GetCurrentGroupName(), "B");
}

TEST_F(AIMachineRun, AGroupChangeInsideADelayStartsTheNewGroupClean) {
    Load({AI("Dead", {G("S", {B({kAlways}, {A(10, {"30"}), Count("resumed")})}),
                      G("_dead_", {B({C(1)}, {Count("dying"), A(1)})})})});
    game::AIMachine* m = Machine(0);
    RunFrames(2);
    ASSERT_TRUE(m->FindGroup("_dead_"));
    m->ChangeGroup("_dead_");
    // -1 stands for no delay pending; a delay left in place would hold back the first run of the
    // new group.
    EXPECT_EQ(m->GetDelayTimeInt(), -1);
    RunFrames(1);
    EXPECT_EQ(m->GetContext().Get("dying"), 1);
    // The old delay would have resumed in run 33. These frames bring the total to 43, well past
    // it.
    RunFrames(40);
    EXPECT_EQ(m->GetContext().Get("resumed"), -1);
}

TEST_F(AIMachineRun, GuardsSkipTheRunAndMachinesOfOneAIStayApart) {
    Load({AI("Count", {G("S", {B({kAlways}, {Count("n"), A(1)})})})});
    game::AIMachine* a = Machine(0);
    game::AIMachine* b = Machine(0);
    game::AIMachine* beyond = Machine(5);
    RunFrames(2);
    b->SetActived(false);
    RunFrames(2);
    b->SetActived(true);
    b->mIsPause = true;
    RunFrames(1);
    // Machine a runs in all five frames. Machine b runs in the first two, then is switched off for
    // two and paused for one, and its counter stands still as well.
    EXPECT_EQ(a->GetContext().Get("n"), 5);
    EXPECT_EQ(b->GetContext().Get("n"), 2);
    EXPECT_EQ(b->GetContext().GetCounter(), 2u);
    // Two machines of one AI build their own blocks, so what a block keeps for one of them does
    // not reach the other.
    EXPECT_NE(&a->GetStateUnits()[0].mBlocks_[0], &b->GetStateUnits()[0].mBlocks_[0]);
    EXPECT_FALSE(beyond->IsInit());
    engine::Time::SetTimeScale(0);
    RunFrames(1);
    // At time scale 0 the frame passes without a run.
    EXPECT_EQ(a->GetContext().GetCounter(), 5u);
}

TEST_F(AIMachineRun, SecondDelaysAndAnAIWithoutGroups) {
    Load({AI("Count", {G("S", {B({kAlways}, {Count("n"), A(1)})})}), AI("Nothing", {})});
    game::AIMachine* m = Machine(0);
    game::AIMachine* empty = Machine(1);
    // 0.1 seconds are six frames of 1/60 second, so nothing is counted in these, and one run falls
    // into the next two.
    m->SetDelayTime(0.1f);
    RunFrames(6);
    EXPECT_EQ(m->GetContext().Get("n"), -1);
    RunFrames(2);
    EXPECT_EQ(m->GetContext().Get("n"), 1);
    EXPECT_TRUE(empty->IsInit());
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_EQ(empty->GetCurrentGroupName(), "");
    // An AI without groups has nothing to walk, but its runs are counted all the same.
    EXPECT_EQ(empty->GetContext().GetCounter(), 8u);
}

TEST_F(AIMachineRun, AMachineOnAnInactiveObjectKeepsWhatWasSetBeforeItWakes) {
    Load({AI("Count", {G("S", {B({kAlways}, {Count("n"), A(1)})})})});
    engine::GameObject* go = Make("Sleeping");
    go->SetActive(false);
    auto* m = go->AddComponent<game::AIMachine>();
    // The object is inactive, so the component has not woken yet. Waking must neither build a
    // fresh context nor clear this one: the 10 set here has to become 11 after one run.
    m->InitByAIIndex(0);
    m->GetContext().Set("n", 10);
    go->SetActive(true);
    EXPECT_EQ(m->GetContext().GetOwnerObject(), go);
    RunFrames(1);
    EXPECT_EQ(m->GetContext().Get("n"), 11);
}

}  // namespace
