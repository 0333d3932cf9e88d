#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Sits on the collider of everything that can be hit and names the object that takes the hit.
class BeAttackTrigger : public engine::Behaviour {
public:
    BeAttackTrigger() { SkipFrameCalls(); }

    engine::Ref<AttackerAndAttackable> mTaget_;
    // Body contacts through AttackTrigger are ignored for this collider (bullets still hit it).
    bool mIgnoreTriggerEffect_ = false;

    virtual void BeAttack(AttackerAndAttackable* data) {
        if (AttackerAndAttackable* target = mTaget_.get()) target->DoBeAttackLogic(data);
    }
    bool IsIgnoreTriggerEffect() const { return mIgnoreTriggerEffect_; }

    static void Reflect(engine::TypeBuilder<BeAttackTrigger>& t) {
        t.Field("mTaget_", &BeAttackTrigger::mTaget_);
        t.Field("mIgnoreTriggerEffect_", &BeAttackTrigger::mIgnoreTriggerEffect_);
    }
};

// The same relay on bullets that other bullets can hit. Bullets and lasers hit through it; a body's contact
// trigger does not (a bullet flying into a ramming enemy would otherwise be used up before it hits the body).
class BeAttackTriggerBullet : public BeAttackTrigger {
public:
    BeAttackTriggerBullet() { mIgnoreTriggerEffect_ = true; }
    void BeAttack(AttackerAndAttackable* data) override { BeAttackTrigger::BeAttack(data); }
    static void Reflect(engine::TypeBuilder<BeAttackTriggerBullet>& t) { t.Base<BeAttackTrigger>(); }
};

}  // namespace game
