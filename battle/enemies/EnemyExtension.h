#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace game {

// Adjustments a wave applies to its enemies as it starts.
class EnemyExtension {
public:
    // On the first normal stage every listed enemy is easier to hit: the first circle collider of each (itself
    // or a child) gets twice its radius.
    static void AdjustEnemyProperty(const std::vector<engine::Ref<AttackerAndAttackable>>& enemies);
};

}  // namespace game
