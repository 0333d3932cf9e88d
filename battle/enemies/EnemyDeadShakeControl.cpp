/*
 * Registers the shake settings by name so that a template can set them; Enemy::DoDeadLogic reads
 * them when the enemy dies.
 */
#include "battle/enemies/EnemyDeadShakeControl.h"

namespace game {

void EnemyDeadShakeControl::Reflect(engine::TypeBuilder<EnemyDeadShakeControl>& t) {
    using F = EnemyDeadShakeControl;
    t.Field("mDuration_", &F::mDuration_);
    t.Field("mShakePositionOffset_", &F::mShakePositionOffset_);
    t.Field("mShakeRotationStrength_", &F::mShakeRotationStrength_);
}

ENGINE_REGISTER_TYPE(EnemyDeadShakeControl)

}  // namespace game
