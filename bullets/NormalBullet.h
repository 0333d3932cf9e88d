#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "bullets/BulletEnumUtility.h"
#include "bullets/BulletFlight.h"
#include "bullets/BulletHandle.h"
#include "bullets/BulletSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace engine {
class Collider2D;
}

namespace game {

class BeAttackTrigger;
class BeAttackTriggerBullet;
class BulletEmitterAsset;
class NormalBulletAsset;

// The plain projectile: taken from the pool by its asset at each shot, stepped once a frame by the bullet
// system, hitting through its trigger collider, hit through its relay, bouncing off the screen edges, homing,
// orbiting, returning to its creator or flying to a locked point, and on death making its death effect and
// emitters and going back to the pool. The flight fields are references into the system's record (its
// switches, bits of the record's gate word).
class NormalBullet final : public AttackerAndAttackable {
public:
    struct GameObjectHideData {
        engine::Ref<engine::GameObject> Key;
        float Value = 0;
        static void Reflect(engine::TypeBuilder<GameObjectHideData>& t) {
            t.Field("Key", &GameObjectHideData::Key);
            t.Field("Value", &GameObjectHideData::Value);
        }
    };
    enum class SequencePlayType { eCircle = 0, eNotCircle = 1 };

    NormalBullet();
    ~NormalBullet() override;

private:
    std::uint32_t mFlightSlot_;
    BulletFlight& mFlight_;
    BulletFlightCold& mFlightCold_;

public:
    float& mTimer_;
    engine::Vector3& mNormal_;
    float mStartSpeed_ = 0;
    float& mEndSpeed_;
    float& mCurrentSpeed_;
    float& mAccSpeed_;
    float& mAccTime_;
    FlightSwitch<flight_gate::kFollowMode> mEnableFollowMode_;
    std::int32_t mFollowLayer_ = 0;
    float mFollowDelayTime_ = 0;
    float mFollowTime_ = 0;
    bool mChangeTargetWhenCollide_ = false;
    float mFollowChangeAngleRate_ = 0;
    float mScaleRatio_ = 1;
    BulletDeadTriggerType mDeadCreateBulletEmitterType_ = BulletDeadTriggerType::eAll;
    engine::Ref<AttackerAndAttackable> mEmitter_;
    FlightSwitch<flight_gate::kForceNormal> mUseForceNormal_;
    engine::Vector3 mForceNormal_;
    BulletDeadTriggerType mCreateDeadEffectPrefabType_ = BulletDeadTriggerType::eAll;
    bool mUseCustomSpriteNode_ = false;
    engine::Ref<engine::SpriteRenderer> mSpriteRendererCom_;
    bool mUseSeparateDestoryMode_ = false;
    float mMainNodeDelayDestoryTime_ = 0;
    std::vector<GameObjectHideData> mChildNodeHideTimeDic_;
    FlightSwitch<flight_gate::kSequenceSpriteMode> mUseSequenceSpriteMode_;
    std::vector<engine::Ref<engine::Sprite>> mSequenceSprites_;
    std::vector<float> mSequenceTimes_;
    SequencePlayType mSequencePlayType_ = SequencePlayType::eCircle;
    std::int32_t mExcludeCollisionLayerMask_ = 0;
    FlightSwitch<flight_gate::kDelayDestory> mDelayDestory_;
    float mDelayDestoryTimer_ = 0;
    FlightSwitch<flight_gate::kSpeedFixed, true> mIsSpeedNeedChange_;
    float& mAccTimer_;
    float& mLiveTime_;
    float& mIgnoreOutScreenTimer_;
    std::int32_t mVaildCollideTime_ = 0;
    std::int32_t mCollideTimer_ = 0;
    std::int32_t mSequenceSpriteIndex_ = 0;
    float mSequenceRunningTimer_ = 0;
    float mFollowTimer_ = 0;
    bool mUseScreenReboundMode_ = false;
    std::int32_t mScreenReboundSideType_ = 0;
    std::int32_t mScreenReboundTime_ = 0;
    bool mScreenReboundReturnMode_ = false;
    float mScreenReboundRetrunRate_ = 1;
    float mScreenReboundDmgFactor_ = 0.3f;
    FlightSwitch<flight_gate::kRotateMode> mUseRotateMode_;
    RotateDirection mRotateDirection_ = RotateDirection::eACW;
    float mRotateRadius = 0;
    float mRotateSpeed_ = 0;
    engine::Ref<engine::Transform> mCreatorTrans_;
    engine::Ref<engine::Transform> mFollowTransform_;
    engine::Ref<engine::Collider2D> mFollowCollider2D_;
    engine::Ref<engine::Transform> mCurTrans_;
    bool mDeadCreateBulletEmitterUsePassedAngle_ = false;
    float mDeadCreateBulletEmitterPassedAngleRandomValue_ = 0;
    float mDeadCreateBulletEmitterPassedAngleOffsetValue_ = 0;
    float mRotateMovedAngleVal_ = 0;
    float mRotateCirclePerimeter = 0;
    FlightSwitch<flight_gate::kLockPointByObject> mUseLockPointByObject_;
    float mPreFrameDis_ = std::numeric_limits<float>::max();
    std::int32_t mLockObjectSearchLayerMask_ = 9;
    engine::Vector3 mTargetPoint;
    FlightSwitch<flight_gate::kFixedTimeReturn> mFixedTimeReturn_;
    float mFixedTimer_ = 0;
    float mFixedTime_ = 0;
    engine::Ref<engine::Collider2D> mColliderCom_;
    bool mUsePoolObjectToCreateDeadEffect_ = true;
    engine::Ref<engine::GameObject> mDeadEffectPrefab_;
    std::vector<engine::Ref<BulletEmitterAsset>> mDeadCreateBulletEmitterAssetList_;
    FlightSwitch<flight_gate::kPauseLogic> isPauseLogic_;
    FlightSwitch<flight_gate::kMoveToFixedZPos> mIsUseMoveToFixedZPos_;
    float mMoveFixedZPos_ = 0;
    float mMoveFixedZPosRate_ = 0;
    bool mEffectByReboundBullet_ = true;
    bool mHadRebound_ = false;
    float mAtkPercent_ = 1;
    bool mIgnoreParentAtkPercent_ = false;
    bool mEnableFollowModeWhenInit_ = false;
    engine::Ref<BeAttackTriggerBullet> mBeAttackTriggerBullet_;
    std::int32_t& mTickCounter;
    std::function<void()> FirstTickDelegate;

