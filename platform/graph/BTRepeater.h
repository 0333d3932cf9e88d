#pragma once

#include "platform/graph/BTDecorator.h"

namespace engine {

// Runs its child `repeatTimes` times (0 or less: for ever), starting at most one run per tick.
class BTRepeater final : public BTDecorator {
public:
    int repeatTimes = 0;

    Status Tick(BehaviourTree& tree, double dt) override;
    static void Reflect(TypeBuilder<BTRepeater>& t);

protected:
    void Rewind() override { done_ = 0; }

private:
    int done_ = 0;
};

}  // namespace engine
