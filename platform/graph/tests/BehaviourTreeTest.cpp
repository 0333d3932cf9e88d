/*
 * Runs behaviour trees from JSON written to a temporary resource root and checks them through
 * small tasks that act on a Counter component. Frames are stepped by hand, so the tests can state
 * exactly how many runs fit and which tick answers an action. A last test covers the comparison
 * helpers by themselves.
 */
#include "platform/engine/Resources.h"
#include "platform/graph/ActionTask.h"
#include "platform/graph/BehaviourTreeOwner.h"
#include "platform/graph/ConditionTask.h"
#include "platform/graph/OperationTools.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace engine::bt_test {

// The agent of the test tasks: it records how often Count ran and decides what Allowed answers.
// Each test adds it to the object before frames run, since the tasks use agent() without a null
// check.
class Counter : public Behaviour {
public:
    int runs = 0;
    bool allowed = true;
};

class Count : public ActionTask<Counter> {
public:
    static void Reflect(TypeBuilder<Count>& t) { t.Base<ActionTask<Counter>>(); }

protected:
    void OnExecute() override {
        ++agent()->runs;
        EndAction(true);
    }
};

class Allowed : public ConditionTask<Counter> {
public:
    static void Reflect(TypeBuilder<Allowed>& t) { t.Base<ConditionTask<Counter>>(); }

protected:
    bool OnCheck() override { return agent()->allowed; }
};

// Ends when the test calls `finish`, between ticks.
class Later : public ActionTask<Counter> {
public:
    static inline std::function<void()> finish;
    static inline int executions = 0;
    static void Reflect(TypeBuilder<Later>& t) { t.Base<ActionTask<Counter>>(); }

protected:
    void OnExecute() override {
        ++executions;
        // Leaves the action running and hands its ending to the test. The callable is static, so
        // it outlives the tick that made it.
        finish = EndActionLater();
    }
};

}  // namespace engine::bt_test

// The JSON graphs name their tasks by these registrations; an unregistered one would be read as a
// MissingTask and the graph would refuse to run.
ENGINE_REGISTER_TASK(engine::bt_test::Later)
ENGINE_REGISTER_TYPE(engine::bt_test::Counter)
ENGINE_REGISTER_TASK(engine::bt_test::Count)
ENGINE_REGISTER_TASK(engine::bt_test::Allowed)

namespace engine::bt_test {
namespace {

// Each run: wait 0.1 s, then count when allowed.
constexpr const char* kTree = R"({"$type": "BehaviourTree", "root": {"$type": "BTSequencer", "children": [
    {"$type": "BTAction", "action": {"$type": "Wait", "waitTime": {"value": 0.1}}},
    {"$type": "BTCondition", "condition": {"$type": "Allowed"}},
    {"$type": "BTAction", "action": {"$type": "Count"}}]}})";

class BehaviourTreeTest : public testsupport::EngineTest {
protected:
    testsupport::TempResRoot res;
};

TEST_F(BehaviourTreeTest, RepeatRunsTheTreeAgainAndOffStopsAfterOneRun) {
    res.Write("Graphs/Tree.json", kTree);
    for (bool repeat : {true, false}) {
        SCOPED_TRACE(repeat);
        Runtime::Reset();
        GameObject* g = Make();
        auto* counter = g->AddComponent<Counter>();
        auto* owner = g->AddComponent<BehaviourTreeOwner>();
        owner->repeat = repeat;
        owner->SetGraph(Resources::Load<Graph>("Graphs/Tree"));
        // A run takes 7 ticks: the one that starts the wait and its 6 frames of 1/60 s.
        RunFrames(36);
        // With repeat on, runs end at ticks 7, 14, 21, 28 and 35, so 36 frames hold five. With
        // repeat off, the owner stops after the first.
        EXPECT_EQ(counter->runs, repeat ? 5 : 1);
        EXPECT_EQ(owner->isRunning(), repeat);
    }
}

