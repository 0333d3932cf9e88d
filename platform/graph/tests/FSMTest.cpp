/*
 * Runs state-machine graphs written as JSON and checks what they do to a game object. A graph test
 * writes its JSON through res, lets MakeOwner load it beside a Walker, advances frames or seconds,
 * and then compares things such as the current state name, what the tasks left on the Walker and
 * the error log. The tasks defined here are the probes: one sets a number, one records its calls,
 * one is a condition switched by hand. One test leaves graphs aside and checks parameters against
 * a blackboard.
 */
#include "platform/engine/Resources.h"
#include "platform/graph/ActionTask.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/ConditionTask.h"
#include "platform/graph/FSMOwner.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::fsm_test {

// The agent the test tasks work on.
class Walker : public Behaviour {
public:
    int stage = 0;
    bool go = false;
    // Only Hold appends here, so the order of the entries is the order in which its callbacks ran.
    std::vector<std::string> calls;
};

// Sets the walker's stage and ends inside OnExecute.
class SetStage : public ActionTask<Walker> {
public:
    BBParameter<int> stage;
    int inits = 0;
    static void Reflect(TypeBuilder<SetStage>& t) {
        t.Base<ActionTask<Walker>>();
        t.Field("stage", &SetStage::stage);
    }

protected:
    std::string OnInit() override {
        ++inits;
        return {};
    }
    void OnExecute() override {
        // The parameter is read when the action starts, so a bound one gives the variable's value
        // at that moment: in the Run state of kWalkGraph that is runStage, 3.
        agent()->stage = stage.value();
        EndAction(true);
    }
};

// Runs until told; records its calls on the agent.
class Hold : public ActionTask<Walker> {
public:
    static void Reflect(TypeBuilder<Hold>& t) { t.Base<ActionTask<Walker>>(); }
    // Ends the action from test code. OnStop runs inside this call, since the test finds "stop"
    // recorded with no frame in between.
    void Finish() { EndAction(true); }

protected:
    void OnExecute() override { agent()->calls.push_back("execute"); }
    void OnUpdate() override { agent()->calls.push_back("update"); }
    void OnPause() override { agent()->calls.push_back("pause"); }
    // Separates the two ways to end: EndAction leaves "stop", while a transition out of the state
    // with the action still running leaves "interrupted".
    void OnStop() override { agent()->calls.push_back(WasInterrupted() ? "interrupted" : "stop"); }
};

class IsGo : public ConditionTask<Walker> {
public:
    static void Reflect(TypeBuilder<IsGo>& t) { t.Base<ConditionTask<Walker>>(); }

protected:
    bool OnCheck() override { return agent() && agent()->go; }
};

}  // namespace engine::fsm_test

// The graphs name these tasks by their short names, such as "SetStage". A name that is not
// registered keeps the graph from starting, which the damaged-graph test checks with "Teleport".
ENGINE_REGISTER_TYPE(engine::fsm_test::Walker)
ENGINE_REGISTER_TASK(engine::fsm_test::SetStage)
ENGINE_REGISTER_TASK(engine::fsm_test::Hold)
ENGINE_REGISTER_TASK(engine::fsm_test::IsGo)

namespace engine::fsm_test {
namespace {

// Idle --IsGo--> Walk --event "run"--> Run --actions done--> Done.
constexpr const char* kWalkGraph = R"({
  "$type": "FSM",
  "blackboard": {"variables": [{"$type": "float", "name": "delay", "value": 0.5}]},
  "states": [
    {"name": "Idle", "actions": [{"$type": "SetStage", "stage": {"value": 1}}],
     "transitions": [{"to": "Walk", "condition": {"$type": "IsGo"}}]},
    {"name": "Walk", "actions": [{"$type": "SetStage", "stage": {"value": 2}}],
     "transitions": [{"to": "Run", "condition": {"$type": "CheckEvent", "eventName": {"value": "run"}}}]},
    {"name": "Run", "actionsMode": "Parallel",
     "actions": [{"$type": "SetStage", "stage": {"name": "runStage"}},
                 {"$type": "Wait", "waitTime": {"name": "delay"}}],
     "transitions": [{"to": "Done"}]},
    {"name": "Done"}
  ]
})";

