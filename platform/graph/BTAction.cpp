/*
 * Maps an action task's run onto behaviour tree ticks, using `running_` to tell a fresh start from
 * a continued run.
 */
#include "platform/graph/BTAction.h"

#include "platform/graph/ActionTaskBase.h"
#include "platform/graph/BehaviourTree.h"

namespace engine {

Status BTAction::Tick(BehaviourTree&, double dt) {
    auto* a = static_cast<ActionTaskBase*>(action.get());
    Status s;
    if (running_) {
        s = a->isRunning() ? a->Update(dt) : a->status();
    } else {
        // Clears any earlier result before starting.
        a->Reset();
        s = a->Execute();
    }
    running_ = s == Status::Running;
    // `s` already holds the result, so the action can forget it here.
    if (!running_) a->Reset();
    return s;
}

void BTAction::Reset() {
    running_ = false;
    // Stop does nothing unless the action is running, so resetting an idle node calls no hook.
    static_cast<ActionTaskBase*>(action.get())->Stop();
}

void BTAction::Pause() {
    static_cast<ActionTaskBase*>(action.get())->Pause();
}

void BTAction::ForEachTask(const std::function<void(Task&)>& fn) {
    fn(*action);
}

bool BTAction::Validate(const BehaviourTree& tree, const std::string& where) const {
    return tree.CheckNodeTask(action, true, where + ".action");
}

}  // namespace engine

ENGINE_REGISTER_RECORD(engine::BTNode, engine::BTAction)
