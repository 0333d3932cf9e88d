#pragma once

#include "platform/graph/BTDecorator.h"

namespace engine {

// Success for failure and the other way round.
class BTInverter final : public BTDecorator {
public:
    Status Tick(BehaviourTree& tree, double dt) override;
    static void Reflect(TypeBuilder<BTInverter>& t) { t.Base<BTDecorator>(); }
};

}  // namespace engine
