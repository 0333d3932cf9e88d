/*
 * Runs children in order with Success as the deciding answer, resuming at current_.
 */
#include "platform/graph/BTSelector.h"

namespace engine {

Status BTSelector::Tick(BehaviourTree& tree, double dt) {
    return TickInOrder(tree, dt, Status::Success, current_);
}

}  // namespace engine

ENGINE_REGISTER_RECORD(engine::BTNode, engine::BTSelector)
