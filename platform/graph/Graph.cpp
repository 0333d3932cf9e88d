/*
 * Drives a graph's life cycle and calls the subclass's hooks. Awake stores the verdict of
 * Validate, Start binds the tasks and sets the flags, Tick runs one update, and Stop ends the run.
 * Events wait in events_; HasEvent reads them without removing them, and Tick drops the seen ones
 * after the update.
 */
#include "platform/graph/Graph.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/graph/ActionTaskBase.h"
#include "platform/graph/ConditionTaskBase.h"
#include "platform/graph/Task.h"

#include <algorithm>

namespace engine {

void Graph::Reflect(TypeBuilder<Graph>& t) {
    t.Base<DataAsset>();
    t.Field("blackboard", &Graph::blackboard);
}

void Graph::Awake() {
    valid_ = Validate();
}

void Graph::Problem(std::string_view what) const {
    auto path = Resources::PathOf(this);
    Log::Errorf("Graph {}: {}", path ? *path : name(), what);
}

bool Graph::CheckTask(const std::shared_ptr<Task>& task, bool wantAction, std::string_view where) const {
    if (!task) {
        Problem(fmt::format("{}: no task", where));
        return false;
    }
    if (dynamic_cast<MissingTask*>(task.get())) return false;  // its reader logged it
    const bool isAction = dynamic_cast<ActionTaskBase*>(task.get()) != nullptr;
    const bool isCondition = dynamic_cast<ConditionTaskBase*>(task.get()) != nullptr;
    if (wantAction ? isAction : isCondition) return true;
    Problem(fmt::format("{}: \"{}\" is not {}", where, task->typeName(), wantAction ? "an action" : "a condition"));
    return false;
}

void Graph::SendEvent(std::string_view name) {
    if (name.empty()) return;
    events_.emplace_back(name);
}

bool Graph::HasEvent(std::string_view name) const {
    return std::find(events_.begin(), events_.end(), name) != events_.end();
}

bool Graph::Start(GraphOwner* owner, GameObject* ownerObject, Blackboard* bb) {
    // Subclasses may follow task and node pointers unchecked in ForEachTask, so an invalid graph
    // must not get that far.
    if (!valid_) return false;
    if (running_) Stop();
    owner_ = owner;
    bb_ = bb;
    bool bound = true;
    // Bind stands before && so that a failure does not keep the remaining tasks from being bound.
    ForEachTask([&](Task& task) { bound = task.Bind(*this, ownerObject, bb) && bound; });
    if (!bound) return false;
    // Set before OnGraphStarted, because actions started there may need a running graph, as
    // FSM::TriggerState does.
    running_ = true;
    paused_ = false;
    finished_ = false;
    elapsed_ = 0;
    OnGraphStarted();
    return true;
}

void Graph::Tick(double dt) {
    // ticking_ makes a Tick called from inside an update return at once.
    if (!running_ || paused_ || ticking_) return;
    elapsed_ += dt;
    tickDelta_ = dt;
    seenMarked_ = false;
    {
        ScopedFlag ticking(ticking_);
        OnGraphUpdate();
    }
    // An event lives for the one tick that sees it.
    const std::size_t seen = seenMarked_ ? std::min(seenEvents_, events_.size()) : events_.size();
    // With seenEvents_ at 2 and three events queued, the last survives into the next tick; min
    // covers a Stop during the update that emptied the list.
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(seen));
}

void Graph::Stop() {
    if (!running_) return;
    // Cleared first, so a Stop called from within OnGraphStopped does nothing.
    running_ = false;
    paused_ = false;
    OnGraphStopped();
    events_.clear();
}

void Graph::Pause() {
    if (!running_ || paused_) return;
    paused_ = true;
    OnGraphPaused();
}

void Graph::Resume() {
    paused_ = false;
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Graph)
