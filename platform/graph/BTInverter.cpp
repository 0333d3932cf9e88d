/*
 * Swaps the child's Success and Failure; Running passes through unchanged, so an unfinished child
 * is ticked again.
 */
#include "platform/graph/BTInverter.h"

namespace engine {

Status BTInverter::Tick(BehaviourTree& tree, double dt) {
    const Status s = child->Tick(tree, dt);
    if (s == Status::Success) return Status::Failure;
    if (s == Status::Failure) return Status::Success;
    return s;
}

}  // namespace engine

ENGINE_REGISTER_RECORD(engine::BTNode, engine::BTInverter)
