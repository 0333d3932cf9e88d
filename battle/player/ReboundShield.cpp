/*
 * Runs the shield as a small state machine, with two separate answers to a bullet's touch.
 * SetState switches the collider, effects, sounds and ring, and a callback set in Awake closes the
 * shield when mPS_Extend_ reports that its particles stopped. DoBeAttackLogic turns the bullet
 * round and gives it the plane's attack, while OnTriggerEnter2D only plays the sound and the
 * bounce. Both act just on bullets flagged mEffectByReboundBullet_. Awake must run before the
 * first hold, because the hold grows the shield back to the scale read there.
 */
#include "battle/player/ReboundShield.h"

#include "bullets/NormalBullet.h"
#include "bullets/effects/ParticleSystemExtend.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sound/SoundManager.h"
#include "model/links/LinkObject.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

// The layer of the player's bullets: a turned bullet hits enemies.
constexpr int kPlayerBulletLayer = 11;

void PlayClip(const engine::Ref<engine::AudioClip>& clip) {
    if (!clip) return;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PlaySound(clip, true);
}

void ShowEffect(const engine::Ref<engine::ParticleSystem>& ps, bool show) {
    if (engine::ParticleSystem* p = ps.get()) p->gameObject()->SetActive(show);
}

// Gives null both for an attacker that is no bullet and for a bullet without the flag, so the
// caller needs a single test.
NormalBullet* ReboundBullet(AttackerAndAttackable* a) {
    auto* bullet = dynamic_cast<NormalBullet*>(a);
    return bullet && bullet->mEffectByReboundBullet_ ? bullet : nullptr;
}

}  // namespace

void ReboundShield::Reflect(engine::TypeBuilder<ReboundShield>& t) {
    t.Field("mShowBounceEffect_", &ReboundShield::mShowBounceEffect_);
    t.Field("mHoldPS_", &ReboundShield::mHoldPS_);
    t.Field("mExplodePS_", &ReboundShield::mExplodePS_);
    t.Field("mPS_Extend_", &ReboundShield::mPS_Extend_);
    t.Field("mSound_ShieldShow_", &ReboundShield::mSound_ShieldShow_);
    t.Field("mSound_ShieldTimeOut_", &ReboundShield::mSound_ShieldTimeOut_);
    t.Field("mSound_ReboundBullet_", &ReboundShield::mSound_ReboundBullet_);
    t.Field("mCircleBar_", &ReboundShield::mCircleBar_);
    t.Field("mCircleFill_", &ReboundShield::mCircleFill_);
}

void ReboundShield::Awake() {
    mCollider_ = gameObject()->GetComponent<engine::CircleCollider2D>();
    mCurTrans_ = transform();
    // Read before a hold can set the scale to zero; the hold's tween ends at this size.
    mRestScale_ = transform()->localScale();
    if (ParticleSystemExtend* extend = mPS_Extend_.get()) {
        // The callback captures a Ref and tests it before use, since it may run after the shield
        // is gone.
        engine::Ref<ReboundShield> self(this);
        extend->OnParticleSystemStoppedCallback = [self] {
            if (self) self->SetState(ReboundState::eClose);
        };
    }
}

// Changes only the alpha and keeps each sprite's colour. Without a bar it returns at once, so the
// fill is left as it is too.
void ReboundShield::SetRingAlpha(float bar, float fill) {
    engine::SpriteRenderer* b = mCircleBar_.get();
    if (!b) return;
    engine::Color c = b->color();
    c.a = bar;
    b->SetColor(c);
    if (engine::SpriteRenderer* f = mCircleFill_.get()) {
        engine::Color cf = f->color();
        cf.a = fill;
        f->SetColor(cf);
    }
}

