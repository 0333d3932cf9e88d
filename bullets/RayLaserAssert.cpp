/*
 * Turns a ray's settings into live beams and copies one set of settings over another. A shot goes
 * through GetBullet, which spawns a RayLaser from this record and then ties it to the emitter it
 * follows. Reflect pairs each setting with a name, and the registration at the end enters the type
 * under BulletBaseAsset.
 */
#include "bullets/RayLaserAssert.h"

#include "bullets/BulletEmitter.h"
#include "bullets/LaserSupport.h"
#include "bullets/RayLaser.h"

namespace game {

void RayLaserAssert::Clone(const BulletBaseAsset* otherData) {
    // Null or another kind of asset fails the cast and leaves this record as it was.
    const auto* o = dynamic_cast<const RayLaserAssert*>(otherData);
    if (!o) return;
    // The assignment below overwrites every field, so the two values that stay with this record
    // are saved first and put back after. With 50 here and 80 in the source, mAttackPercent_ ends
    // at 50.
    const std::int32_t keptPercent = mAttackPercent_;
    const engine::Ref<engine::GameObject> keptEffect = mLaserParticleEffectPrefabObject_;
    *this = *o;
    mAttackPercent_ = keptPercent;
    mLaserParticleEffectPrefabObject_ = keptEffect;
}

engine::GameObject* RayLaserAssert::GetBullet(AttackerAndAttackable* emitter, AttackerAndAttackable* creator,
                                              const engine::Vector3& worldPos, const engine::Vector3& /*localPos*/,
                                              engine::Transform* localNode, const engine::Vector3& /*normal*/,
                                              const engine::Quaternion& rotation, int layer, float /*scaleRatio*/) {
    RayLaser* laser = LaserSupport::Spawn<RayLaser>(*this, creator, worldPos, localNode, rotation, layer, "RayLaser");
    // Set after Spawn, which is given the creator but not the emitter. An emitter that is no
    // BulletEmitter, or null, leaves mEmitter null.
    laser->mEmitter = dynamic_cast<BulletEmitter*>(emitter);
    return laser->gameObject();
}

// The strings are separate from the member names, so renaming a member does not rename its entry.
void RayLaserAssert::Reflect(engine::TypeBuilder<RayLaserAssert>& t) {
    using A = RayLaserAssert;
    t.Base<BulletBaseAsset>();
    t.Field("mLiveTime_", &A::mLiveTime_);
    t.Field("mColliderLengthFixedValue_", &A::mColliderLengthFixedValue_);
    t.Field("mColliderWidthFixedValue_", &A::mColliderWidthFixedValue_);
    t.Field("mAttackEffectCheckTimer_", &A::mAttackEffectCheckTimer_);
    t.Field("mAttackPercent_", &A::mAttackPercent_);
    t.Field("mMaterial_", &A::mMaterial_);
    t.Field("mCornerVertics_", &A::mCornerVertics_);
    t.Field("mCapVertics_", &A::mCapVertics_);
    t.Field("mIsRay", &A::mIsRay);
    t.Field("mBaseSpeed_", &A::mBaseSpeed_);
    t.Field("mTexUSpeed_", &A::mTexUSpeed_);
    t.Field("mMaxLength_", &A::mMaxLength_);
    t.Field("mStartWidth_", &A::mStartWidth_);
    t.Field("mTimeStartToHold_", &A::mTimeStartToHold_);
    t.Field("mHoldWidth_", &A::mHoldWidth_);
    t.Field("mTimeHold_", &A::mTimeHold_);
    t.Field("mEndWidth_", &A::mEndWidth_);
    t.Field("mTimeHoldToEnd_", &A::mTimeHoldToEnd_);
    t.Field("mCollideEffectPrefabObject_", &A::mCollideEffectPrefabObject_);
    t.Field("mLaserParticleEffectPrefabObject_", &A::mLaserParticleEffectPrefabObject_);
    t.Field("mUseCustomRenderLayer_", &A::mUseCustomRenderLayer_);
    t.Field("mCustomRenderLayerName_", &A::mCustomRenderLayerName_);
    t.Field("mSortingOrder_", &A::mSortingOrder_);
}

ENGINE_REGISTER_RECORD(BulletBaseAsset, RayLaserAssert)

}  // namespace game
