#pragma once

#include "platform/graph/BTNode.h"

namespace engine {

// Success while its condition task holds, failure otherwise.
class BTCondition final : public BTNode {
public:
    std::shared_ptr<Task> condition;

    Status Tick(BehaviourTree& tree, double dt) override;
    void ForEachTask(const std::function<void(Task&)>& fn) override;
    bool Validate(const BehaviourTree& tree, const std::string& where) const override;
    static void Reflect(TypeBuilder<BTCondition>& t) { t.Field("condition", &BTCondition::condition); }
};

}  // namespace engine
