#pragma once

#include "platform/graph/BTNode.h"

namespace engine {

// A node with ordered children.
class BTComposite : public BTNode {
public:
    std::vector<std::shared_ptr<BTNode>> children;

    void Reset() override;
    void Pause() override;
    void ForEachTask(const std::function<void(Task&)>& fn) override;
    bool Validate(const BehaviourTree& tree, const std::string& where) const override;

    static void Reflect(TypeBuilder<BTComposite>& t);

protected:
    // Forgets the composite's own progress (children are reset by Reset).
    virtual void Rewind() {}
    // Ticks children from `current` on until one answers `decisive` (answered) or keeps running;
    // when all answer otherwise, the opposite of `decisive`.
    Status TickInOrder(BehaviourTree& tree, double dt, Status decisive, std::size_t& current);
};

}  // namespace engine
