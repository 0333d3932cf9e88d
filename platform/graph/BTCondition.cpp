/*
 * Answers a tick straight from the condition task, with no Running state and no progress to reset.
 */
#include "platform/graph/BTCondition.h"

#include "platform/graph/BehaviourTree.h"
#include "platform/graph/ConditionTaskBase.h"

namespace engine {

Status BTCondition::Tick(BehaviourTree&, double) {
    // The unchecked cast relies on Validate, which rejects an empty slot and a task that is not a
    // condition.
    return static_cast<ConditionTaskBase*>(condition.get())->Check() ? Status::Success : Status::Failure;
}

void BTCondition::ForEachTask(const std::function<void(Task&)>& fn) {
    fn(*condition);
}

bool BTCondition::Validate(const BehaviourTree& tree, const std::string& where) const {
    return tree.CheckNodeTask(condition, false, where + ".condition");
}

}  // namespace engine

ENGINE_REGISTER_RECORD(engine::BTNode, engine::BTCondition)
