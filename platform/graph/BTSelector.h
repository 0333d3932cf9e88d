#pragma once

#include "platform/graph/BTComposite.h"

namespace engine {

// Ticks its children in order until one succeeds (success) or all fail (failure).
class BTSelector final : public BTComposite {
public:
    Status Tick(BehaviourTree& tree, double dt) override;
    static void Reflect(TypeBuilder<BTSelector>& t) { t.Base<BTComposite>(); }

protected:
    void Rewind() override { current_ = 0; }

private:
    std::size_t current_ = 0;
};

}  // namespace engine
