#include "bullets/BulletResistProperty.h"

#include "bullets/NormalBullet.h"

namespace game {

void BulletResistProperty::DoResistLogic(NormalBullet* nb, AttackerAndAttackable* target) {
    if (!nb || !target) return;
    nb->SetLiveTime(nb->GetLiveTime() - target->GetAttackValue() / 60.0f);
    // An unlimited bullet (lifetime 0) dies at its first such hit, as the data expects.
    if (nb->GetLiveTime() <= 0)
        nb->SetDead(true, BulletDeadTriggerType::eCollision);
    else
        nb->SetCollideTimer(nb->GetCollideTimer() - 1);
}

ENGINE_REGISTER_TYPE(BulletResistProperty)

}  // namespace game
