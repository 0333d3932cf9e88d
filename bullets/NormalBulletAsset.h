/*
 * Declares the record that describes one kind of plain bullet together with the factory call that
 * spends it. The two Clone overloads work in opposite directions: one returns a new asset equal to
 * this one, the other pulls chosen values from another asset into this one. GetBullet uses the
 * fields at each shot, so a changed value shows from the next shot on.
 */
#pragma once

#include "bullets/BulletBaseAsset.h"
#include "bullets/BulletEnumUtility.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BulletEmitterAsset;

// One kind of plain bullet, and the factory that turns a shot into a live pooled NormalBullet. Every value of
// a bullet's flight, life, hits, rebound, homing, orbit and death lives here; the bullet copies them (spreads
// applied) at spawn.
class NormalBulletAsset : public BulletBaseAsset {
public:
    engine::Ref<engine::GameObject> mPrototypeObject_;
    std::int32_t mVaildCollideTime_ = 1;
    float mStartSpeed_ = 0;
    float mStartSpeedRandom_ = 0;
    float mEndSpeed_ = 0;
    float mEndSpeedRandom_ = 0;
    float mAccSpeed_ = 0;
    float mAccSpeedRandom_ = 0;
    float mAccTime_ = 0;
    float mAccTimeRandom_ = 0;
    float mLiveTime_ = 0;
    float mLiveTimeRandom_ = 0;
    // GetBullet multiplies this by the shot's ratio unless the effect value forbids it, and
    // replaces a z of zero or less by 1.
    engine::Vector3 mScale_;
    BulletDeadTriggerType mCreateDeadEffectPrefabType_ = BulletDeadTriggerType::eAll;
    bool mUsePoolDeadEffectPrefab_ = true;
    engine::Ref<engine::GameObject> mDeadEffectPrefab_;
    BulletDeadTriggerType mDeadCreateBulletEmitterType_ = BulletDeadTriggerType::eAll;
    std::vector<engine::Ref<BulletEmitterAsset>> mDeadCreateBulletEmitterAssetList_;
    bool mDeadCreateBulletEmitterUsePassedAngle_ = false;
    float mDeadCreateBulletEmitterPassedAngleOffsetValue_ = 0;
    float mDeadCreateBulletEmitterPassedAngleRandomValue_ = 0;
    bool mUseScreenReboundMode_ = false;
    std::int32_t mScreenReboundSideType_ = 0;
    std::int32_t mScreenReboundTime_ = 0;
    bool mScreenReboundReturnMode_ = false;
    float mScreenReboundRetrunRate_ = 1;
    float mIgnoreOutScreenTimer_ = 0;
    // An addition to the fixed base of 0.67, not the whole factor; mScreenReboundDmgFactor() gives
    // the sum.
    float mScreenReboundDmgFactor2_ = 0;
    bool mEnableFollowMode_ = false;
    std::int32_t mFollowLayer_ = 0;
    float mFollowDelayTime_ = 0;
    float mFollowTime_ = 0;
    float mFollowChangeAngleRate_ = 0;
    bool mChangeTargetWhenCollide_ = false;
    bool mEnableRotateMode_ = false;
    float mRotateSpeed_ = 0;
    float mRotateRadius_ = 0;
    RotateDirection mRotateDirection_ = RotateDirection::eACW;
    bool mEnableLockPointByObject_ = false;
    std::int32_t mLockObjectLayerMask_ = 9;
    // A set of bits. GetBullet tests 0x70, which switches off scaling by the shot's ratio.
    std::int32_t mBulletEffectVal_ = 0;
    bool mFixedTimeReturn_ = false;
    float mFixedTime_ = 0.2f;
    std::int32_t mAttackPercent_ = 0;
    bool mIgnoreParentAttackPercent_ = false;
    // Makes the bullet a child of its creator, so it is carried along when the creator moves. A
    // shot without a creator ignores it.
    bool mAddToFatherTransform_ = false;

    std::string GetTypeString() const override { return "NormalBulletAsset"; }
    // Copies all members, the private pool handle included, so the new asset starts out with the
    // same prototype and pool.
    std::shared_ptr<BulletBaseAsset> Clone() const override { return std::make_shared<NormalBulletAsset>(*this); }
    void Clone(const BulletBaseAsset* otherData) override;
    engine::GameObject* GetBullet(AttackerAndAttackable* emitter, AttackerAndAttackable* creator,
                                  const engine::Vector3& worldPos, const engine::Vector3& localPos,
                                  engine::Transform* localNode, const engine::Vector3& normal,
                                  const engine::Quaternion& rotation, int layer, float scaleRatio) override;

    // Replaces the addition and does not pile up: two calls with 0.1 give a factor of 0.77, not
    // 0.87.
    void SetAdditionScreenReboundDmgFactor(float v) { mScreenReboundDmgFactor2_ = v; }
    // With no addition the factor is 0.67; an addition of 0.33 brings it to 1.
    float mScreenReboundDmgFactor() const { return 0.67f + mScreenReboundDmgFactor2_; }
    // Inspector hooks; nothing at run time.
    int ShowLayerSelect(int, const std::string&) const { return 0; }
    int ShowLayers(int, const std::string&) const { return 0; }
    void RefreshLayerNames() const {}

    static void Reflect(engine::TypeBuilder<NormalBulletAsset>& t);

private:
    // The pool of `mPrototypeObject_`, remembered between shots.
    PoolHandle mPool_;
};

}  // namespace game
