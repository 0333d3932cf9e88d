/*
 * Shared behaviour of nodes with several children: resets, pauses, task visits and checks go to
 * the children in order, and TickInOrder supplies a resumable run that a subclass steers with its
 * decisive status and its own index.
 */
#include "platform/graph/BTComposite.h"

#include "platform/graph/BehaviourTree.h"

#include <fmt/format.h>

namespace engine {

void BTComposite::Reflect(TypeBuilder<BTComposite>& t) {
    t.Field("children", &BTComposite::children);
}

Status BTComposite::TickInOrder(BehaviourTree& tree, double dt, Status decisive, std::size_t& current) {
    // `current` outlives the call: with Failure decisive, children answering Success then Running
    // leave it at 1, so the next tick resumes there without repeating child 0.
    while (current < children.size()) {
        const Status s = children[current]->Tick(tree, dt);
        if (s == Status::Running) return s;
        if (s == decisive) {
            current = 0;
            return s;
        }
        ++current;
    }
    current = 0;
    // Without children the loop is skipped, so decisive Failure gives Success and decisive Success
    // gives Failure.
    return decisive == Status::Success ? Status::Failure : Status::Success;
}

void BTComposite::Reset() {
    for (auto& c : children) c->Reset();
    Rewind();
}

void BTComposite::Pause() {
    for (auto& c : children) c->Pause();
}

void BTComposite::ForEachTask(const std::function<void(Task&)>& fn) {
    for (auto& c : children) c->ForEachTask(fn);
}

bool BTComposite::Validate(const BehaviourTree& tree, const std::string& where) const {
    for (std::size_t i = 0; i < children.size(); ++i)
        if (!tree.CheckChild(children[i], fmt::format("{}.children[{}]", where, i))) return false;
    return true;
}

}  // namespace engine
