/*
 * Turns the stored settings of a beam into a live NormalLaser and describes those settings to the
 * type registry. GetBullet hands the whole asset to the shared spawn helper and then links the new
 * beam to its emitter. Copying from another asset takes over everything except the attack
 * percentage.
 */
#include "bullets/NormalLaserAsset.h"

#include "bullets/LaserSupport.h"
#include "bullets/NormalLaser.h"

namespace game {

// Leaves this asset unchanged when the argument is null or of another kind, since the cast then
// yields null. Otherwise the percentage here survives: with 30 here and 80 in the source, all
// other settings come from the source and 30 stays.
void NormalLaserAsset::Clone(const BulletBaseAsset* otherData) {
    const auto* o = dynamic_cast<const NormalLaserAsset*>(otherData);
    if (!o) return;
    // Must be read before the assignment below, which overwrites every field at once.
    const std::int32_t keptPercent = mAttackPercent_;
    *this = *o;
    mAttackPercent_ = keptPercent;
}

engine::GameObject* NormalLaserAsset::GetBullet(AttackerAndAttackable* emitter, AttackerAndAttackable* creator,
                                                const engine::Vector3& worldPos, const engine::Vector3& /*localPos*/,
                                                engine::Transform* localNode, const engine::Vector3& /*normal*/,
                                                const engine::Quaternion& rotation, int layer, float /*scaleRatio*/) {
    NormalLaser* laser =
        LaserSupport::Spawn<NormalLaser>(*this, creator, worldPos, localNode, rotation, layer, "NormalLaser");
    // The spawn helper receives the creator but not the emitter, so the link is made here, before
    // the caller gets the object.
    laser->mEmitter_ = emitter;
    return laser->gameObject();
}

// Each setting declared in the asset class has a line here. A new one needs its own line to be
// known to the registry, and changing a string changes the name it is registered under.
void NormalLaserAsset::Reflect(engine::TypeBuilder<NormalLaserAsset>& t) {
    using A = NormalLaserAsset;
    // Names BulletBaseAsset as the base, although the class derives from it through the LaserKind
    // template.
    t.Base<BulletBaseAsset>();
    t.Field("mLiveTime_", &A::mLiveTime_);
    t.Field("mIsPenetration_", &A::mIsPenetration_);
    t.Field("mIsGenerateCollider_", &A::mIsGenerateCollider_);
    t.Field("mColliderLengthFixedValue_", &A::mColliderLengthFixedValue_);
    t.Field("mColliderWidthFixedValue_", &A::mColliderWidthFixedValue_);
    t.Field("mAttackEffectCheckTimer_", &A::mAttackEffectCheckTimer_);
    t.Field("mAttackPercent_", &A::mAttackPercent_);
    t.Field("mMaterial_", &A::mMaterial_);
    t.Field("mCornerVertics_", &A::mCornerVertics_);
    t.Field("mCapVertics_", &A::mCapVertics_);
    t.Field("mMaxLength_", &A::mMaxLength_);
    t.Field("mStartWidth_", &A::mStartWidth_);
    t.Field("mTimeStartToHold_", &A::mTimeStartToHold_);
    t.Field("mHoldWidth_", &A::mHoldWidth_);
    t.Field("mTimeHold_", &A::mTimeHold_);
    t.Field("mEndWidth_", &A::mEndWidth_);
    t.Field("mTimeHoldToEnd_", &A::mTimeHoldToEnd_);
    t.Field("mCollideEffectPrefabObject_", &A::mCollideEffectPrefabObject_);
    t.Field("mUseScreenReboundMode_", &A::mUseScreenReboundMode_);
    t.Field("mScreenReboundSideType_", &A::mScreenReboundSideType_);
    t.Field("mScreenReboundTime_", &A::mScreenReboundTime_);
    t.Field("mIsFlexible_", &A::mIsFlexible_);
    t.Field("mFlexibleClipCount_", &A::mFlexibleClipCount_);
    t.Field("mFlexibleMovementLock_", &A::mFlexibleMovementLock_);
    t.Field("mFlexibleRotationLock_", &A::mFlexibleRotationLock_);
    t.Field("mFlexibleMovementRate_", &A::mFlexibleMovementRate_);
    t.Field("mFlexibleRotationRate_", &A::mFlexibleRotationRate_);
    t.Field("mUseCustomRenderLayer_", &A::mUseCustomRenderLayer_);
    t.Field("mCustomRenderLayerName_", &A::mCustomRenderLayerName_);
    t.Field("mSortingOrder_", &A::mSortingOrder_);
}

ENGINE_REGISTER_RECORD(BulletBaseAsset, NormalLaserAsset)

}  // namespace game
