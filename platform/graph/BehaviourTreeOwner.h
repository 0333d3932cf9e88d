/*
 * Narrows the general graph owner to behaviour trees.
 */
#pragma once

#include "platform/graph/BehaviourTree.h"
#include "platform/graph/GraphOwner.h"

namespace engine {

// Runs a behaviour tree.
class BehaviourTreeOwner : public GraphOwner {
public:
    // The cast has no check of its own; it relies on Accepts refusing other kinds of graph.
    BehaviourTree* tree() const { return static_cast<BehaviourTree*>(behaviour()); }

    static void Reflect(TypeBuilder<BehaviourTreeOwner>& t) { t.Base<GraphOwner>(); }

protected:
    bool Accepts(const Graph& g) const override { return dynamic_cast<const BehaviourTree*>(&g) != nullptr; }
};

}  // namespace engine