class FSMTest : public testsupport::EngineTest {
protected:
    // Puts a Walker and an FSMOwner on a new object. runStage is added to the owner's blackboard
    // here because kWalkGraph defines only delay itself, while its Run state binds to runStage.
    // The graph file must be written before this call, and its path is given without .json.
    FSMOwner* MakeOwner(const std::string& graphPath, Walker** walker = nullptr) {
        GameObject* g = Make("Hero");
        auto* w = g->AddComponent<Walker>();
        if (walker) *walker = w;
        auto* owner = g->AddComponent<FSMOwner>();
        owner->blackboard.AddVariable("runStage", 3);
        owner->SetGraph(Resources::Load<Graph>(graphPath));
        return owner;
    }
    testsupport::TempResRoot res;
};

TEST_F(FSMTest, ConditionEventAndFinishedActionsMoveThroughTheStates) {
    res.Write("Graphs/Walk.json", kWalkGraph);
    Walker* walker = nullptr;
    FSMOwner* owner = MakeOwner("Graphs/Walk", &walker);

    RunFrames(1);  // Start: enters Idle, whose action ends inside OnExecute
    EXPECT_EQ(owner->currentStateName(), "Idle");
    EXPECT_EQ(walker->stage, 1);

    // An event sent while nothing listens for it is gone after the tick that saw it.
    owner->SendEvent("run");
    // Spends the event while Idle is active, which checks only IsGo. The flag go is raised after
    // this frame, so the event is gone before Walk begins to listen.
    RunFrames(1);
    walker->go = true;
    RunFrames(1);
    EXPECT_EQ(owner->currentStateName(), "Walk");
    EXPECT_EQ(walker->stage, 2);
    RunFrames(3);
    EXPECT_EQ(owner->currentStateName(), "Walk");

    owner->SendEvent("run");
    RunFrames(1);
    EXPECT_EQ(owner->currentStateName(), "Run");
    EXPECT_EQ(walker->stage, 3);  // bound to the owner's variable

    // The condition-less transition waits for the slower of the parallel actions (0.5 s).
    RunSeconds(0.4);
    EXPECT_EQ(owner->currentStateName(), "Run");
    // 0.4 + 0.2 = 0.6 s passes the 0.5 s delay, so Wait ends and the transition opens.
    RunSeconds(0.2);
    EXPECT_EQ(owner->currentStateName(), "Done");
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Text();
}

TEST_F(FSMTest, ParametersPrintAsValueOrBoundName) {
    BBParameter<float> constant = 0.5f;
    BBParameter<int> bound;
    bound.SetName("count");
    BBParameter<bool> flag = true;
    EXPECT_EQ(constant.ToString(), "0.5");
    EXPECT_EQ(bound.ToString(), "$count");
    EXPECT_EQ(flag.ToString(), "True");

    Blackboard bb;
    bb.AddVariable("count", 7.9f);
    ASSERT_TRUE(bound.Bind(&bb));
    EXPECT_EQ(bound.value(), 7);  // a float variable read as an int
    // Writes through to the blackboard, where the variable is still read as a float: 4 comes back
    // as 4.0.
    bound.SetValue(4);
    EXPECT_EQ(bb.GetValue<float>("count"), 4.0f);
}

TEST_F(FSMTest, ActionCallsAcrossPauseInterruptAndRestart) {
    res.Write("Graphs/Hold.json", R"({"$type": "FSM", "states": [
        {"name": "A", "actions": [{"$type": "Hold"}], "transitions": [{"to": "B", "condition": {"$type": "IsGo"}}]},
        {"name": "B", "actions": [{"$type": "SetStage", "stage": {"value": 5}}]}]})");
    Walker* walker = nullptr;
    FSMOwner* owner = MakeOwner("Graphs/Hold", &walker);
    // Must be set before the owner is disabled; with the default the behaviour would stop, as
    // DisableStopsAndEnableStartsOver shows.
    owner->disableAction = GraphOwner::DisableAction::PauseBehaviour;

    RunFrames(2);              // the first frame runs Start (execute) and Update
    owner->SetEnabled(false);  // paused, not stopped
    RunFrames(2);
    owner->SetEnabled(true);
    EXPECT_TRUE(owner->isRunning());
    RunFrames(1);
    walker->go = true;
    RunFrames(1);  // the transition interrupts the running action
    EXPECT_EQ(owner->currentStateName(), "B");
    // The first two frames give execute, update, update; disabling adds pause, and the two
    // disabled frames add nothing. After enabling, one frame adds an update without a second
    // execute. In the last frame the action still updates once before the transition interrupts
    // it.
    EXPECT_EQ(walker->calls,
              (std::vector<std::string>{"execute", "update", "update", "pause", "update", "update", "interrupted"}));

    // A restart runs the same task instances again: OnInit ran once.
    walker->go = false;
    walker->calls.clear();
    // Enters A inside the call: the two checks below run before any further frame.
    owner->RestartBehaviour();
    EXPECT_EQ(owner->currentStateName(), "A");
    EXPECT_EQ(walker->calls, (std::vector<std::string>{"execute"}));
    auto& b = static_cast<FSM*>(owner->behaviour())->states[1];
    EXPECT_EQ(static_cast<SetStage*>(b.actions[0].get())->inits, 1);

    // An action ended from outside a tick (a callback) counts as finished at the next tick.
    auto* hold = static_cast<Hold*>(static_cast<FSM*>(owner->behaviour())->states[0].actions[0].get());
    hold->Finish();
    EXPECT_EQ(walker->calls.back(), "stop");
}

