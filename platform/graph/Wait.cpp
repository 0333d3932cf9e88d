/*
 * Ends with success at once for a zero or negative time, else when the elapsed time reaches it.
 */
#include "platform/graph/Wait.h"

namespace engine {

void Wait::Reflect(TypeBuilder<Wait>& t) {
    t.Base<ActionTask<>>();
    t.Field("waitTime", &Wait::waitTime);
}

void Wait::OnExecute() {
    if (waitTime.value() <= 0) EndAction(true);
}

void Wait::OnUpdate() {
    // The slack absorbs rounding: six frames of 1/60 s may sum to just under 0.1.
    if (elapsedTime() >= waitTime.value() - 1e-5) EndAction(true);
}

}  // namespace engine

ENGINE_REGISTER_TASK(engine::Wait)
