/*
 * Holds the settings for one kind of beam and acts as the factory for it. The fields are plain
 * values and references with defaults, so the copy constructor is enough to duplicate an asset,
 * and GetBullet reads them from the asset when a shot is made.
 */
#pragma once

#include "bullets/BulletEnumUtility.h"
#include "bullets/LaserSupport.h"
#include "bullets/NormalLaser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// The beam kind of an emitter: a straight, bouncing or rope-like beam fixed to its emitter. Each shot makes a
// new NormalLaser under the emitter.
class NormalLaserAsset : public LaserKind<NormalLaser> {
public:
    float mLiveTime_ = 0;
    bool mIsPenetration_ = true;
    bool mIsGenerateCollider_ = false;
    float mColliderLengthFixedValue_ = 1;
    float mColliderWidthFixedValue_ = 1;
    float mAttackEffectCheckTimer_ = 0;
    // An integer, negative by default. It is the one setting that copying from another asset does
    // not replace.
    std::int32_t mAttackPercent_ = -1;
    engine::Ref<engine::Material> mMaterial_;
    std::int32_t mCornerVertics_ = 0;
    std::int32_t mCapVertics_ = 0;
    float mMaxLength_ = 10;
    float mStartWidth_ = 0;
    float mTimeStartToHold_ = 0;
    float mHoldWidth_ = 0;
    float mTimeHold_ = 0;
    float mEndWidth_ = 0;
    float mTimeHoldToEnd_ = 0;
    engine::Ref<engine::GameObject> mCollideEffectPrefabObject_;
    bool mUseScreenReboundMode_ = false;
    BulletReboundSideType mScreenReboundSideType_ = BulletReboundSideType::eAll;
    std::int32_t mScreenReboundTime_ = 0;
    bool mIsFlexible_ = false;
    std::int32_t mFlexibleClipCount_ = 0;
    bool mFlexibleMovementLock_ = false;
    bool mFlexibleRotationLock_ = false;
    float mFlexibleMovementRate_ = 0;
    float mFlexibleRotationRate_ = 0;
    bool mUseCustomRenderLayer_ = false;
    std::string mCustomRenderLayerName_;
    std::int32_t mSortingOrder_ = 0;

    std::string GetTypeString() const override { return "NormalLaserAsset"; }
    // Makes a separate asset owned through the returned pointer. Unlike the overload below, it
    // copies the attack percentage too, because the new object has no earlier value to keep.
    std::shared_ptr<BulletBaseAsset> Clone() const override { return std::make_shared<NormalLaserAsset>(*this); }
    void Clone(const BulletBaseAsset* otherData) override;
    // The signature is shared by the bullet kinds; this one ignores localPos, normal and
    // scaleRatio, so changing them has no effect on the beam. The result is the scene object that
    // carries the new NormalLaser, not the component.
    engine::GameObject* GetBullet(AttackerAndAttackable* emitter, AttackerAndAttackable* creator,
                                  const engine::Vector3& worldPos, const engine::Vector3& localPos,
                                  engine::Transform* localNode, const engine::Vector3& normal,
                                  const engine::Quaternion& rotation, int layer, float scaleRatio) override;

    static void Reflect(engine::TypeBuilder<NormalLaserAsset>& t);
};

}  // namespace game
