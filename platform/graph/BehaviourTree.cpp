/*
 * Connects the node tree to the graph's life cycle: validation and task visits descend from the
 * root, and each graph update ticks it once.
 */
#include "platform/graph/BehaviourTree.h"

#include <fmt/format.h>

namespace engine {

void BehaviourTree::Reflect(TypeBuilder<BehaviourTree>& t) {
    t.Base<Graph>();
    t.Field("root", &BehaviourTree::root);
}

bool BehaviourTree::CheckChild(const std::shared_ptr<BTNode>& node, const std::string& where) const {
    if (!node) {
        Problem(fmt::format("{}: no node", where));
        return false;
    }
    // Nodes with children call CheckChild again from Validate, so the check walks down the tree
    // and the path grows, as in "root".children[1].
    return node->Validate(*this, where);  // a missing kind was logged by its reader
}

bool BehaviourTree::Validate() {
    return CheckChild(root, "\"root\"");
}

void BehaviourTree::ForEachTask(const std::function<void(Task&)>& fn) {
    root->ForEachTask(fn);
}

void BehaviourTree::OnGraphStarted() {
    // Clears progress left in the nodes, so that a run does not resume halfway.
    root->Reset();
    rootStatus_ = Status::Resting;
}

void BehaviourTree::OnGraphUpdate() {
    rootStatus_ = root->Tick(*this, tickDelta());
    if (rootStatus_ != Status::Running) Finish();
}

void BehaviourTree::OnGraphStopped() {
    root->Reset();
}

void BehaviourTree::OnGraphPaused() {
    root->Pause();
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::BehaviourTree)
