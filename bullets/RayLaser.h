#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/LaserWidth.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <vector>

namespace game {

class BulletEmitter;
class RayLaserAssert;

// A beam that shoots out from its emitter, stops at the nearest thing in its way (a circle cast each frame;
// it has no collider of its own) and hits that target at an interval. Its values follow the emitter live.
class RayLaser : public AttackerAndAttackable {
public:
    using LaserWidthMode = game::LaserWidthMode;

    // A target's trigger and the game time it was last hit.
    struct HitEntry {
        engine::Ref<BeAttackTrigger> trigger;
        const BeAttackTrigger* key = nullptr;
        double time = 0;
    };
    // A hit target, its trigger and the death subscription that takes it off the books.
    struct TargetEntry {
        const AttackerAndAttackable* key = nullptr;
        engine::Ref<BeAttackTrigger> trigger;
        engine::Subscription onDead;
    };

    float mLiveTime_ = 0;
    engine::Ref<engine::Material> mMaterial_;
    float mStartWidth_ = 0;
    float mTimeStartToHold_ = 0;
    float mHoldWidth_ = 0;
    float mTimeHold_ = 0;
    float mEndWidth_ = 0;
    float mTimeHoldToEnd_ = 0;
    float mMaxLength_ = 10;
    float mColliderLengthFixedValue_ = 1;
    float mColliderWidthFixedValue_ = 1;
    float mAttackEffectCheckTimer_ = 0;
    std::int32_t mCornerVertics_ = 0;
    std::int32_t mCapVertics_ = 0;
    float mAttackPercent_ = -1;
    engine::Ref<engine::LineRenderer> mLineRendererCom_;
    float mLiveTimer_ = 0;
    float mWidthTimer_ = 0;
    LaserWidthMode mLasetWidthMode_ = LaserWidthMode::eStart;
    engine::Ref<engine::GameObject> mColliderEffectPrefab_;
    engine::Ref<engine::GameObject> mParticleEffectPrefab_;
    bool mIsRayEffect = true;
    float mLaserSpeed = 15;
    float mLaserLength = 0;
    float mLaserUSpeed = 3;
    std::vector<engine::Ref<BeAttackTrigger>> mTempUseAttackableList_;
    std::vector<HitEntry> mCheckingAttackAbleDic_;
    std::int32_t mRaycastLayerCollisionMask_ = 0;
    engine::Ref<BulletEmitter> mEmitter;
    engine::Ref<engine::GameObject> mParticleEffect_;
    engine::Vector3 ParticleEffectOriginScale;
    double mLastAttackTime_ = 0;
    std::vector<TargetEntry> mAttackTriggerDict;
    bool IsPaused = false;
    engine::Ref<engine::Material> mRenderMaterial;
    float mAtkSpeedFactor = 1;

    AttackerAndAttackable* GetRootAttacker() override;
    AttackerAndAttackable* GetAttackFamily() override;
    float GetAttackValue() override;
    float GetAttackChangeValue() override;
    float GetCritChanceValue() override;
    float GetCritAttackChangeValue() override;
    float GetOneKillChanceValue() override;
    float GetLowHpOneKillChanceValue() override;
    float GetAttackedDropCoinChangeValue() override;

    void Reset();
    void InitBy(const RayLaserAssert& asset);
    float LaserMoveSpeed();
    float LaserUSpeed();
    float ColRadius() const;
    float AttackCheckInterval() const { return mAttackEffectCheckTimer_ * mAtkSpeedFactor; }
    engine::Material* LineMaterial();
    void CheckEmitterAttr();
    void OnGameObjectDeadReleaseFunc(engine::GameObject* target);
    void Pause();
    void Resume();
    BulletEmitter* Emitter() const { return mEmitter.get(); }
    void FirstUpdate() {}
    void DoCheckAttackableLogic(float deltaTime);

    // Whether `trigger` was hit and waits for its interval.
    bool IsWaiting(const BeAttackTrigger* trigger) const;

    static void Reflect(engine::TypeBuilder<RayLaser>& t);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    AttackerAndAttackable* LiveEmitter() const;
    void CastAndHit(engine::Transform*& tipTarget);
    void Remember(BeAttackTrigger* trigger, double time);
};

}  // namespace game
