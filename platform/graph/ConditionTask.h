/*
 * Gives a condition a typed agent: FindAgent looks it up for T, and agent() hands it out as that
 * type.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/graph/ConditionTaskBase.h"
#include "platform/graph/TaskAgent.h"

#include <typeindex>

namespace engine {

// A condition typed on its agent, as ActionTask<T>.
template <class T = Component>
class ConditionTask : public ConditionTaskBase {
public:
    // No run-time check: the stored agent must be a T, the type FindAgent searches for.
    T* agent() const { return static_cast<T*>(agentObject()); }
    std::type_index agentType() const override { return typeid(T); }

    static void Reflect(TypeBuilder<ConditionTask>& t) { t.template Base<ConditionTaskBase>(); }

protected:
    Object* FindAgent(GameObject* ownerObject) const override { return FindTaskAgent<T>(ownerObject); }
};

}  // namespace engine
