/*
 * Restarts its child after each finished run, whatever the answer, until the count is reached.
 */
#include "platform/graph/BTRepeater.h"

namespace engine {

void BTRepeater::Reflect(TypeBuilder<BTRepeater>& t) {
    t.Base<BTDecorator>();
    t.Field("repeatTimes", &BTRepeater::repeatTimes);
}

Status BTRepeater::Tick(BehaviourTree& tree, double dt) {
    const Status s = child->Tick(tree, dt);
    if (s == Status::Running) return s;
    ++done_;
    // With repeatTimes 3, the first two endings give Running and the third passes on the child's
    // answer.
    if (repeatTimes > 0 && done_ >= repeatTimes) {
        done_ = 0;
        return s;
    }
    child->Reset();
    return Status::Running;
}

}  // namespace engine

ENGINE_REGISTER_RECORD(engine::BTNode, engine::BTRepeater)
