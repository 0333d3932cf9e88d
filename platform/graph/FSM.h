#pragma once

#include "platform/graph/Graph.h"
#include "platform/graph/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class ActionTaskBase;
class ConditionTaskBase;

// One way out of a state: to the state named `to` when `condition` holds, or, without a
// condition, once the state's actions have all finished.
struct FSMTransition {
    std::string to;
    std::shared_ptr<Task> condition;

    static void Reflect(TypeBuilder<FSMTransition>& t) {
        t.Field("to", &FSMTransition::to);
        t.Field("condition", &FSMTransition::condition);
    }
};

struct FSMState {
    enum class ActionsMode { Sequence = 0, Parallel = 1 };

    std::string name;
    std::vector<std::shared_ptr<Task>> actions;
    ActionsMode actionsMode = ActionsMode::Sequence;
    std::vector<FSMTransition> transitions;

    static void Reflect(TypeBuilder<FSMState>& t);
};

// A state machine. Entering a state executes its actions (one after another, or all at once);
// each tick updates the running ones, then checks the transitions in order: the first that
// holds leaves the state (stopping what still runs) and enters its target at once.
class FSM : public Graph {
public:
    std::vector<FSMState> states;
    // Empty: the first state.
    std::string startState;

    // The current state's name; empty when not running.
    std::string currentStateName() const;
    // Leaves the current state for the named one; false (logged) when there is none.
    bool TriggerState(std::string_view stateName);

    static void Reflect(TypeBuilder<FSM>& t);

protected:
    bool Validate() override;
    void ForEachTask(const std::function<void(Task&)>& fn) override;
    void OnGraphStarted() override;
    void OnGraphUpdate() override;
    void OnGraphStopped() override;
    void OnGraphPaused() override;

private:
    int IndexOf(std::string_view stateName) const;
    void Enter(int index);
    void Exit();
    // Executes sequence actions from `next_` until one keeps running.
    void RunSequence();
    bool ActionsFinished() const;
    ActionTaskBase* Action(const FSMState& s, std::size_t i) const;
    ConditionTaskBase* Condition(const FSMTransition& t) const;

    int current_ = -1;
    std::size_t next_ = 0;  // sequence mode: the action running or to run
    int entering_ = 0;      // guards against transitions that loop within one tick
};

}  // namespace engine
