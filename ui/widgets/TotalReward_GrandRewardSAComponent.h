#pragma once

#include "ui_holders/TotalReward_GrandRewardSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// A grand-reward cell of the cumulative-reward window.
class TotalReward_GrandRewardSAComponent : public TotalReward_GrandRewardSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<TotalReward_GrandRewardSAComponent>&) {}
};

}  // namespace game
