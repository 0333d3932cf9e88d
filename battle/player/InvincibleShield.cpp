/*
 * Runs a shield from its steady glow to its burst and back into the pool. `Awake` shows the glow
 * and ties the end of the particle system to the pool; `SetInvincibleTime` starts the countdown
 * that ends in `SheildExplode`. Meanwhile, bullets entering the trigger are pooled.
 */
#include "battle/player/InvincibleShield.h"

#include "battle/BattleServices.h"
#include "bullets/NormalBullet.h"
#include "bullets/effects/ParticleSystemExtend.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

// Switches the particle system's whole object; an unset reference is skipped.
void Show(const engine::Ref<engine::ParticleSystem>& ps, bool show) {
    if (engine::ParticleSystem* p = ps.get()) p->gameObject()->SetActive(show);
}

}  // namespace

void InvincibleShield::Reflect(engine::TypeBuilder<InvincibleShield>& t) {
    t.Field("mHoldPS_", &InvincibleShield::mHoldPS_);
    t.Field("mExplodePS_", &InvincibleShield::mExplodePS_);
    t.Field("mPS_Extend_", &InvincibleShield::mPS_Extend_);
    t.Handler("SheildExplode", &InvincibleShield::SheildExplode);
    t.Handler("SheildEnlargeIn", &InvincibleShield::SheildEnlargeIn);
}

void InvincibleShield::Awake() {
    Show(mHoldPS_, true);
    Show(mExplodePS_, false);
    if (ParticleSystemExtend* extend = mPS_Extend_.get()) {
        // The callback holds a reference, not a raw pointer, because it runs long after `Awake`
        // returns.
        engine::Ref<engine::GameObject> self(gameObject());
        extend->OnParticleSystemStoppedCallback = [self] { BattleServices::StoreInPool(self.get()); };
    }
}

void InvincibleShield::SheildExplode() {
    Show(mHoldPS_, false);
    Show(mExplodePS_, true);
}

void InvincibleShield::SheildEnlargeIn() {
    engine::Transform* t = transform();
    // Must be read before the scale is zeroed, or the tween would grow from zero to zero.
    const engine::Vector3 scale = t->localScale();
    t->SetLocalScale(engine::Vector3::zero());
    engine::TransformTweens::Scale(t, scale, 0.3f).SetEase(engine::Ease::OutSine);
}

void InvincibleShield::SetInvincibleTime(float time) {
    StartCoroutine(WaitToExplode(time));
}

engine::Routine InvincibleShield::WaitToExplode(float time) {
    // A time of 3 waits 2.5; a time of 0.4 waits the full 0.4, since subtracting would go
    // negative.
    co_await engine::WaitForSeconds(time > 0.5f ? time - 0.5f : time);
    SheildExplode();
}

void InvincibleShield::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    // Enemy fire that reaches the shield is gone.
    if (NormalBullet* bullet = NormalBullet::On(other->gameObject())) BattleServices::StoreInPool(bullet->gameObject());
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::InvincibleShield)
