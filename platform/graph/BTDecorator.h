/*
 * Base for nodes that alter one child's answer or repeat it, with Tick left to the subclass.
 */
#pragma once

#include "platform/graph/BTNode.h"

namespace engine {

// A node wrapping one child.
class BTDecorator : public BTNode {
public:
    std::shared_ptr<BTNode> child;

    void Reset() override;
    void Pause() override;
    void ForEachTask(const std::function<void(Task&)>& fn) override;
    bool Validate(const BehaviourTree& tree, const std::string& where) const override;

    static void Reflect(TypeBuilder<BTDecorator>& t);

protected:
    // Called by Reset after the child's own reset; a subclass that keeps progress clears it here.
    virtual void Rewind() {}
};

}  // namespace engine
