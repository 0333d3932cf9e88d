/*
 * Advances unfinished children side by side, keeping their answers in results_ across ticks until
 * the policy settles the outcome.
 */
#include "platform/graph/BTParallel.h"

#include "platform/engine/EnumNames.h"

namespace engine {

ENGINE_REGISTER_ENUM_NAMES(BTParallel::Policy, {{"FirstFailure", BTParallel::Policy::FirstFailure},
                                                {"FirstSuccess", BTParallel::Policy::FirstSuccess}});

void BTParallel::Reflect(TypeBuilder<BTParallel>& t) {
    t.Base<BTComposite>();
    t.Field("policy", &BTParallel::policy);
}

Status BTParallel::Tick(BehaviourTree& tree, double dt) {
    // Fills with Running after a clear and keeps stored answers otherwise: with Success, Running
    // stored, only child 1 is ticked.
    results_.resize(children.size(), Status::Running);
    const Status decisive = policy == Policy::FirstFailure ? Status::Failure : Status::Success;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (results_[i] != Status::Running) continue;
        results_[i] = children[i]->Tick(tree, dt);
        if (results_[i] == decisive) {
            // Interrupts the children still running and, through Rewind, empties results_ for the
            // next run.
            Reset();
            return decisive;
        }
    }
    for (Status s : results_)
        if (s == Status::Running) return Status::Running;
    results_.clear();
    return decisive == Status::Failure ? Status::Success : Status::Failure;
}

}  // namespace engine

ENGINE_REGISTER_RECORD(engine::BTNode, engine::BTParallel)
