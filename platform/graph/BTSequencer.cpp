/*
 * Runs children in order with Failure as the deciding answer, resuming at current_.
 */
#include "platform/graph/BTSequencer.h"

namespace engine {

Status BTSequencer::Tick(BehaviourTree& tree, double dt) {
    return TickInOrder(tree, dt, Status::Failure, current_);
}

}  // namespace engine

ENGINE_REGISTER_RECORD(engine::BTNode, engine::BTSequencer)