TEST_F(FSMTest, DisableStopsAndEnableStartsOver) {
    res.Write("Graphs/Walk.json", kWalkGraph);
    Walker* walker = nullptr;
    FSMOwner* owner = MakeOwner("Graphs/Walk", &walker);
    walker->go = true;
    // The first frame enters Idle, the second takes the transition, as go is already true.
    RunFrames(2);
    ASSERT_EQ(owner->currentStateName(), "Walk");
    owner->gameObject()->SetActive(false);
    EXPECT_FALSE(owner->isRunning());
    // Lowered before reactivation, so that Idle is not left at once and the check sees where the
    // graph starts.
    walker->go = false;
    owner->gameObject()->SetActive(true);
    EXPECT_EQ(owner->currentStateName(), "Idle");

    owner->enableAction = GraphOwner::EnableAction::DoNothing;
    owner->disableAction = GraphOwner::DisableAction::DoNothing;
    owner->gameObject()->SetActive(false);
    EXPECT_TRUE(owner->isRunning());
}

struct DamagedCase {
    const char* what;
    const char* json;
    const char* needle;  // in the one error line, with the file's name
};

TEST_F(FSMTest, DamagedGraphsLogOneLineAndNeverStart) {
    const DamagedCase cases[] = {
        {"unregistered task", R"({"$type": "FSM", "states": [{"name": "A", "actions": [{"$type": "Teleport"}]}]})",
         "unknown task type \"Teleport\""},
        {"unknown target", R"({"$type": "FSM", "states": [{"name": "A", "transitions": [{"to": "Nowhere"}]}]})",
         "no state named \"Nowhere\""},
        {"two states of one name", R"({"$type": "FSM", "states": [{"name": "A"}, {"name": "A"}]})",
         "two states named \"A\""},
        {"condition as action", R"({"$type": "FSM", "states": [{"name": "A", "actions": [{"$type": "IsGo"}]}]})",
         "\"IsGo\" is not an action"},
        {"unknown start", R"({"$type": "FSM", "startState": "Z", "states": [{"name": "A"}]})",
         "\"startState\": no state named \"Z\""},
        {"no states", R"({"$type": "FSM"})", "no states"},
        {"unbound variable", R"({"$type": "FSM", "states": [{"name": "A",
            "actions": [{"$type": "Wait", "waitTime": {"name": "nothing"}}]}]})",
         "no blackboard variable \"nothing\""},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset comes before Clear, so that whatever the previous case leaves or logs on its way
        // out does not count towards this one.
        Runtime::Reset();
        log.Clear();
        res.Write("Graphs/Bad.json", c.json);
        FSMOwner* owner = MakeOwner("Graphs/Bad");
        RunFrames(2);
        EXPECT_FALSE(owner->isRunning());
        // Exactly one over two frames: the fault is reported, and not repeated on each frame.
        EXPECT_EQ(log.ErrorCount(), 1u) << log.Text();
        EXPECT_TRUE(log.Contains(c.needle)) << log.Text();
        EXPECT_TRUE(log.Contains("Bad")) << log.Text();
    }
}

}  // namespace
}  // namespace engine::fsm_test
