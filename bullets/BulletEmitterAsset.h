#pragma once

#include "bullets/BulletBaseAsset.h"
#include "bullets/BulletEnumUtility.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// One emitter's pattern: life, delay, waves, shots per wave, bullets per shot, angles, intervals, spawn
// placement, layer, sounds, effects, elemental effects and the kind of bullet. Emitters never change the
// shared asset: each works on its own running copy (Clone), which graph tasks may change.
class BulletEmitterAsset : public engine::DataAsset {
public:
    enum class BufType : std::int32_t { eNone = 0, eFire = 1, eIce = 2, eElectric = 3, ePoison = 4 };

    struct BulletEmitterBufCreatorData {
        BufType mBufType_ = BufType::eNone;
        float mEffectHoldTime_ = 0;
        float mAttackChangeValue_ = 0;
        float mEffectTriggerDamageInterval_ = 0;

        void Clone(const BulletEmitterBufCreatorData& d) { *this = d; }
        static void Reflect(engine::TypeBuilder<BulletEmitterBufCreatorData>& t);
    };

    std::int32_t mCollideLayer_ = 0;
    bool mUseLockTargetPosMode_ = false;
    std::int32_t mLockTargetLayer_ = 0;
    float mLockTargetRate_ = 100;
    bool mUseRadiusCreateBulletMode_ = false;
    bool mUseSameAngleInWaveMode_ = false;
    BulletEmitterLiveType mLiveType_ = BulletEmitterLiveType::eTime;
    DestoryType mDestoryType_ = DestoryType::eInactive;
    std::int32_t mMaxHp_ = 0;
    float mLiveTime_ = 0;
    bool mUseRandomLiveTime_ = false;
    float mLiveTimeRandom_ = 0;
    float mCreateBulletRadius_ = 0;
    bool mUseRandomCreateBulletRadius_ = false;
    float mCreateBulletRadiusRandom_ = 0;
    float mCreateBulletAngle_ = 0;
    bool mUseRandomCreateBulletAngle_ = false;
    float mCreateBulletAngleRandom_ = 0;
    float mCreateDelayTime_ = 0;
    bool mUseRandomDelayTime_ = false;
    float mCreateDelayTimeRandom_ = 0;
    std::int32_t mEmitCountOneWave_ = 1;
    float mCreateBulletGapX_ = 0;
    bool mUseRandomEmitCountOneWave_ = false;
    std::int32_t mEmitCountOneWaveRandom_ = 0;
    bool mUseEmitAngleList_ = false;
    float mEmitAngle_ = 0;
    // Empty stands for no list.
    std::vector<float> mEmitAngleList_;
    bool mUseRandomEmitAngle_ = false;
    float mEmitAngleRandom_ = 0;
    float mEmitRange_ = 0;
    bool mUseRandomEmitRange_ = false;
    float mEmitRangeRandom_ = 0;
    std::int32_t mEmitCount_ = 0;
    bool mUseRandomEmitCount_ = false;
    std::int32_t mEmitCountRandom_ = 0;
    float mEmitIntervalTimeEachWave_ = 0;
    bool mUseRandomEmitIntervalTimeEachWave_ = false;
    float mEmitIntervalTimeEachWaveRandom_ = 0;
    std::int32_t mEmitCountEachWave_ = 1;
    bool mUseRandomEmitCountEachWave_ = false;
    std::int32_t mEmitCountEachWaveRandom_ = 0;
    float mEmitIntervalTimeEachBullet_ = 0;
    bool mUseRandomEmitIntervalTimeEachBullet_ = false;
    float mEmitIntervalTimeEachBulletRandom_ = 0;
    engine::Ref<engine::AudioClip> mEachWaveEmitSoundClip_;
    engine::Ref<engine::AudioClip> mEmitSoundClip_;
    engine::Ref<engine::GameObject> mEachWaveEmitEffectPrefabObj_;
    engine::Ref<engine::GameObject> mEmitEffectPrefabObj_;
    engine::Ref<engine::GameObject> mDeadEffectPrefabObj_;
    bool mEmitCheckTargetExist_ = false;
    std::int32_t mEmitCheckTargetLayer_ = 0;
    float mEmitCheckTargetRadius_ = 10;
    bool mEnableFollowMode_ = false;
    std::int32_t mFollowLayer_ = 0;
    float mFollowChangeAngleRate_ = 1;
    bool mRunningEmitTimeLock_ = false;
    std::vector<BulletEmitterBufCreatorData> mBulletEmitterBufCreatorDatas_;
    std::shared_ptr<BulletBaseAsset> mBulletAsset_;
    bool mIsAffectedByFireFocus_ = true;

    // Spread getters: each call draws anew from the engine's random stream.
    float GetLiveTime() const;
    float GetDelayTime() const;
    int GetEmitCount() const;
    float GetEmitAngle() const;
    int GetEmitCountEachWave() const;
    int GetEmitCountOneWave() const;
    float GetCreateBulletAngle() const;
    float GetCreateBulletRadius() const;
    float GetEmitRange() const;
    float GetEmitIntervalTimeEachWave() const;
    float GetEmitIntervalTimeEachBullet() const;

    // The running copy: every field, with a bullet kind of its own. The caller owns it (DestroyImmediate).
    BulletEmitterAsset* Clone() const;
    // Another asset's pattern values into this one (see the source for what it leaves alone).
    void Clone(const BulletEmitterAsset* other);

    // Inspector hooks; nothing at run time.
    bool ShowLayerSelect() const { return false; }
    bool ShowLayers() const { return false; }
    bool ShowEmitCheckTargetLayers() const { return false; }
    void RefreshLayerNames() const;
    void OnUseEmitAngleListChanged();

    // X + u - r with u uniform in [0, 2r] (floats) or X + k - r with k in [0, 2r) (ints).
    static float Spread(float x, float r);
    static int Spread(int x, int r);

    static void Reflect(engine::TypeBuilder<BulletEmitterAsset>& t);
};

}  // namespace game