void ReboundShield::SetState(ReboundState s) {
    mState_ = s;
    engine::CircleCollider2D* collider = mCollider_.get();
    switch (s) {
        case ReboundState::eClose:
            ShowEffect(mHoldPS_, false);
            ShowEffect(mExplodePS_, false);
            if (collider) collider->SetEnabled(false);
            break;
        case ReboundState::eHold: {
            if (collider) collider->SetEnabled(true);
            PlayClip(mSound_ShieldShow_);
            ShowEffect(mHoldPS_, true);
            ShowEffect(mExplodePS_, false);
            engine::Transform* t = transform();
            // A scale tween left from an earlier hold or bounce would go on writing to the same
            // transform as the new one.
            engine::Tweens::Kill(t);
            t->SetLocalScale(engine::Vector3::zero());
            engine::TransformTweens::Scale(t, mRestScale_, 0.3f).SetEase(engine::Ease::OutSine);
            SetRingAlpha(1, 0.8f);
            break;
        }
        // The collider is not touched here: after a hold it stays on through the burst, until
        // eClose turns it off.
        case ReboundState::eExplode:
            PlayClip(mSound_ShieldTimeOut_);
            ShowEffect(mHoldPS_, false);
            ShowEffect(mExplodePS_, true);
            if (engine::ParticleSystem* burst = mExplodePS_.get()) burst->Restart();
            SetRingAlpha(0.3f, 0.5f);
            break;
        // Only makes sure the collider is on; effects, ring and scale stay as the previous state
        // left them.
        case ReboundState::eHoldAlways:
            if (collider) collider->SetEnabled(true);
            break;
    }
}

// A tTime of 0 would divide by zero, so the ring is then left unchanged. With fTime 2 and tTime 8
// the angle is 2 / 8 × 360 = 90. The ratio is not clamped.
void ReboundShield::SetPercent(float fTime, float tTime) {
    engine::SpriteRenderer* fill = mCircleFill_.get();
    if (!fill || tTime == 0) return;
    if (const engine::Ref<engine::Material> m = fill->material()) m->SetFloat("_Angle", fTime / tTime * 360);
}

void ReboundShield::DoBeAttackLogic(AttackerAndAttackable* atkObj) {
    NormalBullet* bullet = ReboundBullet(atkObj);
    if (!bullet) return;
    // Touching the shield does not use the bullet up.
    bullet->mCollideTimer_ -= 1;
    GameManager* gm = LiveGameManager();
    engine::GameObject* plane = gm ? GameObjectOf(gm->mPlayer_.get()) : nullptr;
    // The new heading points away from the plane, or from the shield itself when there is no
    // plane. With the plane at (0, 0) and the bullet at (3, 4) it is (0.6, 0.8).
    const engine::Vector3 from = plane ? plane->transform()->position() : transform()->position();
    engine::Vector3 away = bullet->transform()->position() - from;
    away.z = 0;
    away = away.normalized();
    // A bullet at the plane's centre keeps its heading.
    if (away == engine::Vector3::zero()) away = bullet->mNormal_;
    bullet->mNormal_ = away;
    bullet->mTimer_ = 0;
    bullet->mEnableFollowMode_ = false;
    bullet->mUseLockPointByObject_ = false;
    bullet->mCurrentSpeed_ = kReboundSpeed;
    bullet->transform()->Rotate(engine::Vector3::forward(),
                                engine::Vector3::SignedAngle(engine::Vector3::up(), away, engine::Vector3::forward()));
    bullet->SetLayer(kPlayerBulletLayer);
    // From here the bullet carries the plane's attack value, or 0 when there is no plane or it has
    // no attacker component.
    auto* attacker = plane ? plane->GetComponent<AttackerAndAttackable>() : nullptr;
    bullet->SetAttackValue(attacker ? attacker->GetAttackValue() : 0);
    bullet->mHadRebound_ = true;
    bullet->mIsSpeedNeedChange_ = false;
}

void ReboundShield::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!mShowBounceEffect_ || !other) return;
    auto* bullet = NormalBullet::On(other->gameObject());
    if (!bullet || !bullet->mEffectByReboundBullet_) return;
    PlayClip(mSound_ReboundBullet_);
    engine::Transform* t = transform();
    // Stops a grow-in or bounce still running, so quick hits restart the bounce from 0.7 instead
    // of leaving several tweens on one scale.
    engine::Tweens::Kill(t);
    t->SetLocalScale(engine::Vector3::one() * 0.7f);
    engine::TransformTweens::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutBounce);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::ReboundShield)