TEST_F(BehaviourTreeTest, FailedConditionEndsTheSequenceAndAnUnknownNodeRefusesToRun) {
    res.Write("Graphs/Tree.json", kTree);
    GameObject* g = Make();
    auto* counter = g->AddComponent<Counter>();
    counter->allowed = false;
    auto* owner = g->AddComponent<BehaviourTreeOwner>();
    owner->SetGraph(Resources::Load<Graph>("Graphs/Tree"));
    // At 1/60 s a frame this is 30 frames: four failed runs of 7 ticks, then two ticks into the
    // fifth wait.
    RunSeconds(0.5);
    EXPECT_EQ(counter->runs, 0);
    EXPECT_EQ(owner->tree()->rootStatus(), Status::Running);  // waiting again after each failure

    res.Write("Graphs/Odd.json", R"({"$type": "BehaviourTree", "root": {"$type": "BTShuffle", "children": []}})");
    // Drops earlier lines, so the count below covers only reading the odd graph and trying to
    // start it.
    log.Clear();
    owner->SetGraph(Resources::Load<Graph>("Graphs/Odd"));
    // Needed because SetGraph only stops the old tree, and the owner's own first Start has already
    // passed. It returns early for the damaged graph and logs nothing more, which leaves the
    // single error from reading.
    owner->StartBehaviour();
    EXPECT_FALSE(owner->isRunning());
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_TRUE(log.Contains("unknown node type \"BTShuffle\"")) << log.Text();
}

// Checks that an ending which arrives between ticks is kept for the next tick, rather than the
// action being executed a second time.
TEST_F(BehaviourTreeTest, AnActionEndedBetweenTicksIsAnsweredNotStartedAgain) {
    res.Write("Graphs/Later.json", R"({"$type": "BehaviourTree", "root": {"$type": "BTSequencer", "children": [
        {"$type": "BTAction", "action": {"$type": "Later"}}, {"$type": "BTAction", "action": {"$type": "Count"}}]}})");
    Later::executions = 0;
    GameObject* g = Make();
    auto* counter = g->AddComponent<Counter>();
    auto* owner = g->AddComponent<BehaviourTreeOwner>();
    owner->repeat = false;
    owner->SetGraph(Resources::Load<Graph>("Graphs/Later"));
    // The first tick executes Later; the next two find it still running, so the sequencer does not
    // reach Count.
    RunFrames(3);
    EXPECT_EQ(Later::executions, 1);
    EXPECT_EQ(counter->runs, 0);
    Later::finish();
    // One tick both takes Later's success and moves on to Count.
    RunFrames(1);
    EXPECT_EQ(Later::executions, 1);
    EXPECT_EQ(counter->runs, 1);
    // The static callable would otherwise outlive the graph it was made for.
    Later::finish = nullptr;
}

TEST(OperationToolsTest, ComparisonsWithTheFloatThreshold) {
    struct Case {
        float a, b;
        int cm;
        float threshold;
        bool expected;
    };
    // The rows cover both sides of the tolerance (differences of 0.02 and 0.06 against 0.05), a
    // zero threshold that still accepts identical values, and operator 7, which lies outside the
    // enumeration and answers true.
    const Case cases[] = {
        {1.02f, 1.0f, 0, 0.05f, true}, {1.06f, 1.0f, 0, 0.05f, false}, {2.0f, 2.0f, 0, 0.0f, true},
        {2.0f, 1.0f, 1, 0.05f, true},  {1.0f, 1.0f, 1, 0.05f, false},  {1.0f, 2.0f, 2, 0.05f, true},
        {1.0f, 1.0f, 3, 0.05f, true},  {1.1f, 1.0f, 4, 0.05f, false},  {0.0f, 9.0f, 7, 0.05f, true},
    };
    // A scoped enum has int as its underlying type, so casting 7 here, or 5 below, is well defined
    // although no enumerator has that value.
    for (const Case& c : cases)
        EXPECT_EQ(OperationTools::Compare(c.a, c.b, static_cast<CompareMethod>(c.cm), c.threshold), c.expected)
            << c.a << " op " << c.cm << " " << c.b;
    EXPECT_TRUE(OperationTools::Compare(7, 7, CompareMethod::EqualTo));
    EXPECT_FALSE(OperationTools::Compare(7, 8, CompareMethod::GreaterOrEqualTo));
    EXPECT_EQ(OperationTools::GetCompareString(CompareMethod::LessOrEqualTo), " <= ");
    EXPECT_EQ(OperationTools::GetCompareString(static_cast<CompareMethod>(5)), "");
}

}  // namespace
}  // namespace engine::bt_test
