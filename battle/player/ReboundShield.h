#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/ITriggerHandler2D.h"

namespace engine {
class AudioClip;
class CircleCollider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ParticleSystemExtend;

// The rebound shield around the fighter: while it holds, enemy bullets marked for rebound that touch it turn
// back as the plane's bullets; the plane drives its hold, burst and recharge (`SetState`, `SetPercent`).
class ReboundShield : public AttackerAndAttackable, public engine::ITriggerHandler2D {
public:
    enum class ReboundState { eClose = 0, eHold = 1, eExplode = 2, eHoldAlways = 3 };

    // The speed a turned bullet leaves at.
    static constexpr float kReboundSpeed = 3;

    bool mShowBounceEffect_ = true;
    engine::Ref<engine::ParticleSystem> mHoldPS_;
    engine::Ref<engine::ParticleSystem> mExplodePS_;
    engine::Ref<engine::CircleCollider2D> mCollider_;
    engine::Ref<ParticleSystemExtend> mPS_Extend_;
    engine::Ref<engine::AudioClip> mSound_ShieldShow_;
    engine::Ref<engine::AudioClip> mSound_ShieldTimeOut_;
    engine::Ref<engine::AudioClip> mSound_ReboundBullet_;
    engine::Ref<engine::SpriteRenderer> mCircleBar_;
    engine::Ref<engine::SpriteRenderer> mCircleFill_;
    engine::Ref<engine::Transform> mCurTrans_;

    void SetState(ReboundState s);
    ReboundState State() const { return mState_; }
    // The timer ring: "_Angle" = fTime / tTime × 360 on the fill's material.
    void SetPercent(float fTime, float tTime);
    // A bullet's hit reached the shield.
    void DoBeAttackLogic(AttackerAndAttackable* atkObj) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<ReboundShield>& t);

protected:
    void Awake() override;

private:
    void SetRingAlpha(float bar, float fill);

    ReboundState mState_ = ReboundState::eClose;
    engine::Vector3 mRestScale_ = engine::Vector3::one();
};

}  // namespace game
