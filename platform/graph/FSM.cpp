/*
 * Runs one state at a time, driven by the graph's start, update, pause and stop hooks. Enter
 * starts a state's actions and Exit stops them; OnGraphUpdate advances the actions and then tests
 * the transitions. The fields current_ and next_ hold the position, with current_ at -1 while no
 * state is active. Task code can call TriggerState in the middle of an update, so OnGraphUpdate
 * compares current_ with the index it began with. Validate has to pass first, because later code
 * uses indexes and casts unchecked.
 */
#include "platform/graph/FSM.h"

#include "platform/engine/EnumNames.h"
#include "platform/engine/Log.h"
#include "platform/graph/ActionTaskBase.h"
#include "platform/graph/ConditionTaskBase.h"

#include <set>

namespace engine {

ENGINE_REGISTER_ENUM_NAMES(FSMState::ActionsMode, {{"Sequence", FSMState::ActionsMode::Sequence},
                                                   {"Parallel", FSMState::ActionsMode::Parallel}});

namespace {
// Deeper than this, states entered from inside an entry are taken to loop.
constexpr int kMaxNestedEntries = 16;
}  // namespace

void FSMState::Reflect(TypeBuilder<FSMState>& t) {
    t.Field("name", &FSMState::name);
    t.Field("actions", &FSMState::actions);
    t.Field("actionsMode", &FSMState::actionsMode);
    t.Field("transitions", &FSMState::transitions);
}

void FSM::Reflect(TypeBuilder<FSM>& t) {
    t.Base<Graph>();
    t.Field("states", &FSM::states);
    t.Field("startState", &FSM::startState);
}

bool FSM::Validate() {
    if (states.empty()) {
        Problem("\"states\": no states");
        return false;
    }
    // Names must be unique because IndexOf returns the first match, which would leave a second
    // state of that name unreachable.
    std::set<std::string, std::less<>> names;
    for (const FSMState& s : states)
        if (!names.insert(s.name).second) {
            Problem(fmt::format("\"states\": two states named \"{}\"", s.name));
            return false;
        }
    if (!startState.empty() && !names.count(startState)) {
        Problem(fmt::format("\"startState\": no state named \"{}\"", startState));
        return false;
    }
    for (const FSMState& s : states) {
        for (std::size_t i = 0; i < s.actions.size(); ++i)
            if (!CheckTask(s.actions[i], true, fmt::format("state \"{}\" action {}", s.name, i))) return false;
        for (std::size_t i = 0; i < s.transitions.size(); ++i) {
            const FSMTransition& tr = s.transitions[i];
            // OnGraphUpdate hands IndexOf(tr.to) to Enter unchecked, so an unknown target would
            // index `states` with -1.
            if (!names.count(tr.to)) {
                Problem(fmt::format("state \"{}\" transition {}: \"to\": no state named \"{}\"", s.name, i, tr.to));
                return false;
            }
            if (tr.condition && !CheckTask(tr.condition, false, fmt::format("state \"{}\" transition {}", s.name, i)))
                return false;
        }
    }
    return true;
}

void FSM::ForEachTask(const std::function<void(Task&)>& fn) {
    for (FSMState& s : states) {
        for (auto& a : s.actions)
            if (a) fn(*a);
        for (auto& tr : s.transitions)
            if (tr.condition) fn(*tr.condition);
    }
}

std::string FSM::currentStateName() const {
    return current_ >= 0 ? states[static_cast<std::size_t>(current_)].name : std::string();
}

int FSM::IndexOf(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

ActionTaskBase* FSM::Action(const FSMState& s, std::size_t i) const {
    // CheckTask has confirmed that the slot holds an action, which is what makes this unchecked
    // cast valid.
    return static_cast<ActionTaskBase*>(s.actions[i].get());
}

ConditionTaskBase* FSM::Condition(const FSMTransition& t) const {
    return static_cast<ConditionTaskBase*>(t.condition.get());
}

bool FSM::TriggerState(std::string_view stateName) {
    const int index = IndexOf(stateName);
    if (index < 0) {
        Log::Errorf("FSM {}: no state named \"{}\"", name(), stateName);
        return false;
    }
    // An unknown name is logged even while the machine is stopped; a known one is refused here
    // without a log.
    if (!isRunning()) return false;
    Exit();
    Enter(index);
    return true;
}

void FSM::OnGraphStarted() {
    Enter(startState.empty() ? 0 : IndexOf(startState));
}

void FSM::Enter(int index) {
    // Entries nest when an action started by Enter triggers another state. Calls that find
    // entering_ at 0 to 15 proceed and one that finds 16 is refused. Exit has already run by then,
    // so current_ is -1 and updates do nothing until a state is triggered or the graph restarts.
    if (entering_ >= kMaxNestedEntries) {
        Log::Errorf("FSM {}: states enter each other without end at \"{}\"; stopped there", name(),
                    states[static_cast<std::size_t>(index)].name);
        return;
    }
    ++entering_;
    current_ = index;
    next_ = 0;
    FSMState& s = states[static_cast<std::size_t>(index)];
    if (s.actionsMode == FSMState::ActionsMode::Parallel) {
        // The current_ test ends the loop once an action moves the machine to another state, so
        // the remaining actions of the old one are not started.
        for (std::size_t i = 0; i < s.actions.size() && current_ == index; ++i) {
            Action(s, i)->Reset();
            Action(s, i)->Execute();
        }
    } else {
        RunSequence();
    }
    --entering_;
}

void FSM::RunSequence() {
    const int index = current_;
    FSMState& s = states[static_cast<std::size_t>(index)];
    // Actions that end at once are followed by the next in the same call: if 0 and 1 finish and 2
    // keeps running, next_ rests at 2.
    while (current_ == index && next_ < s.actions.size()) {
        ActionTaskBase* a = Action(s, next_);
        a->Reset();
        if (a->Execute() == Status::Running) return;
        ++next_;
    }
}

void FSM::Exit() {
    if (current_ < 0) return;
    FSMState& s = states[static_cast<std::size_t>(current_)];
    // Cleared before the actions stop, so an Exit reached from inside one of those Stop calls
    // returns at once.
    current_ = -1;
    for (std::size_t i = 0; i < s.actions.size(); ++i) Action(s, i)->Stop();
}

// A state without actions counts as finished in both modes: next_ is 0 of 0, or no action is found
// running.
bool FSM::ActionsFinished() const {
    const FSMState& s = states[static_cast<std::size_t>(current_)];
    if (s.actionsMode == FSMState::ActionsMode::Sequence) return next_ >= s.actions.size();
    for (std::size_t i = 0; i < s.actions.size(); ++i)
        if (Action(s, i)->isRunning()) return false;
    return true;
}

void FSM::OnGraphUpdate() {
    if (current_ < 0) return;
    const int index = current_;
    FSMState& s = states[static_cast<std::size_t>(index)];
    if (s.actionsMode == FSMState::ActionsMode::Parallel) {
        for (std::size_t i = 0; i < s.actions.size() && current_ == index; ++i)
            if (Action(s, i)->isRunning()) Action(s, i)->Update(tickDelta());
    } else if (next_ < s.actions.size()) {
        ActionTaskBase* a = Action(s, next_);
        // An action ended by a callback since the last tick counts as finished here.
        if (!a->isRunning() || a->Update(tickDelta()) != Status::Running) {
            // Enter has already set next_ for the new state; advancing it here would skip one of
            // that state's actions.
            if (current_ != index) return;
            ++next_;
            // The following action starts in this tick instead of waiting for the next.
            RunSequence();
        }
    }
    if (current_ != index) return;  // an action changed the state itself
    for (const FSMTransition& tr : s.transitions) {
        // A condition can leave a state whose actions still run; without one the transition waits
        // for them.
        const bool fire = tr.condition ? Condition(tr)->Check() : ActionsFinished();
        // Check runs task code that may itself switch state, after which these transitions belong
        // to a state already left.
        if (current_ != index) return;
        if (!fire) continue;
        // Comes before Enter so that events sent by the target's first actions can outlast the
        // clean-up at the end of Graph::Tick.
        MarkEventsSeen();
        Exit();
        Enter(IndexOf(tr.to));
        // At most one transition fires per update; the target's own transitions wait for the next
        // tick.
        return;
    }
}

void FSM::OnGraphStopped() {
    Exit();
}

void FSM::OnGraphPaused() {
    if (current_ < 0) return;
    FSMState& s = states[static_cast<std::size_t>(current_)];
    for (std::size_t i = 0; i < s.actions.size(); ++i) Action(s, i)->Pause();
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::FSM)
