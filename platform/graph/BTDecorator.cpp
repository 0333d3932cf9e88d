/*
 * Forwards resetting, pausing, task visits and validation to the single child; ticking is left to
 * the subclass.
 */
#include "platform/graph/BTDecorator.h"

#include "platform/graph/BehaviourTree.h"

namespace engine {

void BTDecorator::Reflect(TypeBuilder<BTDecorator>& t) {
    t.Field("child", &BTDecorator::child);
}

void BTDecorator::Reset() {
    // No null check here: Validate refuses a tree with an empty child slot.
    child->Reset();
    Rewind();
}

void BTDecorator::Pause() {
    child->Pause();
}

void BTDecorator::ForEachTask(const std::function<void(Task&)>& fn) {
    child->ForEachTask(fn);
}

bool BTDecorator::Validate(const BehaviourTree& tree, const std::string& where) const {
    return tree.CheckChild(child, where + ".child");
}

}  // namespace engine
