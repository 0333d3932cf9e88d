#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletEnumUtility.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/graph/BehaviourTreeOwner.h"
#include "platform/graph/FSMOwner.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class BEG_BE_FaceToTarget;
class BulletEmitterGroup;

// Fires a bullet pattern from its own running copy of an emitter asset: after a start delay, waves of shots
// a fixed interval apart, each shot a fan of bullets around the aim angle; a pause after each wave. It ends
// when its waves are done, its time is over or (for one that can be shot) its hit points are gone, and then
// switches itself off or destroys its object. Its bullets copy its attack values; it passes the root and
// family questions on to its group.
class BulletEmitter : public AttackerAndAttackable {
public:
    enum class RotateAxis { X = 0, Y = 1, Z = 2 };

    ~BulletEmitter() override;

    bool mSoundMute_ = false;
    std::function<void()> BulletEmitOneWaveCallBack_;
    std::function<void()> BulletEmitCallBack_;
    std::int32_t mLaunchWaveCount_ = 0;
    engine::Ref<engine::GameObject> ShowObject_;
    RotateAxis mShowObjectRotateAsxis_ = RotateAxis::Y;
    float mShowObjectRotateOffset_ = 0;
    float mShowObjectRotateRateValue_ = 1;
    engine::Ref<engine::Animator> mBindAnimator_;
    std::int32_t mBindAniLayerIndex_ = 0;
    std::string mBindAniEmitStateName_;
    bool mHadRebound_ = false;
    std::int32_t mReboundLayer_ = 0;
    engine::Ref<BulletEmitterAsset> mBulletEmitterAsset_;
    engine::Ref<BulletEmitterAsset> mRunningBulletEmitterAsset_;
    engine::Ref<BulletEmitterGroup> mBulletEmitterGroup_;
    float mScaleRatio_ = 1;
    float mLiveTime_ = 0;
    DestoryType mDestoryType_ = DestoryType::eInactive;
    bool mPauseByFirstStart_ = false;
    float mMainTimer_ = 0;
    bool mIsActivedSelf_ = false;
    bool mUseOverrideEmitangle_ = false;
    float mOverrideEmitAngle_ = 0;
    bool mIsCreateByBulletDie_ = false;
    engine::Ref<engine::BehaviourTreeOwner> mBehaviourTreeOwner_;
    bool mIsDestroyWhenReset = true;
    bool mIsActived_ = true;
    float mDelayTimer_ = 0;
    float mBulletCreateWaveTimer_ = 0;
    float mBulletCreateTimer_ = 0;
    std::int32_t mEmitCounter_ = 0;
    std::int32_t mEmitCount_ = 0;
    float mEmitAngleInWave_ = 0;
    std::int32_t mEmitBulletCountInWave_ = 0;
    bool mNeedRefreshWaveData_ = true;
    std::int32_t mBulletCountOneWaveChangeValue_ = 0;
    std::int32_t mEmitBulletCountInWaveChangeValue = 0;
    float mEmitIntervalTimeEachWaveChangePercentValue_ = 1;
    engine::Vector3 mLockedCurAngle_;
    engine::Ref<engine::Transform> mLockedPositionTargetTrans_;
    bool mIsAffectedByFireFocus_ = true;
    engine::Ref<BEG_BE_FaceToTarget> mFaceCom_;
    engine::Ref<engine::FSMOwner> mFSMCom_;
    bool mIsInitReset_ = false;
    engine::Ref<engine::Transform> mCrosshairLuckTargetTrans_;
    bool mIsCrosshairLuckTarget = false;

    // ---- properties ----
    BulletEmitterAsset* BulletEmitterAsset_() const { return mBulletEmitterAsset_.get(); }
    void SetBulletEmitterAsset_(BulletEmitterAsset* asset);
    bool mIsPauseEmit() const { return mIsPauseEmit_; }
    void SetmIsPauseEmit(bool v) { mIsPauseEmit_ = v; }
    float MainTimer() const { return mMainTimer_; }
    bool ActivedSelf() const { return mIsActivedSelf_; }
    void SetActivedSelf(bool v) { mIsActivedSelf_ = v; }
    bool Actived() const { return mIsActived_; }
    void SetActived(bool v) { mIsActived_ = v; }
    float EmitIntervalTimePercentValue() const { return mEmitIntervalTimeEachWaveChangePercentValue_; }

    // ---- overrides ----
    AttackerAndAttackable* GetRootAttacker() override;
    AttackerAndAttackable* GetAttackFamily() override;
    void SetAttackValue(float v) override;
    void DoBeAttackLogic(AttackerAndAttackable* data) override;

    // ---- operations ----
    void RefreshRunningBulletEmitterAsset();
    bool IsShowProtoTypeBulletEmitterAsset() const;
    bool IsShowRunningBulletEmitterAsset() const { return true; }
    void Reset(bool resetActive);
    void SetDestoryType(DestoryType type) { mDestoryType_ = type; }
    void SetOverrideEmitAngle(bool use, float v) {
        mUseOverrideEmitangle_ = use;
        mOverrideEmitAngle_ = v;
    }
    void setCreateByBulletDie() { mIsCreateByBulletDie_ = true; }
    void SetForceDestory() { mIsCreateByBulletDie_ = true; }
    void SetCrosshairLuckTargetTrans(engine::Transform* tf) {
        mCrosshairLuckTargetTrans_ = tf;
        mIsCrosshairLuckTarget = true;
    }
    void SetBulletCountOneWaveChangeValue(int v) { mBulletCountOneWaveChangeValue_ = v; }
    void SetBulletCountEachWaveChangeValue(int v) { mEmitBulletCountInWaveChangeValue = v; }
    void SetEmitIntervalTimeEachWaveChangePercentValue(float v);
    void Pause();
    void Resume();
    void SetPauseAdditionScript(bool isPause);
    void DoDestoryLogic();

    static void Reflect(engine::TypeBuilder<BulletEmitter>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateShowObject(float dt);
    void UpdateLockTarget(float dt);
    void FireShot(bool emitPaused);
    void CountShot();
    void MakeEffect(const engine::Ref<engine::GameObject>& prefab);

    bool mIsPauseEmit_ = false;
};

// A float truncated toward zero into an int32, saturating at its range (NaN gives 0).
int SaturatingTrunc(float v);

}  // namespace game
