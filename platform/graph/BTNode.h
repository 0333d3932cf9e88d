#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/graph/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BehaviourTree;

// A node of a behaviour tree: polymorphic records named by "$type" (BTSequencer, BTSelector,
// BTParallel, BTInverter, BTRepeater, BTAction, BTCondition).
class BTNode {
public:
    virtual ~BTNode() = default;

    // One tick of the node; Running keeps it for the next tick.
    virtual Status Tick(BehaviourTree& tree, double dt) = 0;
    // Interrupts what runs below and forgets progress.
    virtual void Reset() {}
    virtual void Pause() {}
    virtual void ForEachTask(const std::function<void(Task&)>& fn) = 0;
    // Logs (through the tree) and answers false when the node cannot run.
    virtual bool Validate(const BehaviourTree& tree, const std::string& where) const = 0;

    static void Reflect(TypeBuilder<BTNode>&) {}
};

// Stands in for a node of an unregistered type; the tree refuses to run.
class MissingBTNode final : public BTNode {
public:
    std::string missingType;
    Status Tick(BehaviourTree&, double) override { return Status::Failure; }
    void ForEachTask(const std::function<void(Task&)>&) override {}
    bool Validate(const BehaviourTree&, const std::string&) const override { return false; }
};

}  // namespace engine
