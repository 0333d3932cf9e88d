#pragma once

#include "platform/engine/Component.h"
#include "platform/graph/ActionTaskBase.h"
#include "platform/graph/TaskAgent.h"

#include <typeindex>

namespace engine {

// An action typed on its agent: `agent()` is the owner's component of type T (or the owner's
// object for GameObject), null when the owner has none.
template <class T = Component>
class ActionTask : public ActionTaskBase {
public:
    T* agent() const { return static_cast<T*>(agentObject()); }
    std::type_index agentType() const override { return typeid(T); }

    static void Reflect(TypeBuilder<ActionTask>& t) { t.template Base<ActionTaskBase>(); }

protected:
    Object* FindAgent(GameObject* ownerObject) const override { return FindTaskAgent<T>(ownerObject); }
};

}  // namespace engine
