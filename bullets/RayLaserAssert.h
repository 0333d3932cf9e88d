#pragma once

#include "bullets/LaserSupport.h"
#include "bullets/RayLaser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// The ray kind of an emitter: a beam that shoots out at a speed, stops at the nearest thing in its way and
// hits it at an interval, following its emitter's live values. Each shot makes a new RayLaser.
class RayLaserAssert : public LaserKind<RayLaser> {
public:
    float mLiveTime_ = 0;
    float mColliderLengthFixedValue_ = 1;
    float mColliderWidthFixedValue_ = 1;
    float mAttackEffectCheckTimer_ = 0;
    std::int32_t mAttackPercent_ = -1;
    engine::Ref<engine::Material> mMaterial_;
    std::int32_t mCornerVertics_ = 0;
    std::int32_t mCapVertics_ = 0;
    bool mIsRay = true;
    float mBaseSpeed_ = 15;
    float mTexUSpeed_ = 3;
    float mMaxLength_ = 10;
    float mStartWidth_ = 0;
    float mTimeStartToHold_ = 0;
    float mHoldWidth_ = 0;
    float mTimeHold_ = 0;
    float mEndWidth_ = 0;
    float mTimeHoldToEnd_ = 0;
    engine::Ref<engine::GameObject> mCollideEffectPrefabObject_;
    engine::Ref<engine::GameObject> mLaserParticleEffectPrefabObject_;
    bool mUseCustomRenderLayer_ = false;
    std::string mCustomRenderLayerName_;
    std::int32_t mSortingOrder_ = 0;

    std::string GetTypeString() const override { return "RayLaserAsset"; }
    std::shared_ptr<BulletBaseAsset> Clone() const override { return std::make_shared<RayLaserAssert>(*this); }
    void Clone(const BulletBaseAsset* otherData) override;
    engine::GameObject* GetBullet(AttackerAndAttackable* emitter, AttackerAndAttackable* creator,
                                  const engine::Vector3& worldPos, const engine::Vector3& localPos,
                                  engine::Transform* localNode, const engine::Vector3& normal,
                                  const engine::Quaternion& rotation, int layer, float scaleRatio) override;
    // An emitter reset keeps its wave count for rays.
    bool IsResetEmitCountWhenEmitterReset() const override { return false; }

    static void Reflect(engine::TypeBuilder<RayLaserAssert>& t);
};

}  // namespace game
