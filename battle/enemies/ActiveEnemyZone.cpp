/*
 * Follows an entering collider through its BeAttackTrigger relay to the Enemy on the relay's
 * target, and wakes that enemy only if its type is eActiveZone; a missing link ends the search.
 */
#include "battle/enemies/ActiveEnemyZone.h"

#include "battle/enemies/Enemy.h"
#include "bullets/BeAttackTrigger.h"
#include "platform/physics/Collider2D.h"

namespace game {

void ActiveEnemyZone::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    const BeAttackTrigger* relay = other->GetComponent<BeAttackTrigger>();
    if (!relay || !relay->mTaget_) return;
    Enemy* enemy = relay->mTaget_->GetComponent<Enemy>();
    if (enemy && enemy->mEnemyActiveType_ == Enemy::EnemyActiveType::eActiveZone) enemy->ActiveEnemyByActiveZone(this);
}

ENGINE_REGISTER_TYPE(ActiveEnemyZone)

}  // namespace game