    // ---- overrides ----
    AttackerAndAttackable* GetRootAttacker() override;
    AttackerAndAttackable* GetAttackFamily() override;
    void SetDead(bool dead) override;
    void CopyAttackDataFrom(AttackerAndAttackable* data) override;
    void DoBeAttackLogic(AttackerAndAttackable* data) override;
    virtual void Tick();

    // ---- operations ----
    void InitBy(engine::Transform* creator, const NormalBulletAsset& asset);
    void Init();
    void Reset();
    void SetDead(bool dead, BulletDeadTriggerType type);
    // A contact of this bullet's trigger with another object (layer of that object, its relay if any).
    void TriggerEnter2D(engine::GameObject* other, BeAttackTrigger* relay);
    void TriggerEnter2D(engine::Collider2D* collision);
    void SetFollowTransfrom(bool enableFollow, engine::Transform* tf);
    void Pause() { isPauseLogic_ = true; }
    void Resume() { isPauseLogic_ = false; }
    void SetLayer(int layer);
    int GetCollideTimer() const { return mCollideTimer_; }
    void SetCollideTimer(int v) { mCollideTimer_ = v; }
    float GetLiveTime() const { return mLiveTime_; }
    void SetLiveTime(float v) { mLiveTime_ = v; }
    engine::Vector3 GetNormal() const { return mNormal_; }
    void SetNormal(const engine::Vector3& v) { mNormal_ = v; }
    void SetIgnoreOutScreenTimer(float v) { mIgnoreOutScreenTimer_ = v; }
    void CreateDeadEffectPrefab();
    void CreatemBulletEmitterWhenDead();
    void DoSequenceSpriteLogic(float dt);
    void OnSequenceSpritesOptionChanged() {}

    // One frame of flight: the full step, for every kind of bullet.
    void StepFlight(float dt);
    // The object's first bullet component, or null: GetComponent<NormalBullet> at a fraction of its cost.
    static NormalBullet* On(const engine::GameObject* go);
    // The system's handle of this bullet while it is in flight.
    BulletHandle Handle() const { return BulletSystem::Instance().HandleOf(mFlightSlot_); }
    const BulletFlight& Flight() const { return mFlight_; }

    static void Reflect(engine::TypeBuilder<NormalBullet>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class BulletSystem;
    void RefreshFlightGates();
    void ReturnToPool();
    // Counts a hit taken or dealt; runs the resist rule against bullets and lasers; dies at the limit.
    void CountHit(AttackerAndAttackable* other);
    void ApplyPassedAngle(class BulletEmitter* emitter) const;
    bool mListed_ = false;
    engine::Ref<engine::Behaviour> mStepper_;
};

}  // namespace game
