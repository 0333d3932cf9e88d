#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/ITriggerHandler2D.h"

#include <functional>

namespace game {

class BeAttackTrigger;

// On the collider of an attacking body (a ramming enemy, a field of the player): names the attacker and hits
// what it touches once at contact and then once per interval while the contact lasts.
class AttackTrigger : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    using ContactCallback = std::function<void(engine::Collider2D* other)>;

    engine::Ref<AttackerAndAttackable> mTarget_;
    float mTriggerIntervalTime_ = 1;
    float mTriggerIntervalTimer_ = 0;
    ContactCallback mOnTriggerEnter_;
    ContactCallback mOnTriggerStay_;
    ContactCallback mOnTriggerExit_;

    // The contact handling, given the other collider and the relay on it (null when it has none).
    void ContactStart(engine::Collider2D* other, BeAttackTrigger* relay);
    void ContactStay(engine::Collider2D* other, BeAttackTrigger* relay);
    void ContactEnd(engine::Collider2D* other, BeAttackTrigger* relay);

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<AttackTrigger>& t) {
        t.Field("mTarget_", &AttackTrigger::mTarget_);
        t.Field("mTriggerIntervalTime_", &AttackTrigger::mTriggerIntervalTime_);
    }

protected:
    void Update() override;

private:
    // Steps 2..4 of a contact: false when there was nothing to hit.
    bool HitThrough(BeAttackTrigger* relay);
};

}  // namespace game
