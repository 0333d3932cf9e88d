#pragma once

#include "platform/graph/BTComposite.h"

namespace engine {

// Ticks every unfinished child each tick. FirstFailure: fails as soon as one fails and succeeds
// when all have succeeded; FirstSuccess the other way round. Ending interrupts the others.
class BTParallel final : public BTComposite {
public:
    enum class Policy { FirstFailure = 0, FirstSuccess = 1 };
    Policy policy = Policy::FirstFailure;

    Status Tick(BehaviourTree& tree, double dt) override;
    static void Reflect(TypeBuilder<BTParallel>& t);

protected:
    void Rewind() override { results_.clear(); }

private:
    std::vector<Status> results_;
};

}  // namespace engine
