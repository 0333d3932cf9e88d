/*
 * Turns a shot into a live bullet taken from the prototype's pool, and copies tuning from one
 * asset onto another. A shot clears the pooled object, places and scales it, lets the bullet read
 * this asset through InitBy, adds the attack data of the creator, and activates the object last.
 * The asset changes little while doing so: it remembers its pool and may correct its own scale.
 * The field names listed at the end tie the same values to the type registry.
 */
#include "bullets/NormalBulletAsset.h"

#include "bullets/BulletEmitterAsset.h"
#include "bullets/NormalBullet.h"

namespace game {

// Overwrites this asset in place, field by field, so a field added to the class has to be added
// here by hand if it should travel too. The overload without arguments needs no such care, since
// it uses the copy constructor.
void NormalBulletAsset::Clone(const BulletBaseAsset* otherData) {
    const auto* o = dynamic_cast<const NormalBulletAsset*>(otherData);
    // A null argument or an asset of another kind leaves this one untouched, because the cast
    // gives null for both.
    if (!o) return;
    // The death types, return rate, change-target flag, fixed-time return and ignore-parent flag stay ours.
    mPrototypeObject_ = o->mPrototypeObject_;
    mVaildCollideTime_ = o->mVaildCollideTime_;
    mStartSpeed_ = o->mStartSpeed_;
    mStartSpeedRandom_ = o->mStartSpeedRandom_;
    mEndSpeed_ = o->mEndSpeed_;
    mEndSpeedRandom_ = o->mEndSpeedRandom_;
    mAccSpeed_ = o->mAccSpeed_;
    mAccSpeedRandom_ = o->mAccSpeedRandom_;
    mAccTime_ = o->mAccTime_;
    mAccTimeRandom_ = o->mAccTimeRandom_;
    mLiveTime_ = o->mLiveTime_;
    mLiveTimeRandom_ = o->mLiveTimeRandom_;
    mScale_ = o->mScale_;
    mUsePoolDeadEffectPrefab_ = o->mUsePoolDeadEffectPrefab_;
    mDeadEffectPrefab_ = o->mDeadEffectPrefab_;
    // The list is copied, not the emitter assets it refers to, so both bullet assets name the same
    // emitters afterwards.
    mDeadCreateBulletEmitterAssetList_ = o->mDeadCreateBulletEmitterAssetList_;
    mDeadCreateBulletEmitterUsePassedAngle_ = o->mDeadCreateBulletEmitterUsePassedAngle_;
    mDeadCreateBulletEmitterPassedAngleOffsetValue_ = o->mDeadCreateBulletEmitterPassedAngleOffsetValue_;
    mDeadCreateBulletEmitterPassedAngleRandomValue_ = o->mDeadCreateBulletEmitterPassedAngleRandomValue_;
    mUseScreenReboundMode_ = o->mUseScreenReboundMode_;
    mScreenReboundSideType_ = o->mScreenReboundSideType_;
    mScreenReboundTime_ = o->mScreenReboundTime_;
    mScreenReboundReturnMode_ = o->mScreenReboundReturnMode_;
    mIgnoreOutScreenTimer_ = o->mIgnoreOutScreenTimer_;
    mScreenReboundDmgFactor2_ = o->mScreenReboundDmgFactor2_;
    mEnableFollowMode_ = o->mEnableFollowMode_;
    mFollowLayer_ = o->mFollowLayer_;
    mFollowDelayTime_ = o->mFollowDelayTime_;
    mFollowTime_ = o->mFollowTime_;
    mFollowChangeAngleRate_ = o->mFollowChangeAngleRate_;
    mEnableRotateMode_ = o->mEnableRotateMode_;
    mRotateSpeed_ = o->mRotateSpeed_;
    mRotateRadius_ = o->mRotateRadius_;
    mRotateDirection_ = o->mRotateDirection_;
    mEnableLockPointByObject_ = o->mEnableLockPointByObject_;
    mLockObjectLayerMask_ = o->mLockObjectLayerMask_;
    mBulletEffectVal_ = o->mBulletEffectVal_;
    mAttackPercent_ = o->mAttackPercent_;
    mAddToFatherTransform_ = o->mAddToFatherTransform_;
}

// Gives null when there is no prototype, no pool manager or no object from the pool. The local
// position and local node are accepted for the shared signature but play no part: placing uses the
// world position alone.
engine::GameObject* NormalBulletAsset::GetBullet(AttackerAndAttackable* emitter, AttackerAndAttackable* creator,
                                                 const engine::Vector3& worldPos, const engine::Vector3& /*localPos*/,
                                                 engine::Transform* /*localNode*/, const engine::Vector3& normal,
                                                 const engine::Quaternion& rotation, int layer, float scaleRatio) {
    if (!mPrototypeObject_) return nullptr;
    PoolManager* pool = PoolManager::GetInstance();
    if (!pool) return nullptr;
    engine::GameObject* go = pool->GetPoolObject(mPrototypeObject_, mPool_, true);
    if (!go) return nullptr;
    auto* bullet = NormalBullet::On(go);
    // A prototype without a bullet component is handed back just as the pool gave it: nothing
    // below, from placing to activation, is done to it.
    if (!bullet) return go;

    // Has to come before the writes below, since the object may carry values of an earlier flight
    // and a later reset could wipe the new ones.
    bullet->Reset();
    bullet->mScaleRatio_ = scaleRatio;
    // Only the direction of the given vector counts: (0, 3, 0) is stored as (0, 1, 0), so its
    // length cannot add to the speed.
    bullet->mNormal_ = normal.normalized();
    engine::Transform* t = go->transform();
    // The parent is set before the position, so the world position and rotation that follow hold
    // whatever the creator's own transform is. The local scale set further down is still
    // multiplied by the parent's.
    if (mAddToFatherTransform_ && creator) t->SetParent(creator->transform(), true);
    t->SetPositionAndRotation(worldPos, rotation);
    // A scale of (2, 2, 0) becomes (2, 2, 1) and stays so for later shots, which keeps a flat or
    // mirrored z away from the transform.
    if (mScale_.z <= 0) mScale_.z = 1;  // the asset itself is corrected
    // Any one of the bits 0x10, 0x20 and 0x40 makes the size ignore the shot's ratio. With a scale
    // of (1, 1, 1) and a ratio of 2, an effect value of 0x20 gives size 1 and a value of 0x08
    // gives size 2. The bullet has stored the ratio in both cases.
    if ((mBulletEffectVal_ & 0x70) != 0)
        t->SetLocalScale(mScale_);
    else
        t->SetLocalScale(mScale_ * scaleRatio);
    bullet->InitBy(creator ? creator->transform() : nullptr, *this);
    bullet->CopyAttackDataFrom(creator);
    bullet->CopyBufCreatorDataFrom(creator, true);
    // Written after InitBy, so the asset's value stands whatever InitBy left in that timer.
    bullet->SetIgnoreOutScreenTimer(mIgnoreOutScreenTimer_);
    go->SetLayer(layer);
    bullet->SetLayer(layer);
    // Emitter and creator are separate roles: the attack data above came from the creator, while
    // the emitter is just remembered here.
    bullet->mEmitter_ = emitter;
    // Comes last so that whatever runs on activation finds the bullet placed, filled and on its
    // layer.
    go->SetActive(true);
    return go;
}

// Lists every public data field; the pool handle is left out, being run-time state. The strings
// are the names the registry knows, odd spellings included, so renaming a member does not call for
// a new string, and changing a string changes the name under which its value is found.
void NormalBulletAsset::Reflect(engine::TypeBuilder<NormalBulletAsset>& t) {
    using A = NormalBulletAsset;
    t.Base<BulletBaseAsset>();
    t.Field("mPrototypeObject_", &A::mPrototypeObject_);
    t.Field("mVaildCollideTime_", &A::mVaildCollideTime_);
    t.Field("mStartSpeed_", &A::mStartSpeed_);
    t.Field("mStartSpeedRandom_", &A::mStartSpeedRandom_);
    t.Field("mEndSpeed_", &A::mEndSpeed_);
    t.Field("mEndSpeedRandom_", &A::mEndSpeedRandom_);
    t.Field("mAccSpeed_", &A::mAccSpeed_);
    t.Field("mAccSpeedRandom_", &A::mAccSpeedRandom_);
    t.Field("mAccTime_", &A::mAccTime_);
    t.Field("mAccTimeRandom_", &A::mAccTimeRandom_);
    t.Field("mLiveTime_", &A::mLiveTime_);
    t.Field("mLiveTimeRandom_", &A::mLiveTimeRandom_);
    t.Field("mScale_", &A::mScale_);
    t.Field("mCreateDeadEffectPrefabType_", &A::mCreateDeadEffectPrefabType_);
    t.Field("mUsePoolDeadEffectPrefab_", &A::mUsePoolDeadEffectPrefab_);
    t.Field("mDeadEffectPrefab_", &A::mDeadEffectPrefab_);
    t.Field("mDeadCreateBulletEmitterType_", &A::mDeadCreateBulletEmitterType_);
    t.Field("mDeadCreateBulletEmitterAssetList_", &A::mDeadCreateBulletEmitterAssetList_);
    t.Field("mDeadCreateBulletEmitterUsePassedAngle_", &A::mDeadCreateBulletEmitterUsePassedAngle_);
    t.Field("mDeadCreateBulletEmitterPassedAngleOffsetValue_", &A::mDeadCreateBulletEmitterPassedAngleOffsetValue_);
    t.Field("mDeadCreateBulletEmitterPassedAngleRandomValue_", &A::mDeadCreateBulletEmitterPassedAngleRandomValue_);
    t.Field("mUseScreenReboundMode_", &A::mUseScreenReboundMode_);
    t.Field("mScreenReboundSideType_", &A::mScreenReboundSideType_);
    t.Field("mScreenReboundTime_", &A::mScreenReboundTime_);
    t.Field("mScreenReboundReturnMode_", &A::mScreenReboundReturnMode_);
    t.Field("mScreenReboundRetrunRate_", &A::mScreenReboundRetrunRate_);
    t.Field("mIgnoreOutScreenTimer_", &A::mIgnoreOutScreenTimer_);
    t.Field("mScreenReboundDmgFactor2_", &A::mScreenReboundDmgFactor2_);
    t.Field("mEnableFollowMode_", &A::mEnableFollowMode_);
    t.Field("mFollowLayer_", &A::mFollowLayer_);
    t.Field("mFollowDelayTime_", &A::mFollowDelayTime_);
    t.Field("mFollowTime_", &A::mFollowTime_);
    t.Field("mFollowChangeAngleRate_", &A::mFollowChangeAngleRate_);
    t.Field("mChangeTargetWhenCollide_", &A::mChangeTargetWhenCollide_);
    t.Field("mEnableRotateMode_", &A::mEnableRotateMode_);
    t.Field("mRotateSpeed_", &A::mRotateSpeed_);
    t.Field("mRotateRadius_", &A::mRotateRadius_);
    t.Field("mRotateDirection_", &A::mRotateDirection_);
    t.Field("mEnableLockPointByObject_", &A::mEnableLockPointByObject_);
    t.Field("mLockObjectLayerMask_", &A::mLockObjectLayerMask_);
    t.Field("mBulletEffectVal_", &A::mBulletEffectVal_);
    t.Field("mFixedTimeReturn_", &A::mFixedTimeReturn_);
    t.Field("mFixedTime_", &A::mFixedTime_);
    t.Field("mAttackPercent_", &A::mAttackPercent_);
    t.Field("mIgnoreParentAttackPercent_", &A::mIgnoreParentAttackPercent_);
    t.Field("mAddToFatherTransform_", &A::mAddToFatherTransform_);
}

ENGINE_REGISTER_RECORD(BulletBaseAsset, NormalBulletAsset)

}  // namespace game
