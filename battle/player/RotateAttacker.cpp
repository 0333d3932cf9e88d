/*
 * Passes contacts on as hits: a collider entering the trigger whose object carries a
 * BeAttackTrigger gets one BeAttack per entry, with this body as the attacker.
 */
#include "battle/player/RotateAttacker.h"

#include "bullets/BeAttackTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace game {

void RotateAttacker::Reflect(engine::TypeBuilder<RotateAttacker>& t) {
    t.Base<AttackerAndAttackable>();
}

void RotateAttacker::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    if (auto* receiver = other->gameObject()->GetComponent<BeAttackTrigger>()) receiver->BeAttack(this);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::RotateAttacker)
