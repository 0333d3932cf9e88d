#pragma once

#include "platform/graph/BTNode.h"

namespace engine {

// Runs an action task: executed when reached, updated while running. A run that ended between ticks (a tween's
// completion) is answered at the next tick, not started again.
class BTAction final : public BTNode {
public:
    std::shared_ptr<Task> action;

    Status Tick(BehaviourTree& tree, double dt) override;
    void Reset() override;
    void Pause() override;
    void ForEachTask(const std::function<void(Task&)>& fn) override;
    bool Validate(const BehaviourTree& tree, const std::string& where) const override;
    static void Reflect(TypeBuilder<BTAction>& t) { t.Field("action", &BTAction::action); }

private:
    bool running_ = false;  // the last tick answered Running
};

}  // namespace engine
