/*
 * Declares a beam that is a scene component in its own right: it can attack, and the physics
 * engine tells it about contacts. Contacts come in through the trigger interface and are forwarded
 * to the class's own trigger methods, while time-based work comes in through Update. Both sides
 * share the list of targets already hit and the pair of fields that record a shortened beam.
 * NormalLaserAsset creates the beam and sets its emitter afterwards.
 */
#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEnumUtility.h"
#include "bullets/LaserWidth.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/ITriggerHandler2D.h"

#include <cstdint>
#include <vector>

namespace game {

class NormalLaserAsset;

// A beam fixed to its emitter: straight and cut by the first thing in its way, bouncing off the screen edges,
// or a rope trailing the emitter. It grows to its hold width, hits each target it touches once per interval
// and narrows and destroys itself when its lifetime is over.
class NormalLaser : public AttackerAndAttackable, public engine::ITriggerHandler2D {
public:
    using LaserWidthMode = game::LaserWidthMode;

    // A target that was hit and the seconds since.
    struct WaitingTarget {
        engine::Ref<BeAttackTrigger> trigger;
        // Plain address for matching an entry by identity, as IsWaiting takes the same pointer
        // type. It does not keep the target alive, so use it for comparison and go through the
        // reference to reach the object.
        const BeAttackTrigger* key = nullptr;
        float seconds = 0;
    };

    // The defaults from here to mFlexibleClipCount_ equal those of the fields with the same names
    // in NormalLaserAsset. Change both sides together to keep them equal.
    bool mIsGenerateCollider_ = false;
    float mLiveTime_ = 0;
    engine::Ref<engine::Material> mMaterial_;
    float mStartWidth_ = 0;
    float mTimeStartToHold_ = 0;
    float mHoldWidth_ = 0;
    float mTimeHold_ = 0;
    float mEndWidth_ = 0;
    float mTimeHoldToEnd_ = 0;
    bool mIsPenetration_ = true;
    float mMaxLength_ = 10;
    float mColliderLengthFixedValue_ = 1;
    float mColliderWidthFixedValue_ = 1;
    float mAttackEffectCheckTimer_ = 0;
    std::int32_t mCornerVertics_ = 0;
    std::int32_t mCapVertics_ = 0;
    // The asset stores this as a 32-bit integer and the beam as a float; -1 is the default in
    // both.
    float mAttackPercent_ = -1;
    bool mIsFlexible_ = false;
    float mFlexibleMovementRate_ = 0;
    float mFlexibleRotationRate_ = 0;
    std::int32_t mFlexibleClipCount_ = 0;
    std::vector<engine::Ref<engine::Transform>> mFlexibleMainTransforms_;
    std::vector<engine::Ref<engine::Transform>> mFlexibleChildTransforms_;
    engine::Ref<engine::EdgeCollider2D> mCollider2D_;
    std::vector<engine::Vector2> mColliderPoints_;
    std::vector<engine::Vector2> mColliderPoints2_;
    engine::Ref<engine::LineRenderer> mLineRendererCom_;
    engine::Ref<engine::BoxCollider2D> mColliderCom_;
    float mLiveTimer_ = 0;
    float mWidthTimer_ = 0;
    LaserWidthMode mLasetWidthMode_ = LaserWidthMode::eStart;
    // Says whether mCollideChangeLaserLength_ counts. A separate flag is needed because 0 is
    // itself a possible cut length. With mMaxLength_ 10 and a cut of 4, CurrentLength gives 4;
    // once the flag is cleared it gives 10 again, whatever the cut field still holds.
    bool mHadCollideChangeLaserLength_ = false;
    float mCollideChangeLaserLength_ = 0;
    bool mFlexibleMovementLock_ = false;
    bool mFlexibleRotationLock_ = false;
    engine::Ref<engine::GameObject> mFlexibleColliderObject_;
    engine::Ref<engine::GameObject> mColliderEffectPrefab_;
    std::vector<engine::Ref<BeAttackTrigger>> mTempUseAttackableList_;
    // A plain list, so looking up a target means a scan, and the container itself does not prevent
    // two entries for one target.
    std::vector<WaitingTarget> mCheckingAttackAbleDic_;
    bool mUseScreenReboundMode_ = false;
    BulletReboundSideType mScreenReboundSideType_ = BulletReboundSideType::eAll;
    std::int32_t mScreenReboundTime_ = 0;
    std::int32_t mRaycastLayerCollisionMask_ = 0;
    std::vector<engine::Ref<engine::GameObject>> mLaserSegmentObjectList_;
    std::vector<engine::Ref<engine::LineRenderer>> mLaserSegmentLineRenderList_;
    // NormalLaserAsset::GetBullet assigns this after the spawn has returned, so code that runs
    // during the spawn cannot rely on it.
    engine::Ref<AttackerAndAttackable> mEmitter_;
    bool mFirstPositionSet_ = false;
    engine::Quaternion mTempUseQuaterinon_ = engine::Quaternion::identity();

    AttackerAndAttackable* GetRootAttacker() override;
    AttackerAndAttackable* GetAttackFamily() override;
    float GetAttackValue() override;

    void Reset();
    void InitBy(const NormalLaserAsset& asset);
    void FirstUpdate();
    void DoCheckAttackableLogic(float deltaTime);
    void Pause();
    void Resume();
    engine::Routine DelaySetQuaterinon();
    // Empty, so the start of a contact has no effect of its own; only the stay and exit callbacks
    // can act on one.
    void TriggerEnter2D(engine::Collider2D* /*collision*/) {}
    void TriggerStay2D(engine::Collider2D* collision);
    void TriggerExit2D(engine::Collider2D* collision);

    // Whether `trigger` was hit and waits for its interval.
    bool IsWaiting(const BeAttackTrigger* trigger) const;
    // The beam's current length: cut or full.
    float CurrentLength() const { return mHadCollideChangeLaserLength_ ? mCollideChangeLaserLength_ : mMaxLength_; }

    void OnTriggerEnter2D(engine::Collider2D* other) override { TriggerEnter2D(other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { TriggerStay2D(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { TriggerExit2D(other); }

    static void Reflect(engine::TypeBuilder<NormalLaser>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MakeSeparateCollider();
    void BuildReboundPath();
    void CutStraightBeam();
    void StepFlexible();
    void ApplyWidth(float w);
    void ShapeColliders();
};

}  // namespace game
