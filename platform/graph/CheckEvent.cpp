/*
 * Asks the task's graph whether the named event is queued; without a graph the answer is false.
 */
#include "platform/graph/CheckEvent.h"

#include "platform/graph/Graph.h"

namespace engine {

void CheckEvent::Reflect(TypeBuilder<CheckEvent>& t) {
    t.Base<ConditionTask<>>();
    t.Field("eventName", &CheckEvent::eventName);
}

bool CheckEvent::OnCheck() {
    return graph() && graph()->HasEvent(eventName.value());
}

}  // namespace engine

ENGINE_REGISTER_TASK(engine::CheckEvent)
