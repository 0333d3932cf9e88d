/*
 * Holds the values that describe one emitter's firing pattern and hands them out with their random
 * spread applied. A getter combines a base value, a switch and a spread size, and draws through
 * Spread only when the switch is on, so a caller that needs a steady value has to keep the result
 * of one call. Clone() makes a separate asset with its own bullet asset, while Clone(other)
 * overwrites the pattern values of an existing one and leaves some fields as they were. Reflect
 * describes the same fields to the engine's type registry.
 */
#include "bullets/BulletEmitterAsset.h"

#include "platform/engine/EnumNames.h"
#include "platform/engine/Random.h"

#include <algorithm>
#include <cstdint>

namespace game {

namespace {

// One frame at 60 per second, taken off every interval so an interval of one frame fires every frame.
constexpr float kOneFrame = 0.0167f;

}  // namespace

// With x = 10 and r = 2 the draw lies between 0 and 4, so the result lies between 8 and 12.
// Nothing clamps it: a spread larger than x can turn a positive value negative.
float BulletEmitterAsset::Spread(float x, float r) {
    return x + engine::Random::Range(0.0f, 2 * r) - r;
}

// The upper end of an integer draw is excluded, so the result runs from x - r to x + r - 1. With x
// = 5 and r = 2, k is 0 to 3 and the result 3 to 6, never 7.
int BulletEmitterAsset::Spread(int x, int r) {
    // Doubled in 64 bits, because 2 * r leaves the int range once r passes about 1.07 billion.
    const auto span = static_cast<std::int64_t>(r) * 2;
    // The random call takes ints, so the doubled span is cut to the int range before it is
    // narrowed.
    const int k = engine::Random::Range(0, static_cast<int>(std::clamp<std::int64_t>(span, INT32_MIN, INT32_MAX)));
    // The sum is also formed in 64 bits, so x + k may pass the int limit for a moment before r is
    // taken off again.
    return static_cast<int>(static_cast<std::int64_t>(x) + k - r);
}

// A live time of zero or less is returned as stored, so the spread cannot turn it into a positive
// time. With 5 and a spread of 2 the result is 3 to 7; with 0 it stays 0.
float BulletEmitterAsset::GetLiveTime() const {
    return mUseRandomLiveTime_ && mLiveTime_ > 0 ? Spread(mLiveTime_, mLiveTimeRandom_) : mLiveTime_;
}

float BulletEmitterAsset::GetDelayTime() const {
    return mUseRandomDelayTime_ ? Spread(mCreateDelayTime_, mCreateDelayTimeRandom_) : mCreateDelayTime_;
}

// The spread applies only from a stored count of 1 upward; zero and negative counts come back
// unchanged. A count of 3 with a spread of 2 gives 1 to 4.
int BulletEmitterAsset::GetEmitCount() const {
    return mUseRandomEmitCount_ && mEmitCount_ >= 1 ? Spread(mEmitCount_, mEmitCountRandom_) : mEmitCount_;
}

// Two independent draws may happen here: one picks the base angle from the list, the other spreads
// it. With the list {0, 90} and a spread of 5 the result is near 0 or near 90, at most 5 away.
float BulletEmitterAsset::GetEmitAngle() const {
    float angle = mEmitAngle_;
    // An empty list falls back to mEmitAngle_, which also keeps the index draw below from running
    // on a size of 0.
    if (mUseEmitAngleList_ && !mEmitAngleList_.empty())
        angle = mEmitAngleList_[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(mEmitAngleList_.size())))];
    return mUseRandomEmitAngle_ ? Spread(angle, mEmitAngleRandom_) : angle;
}

int BulletEmitterAsset::GetEmitCountEachWave() const {
    return mUseRandomEmitCountEachWave_ ? Spread(mEmitCountEachWave_, mEmitCountEachWaveRandom_) : mEmitCountEachWave_;
}

int BulletEmitterAsset::GetEmitCountOneWave() const {
    return mUseRandomEmitCountOneWave_ ? Spread(mEmitCountOneWave_, mEmitCountOneWaveRandom_) : mEmitCountOneWave_;
}

float BulletEmitterAsset::GetCreateBulletAngle() const {
    return mUseRandomCreateBulletAngle_ ? Spread(mCreateBulletAngle_, mCreateBulletAngleRandom_) : mCreateBulletAngle_;
}

float BulletEmitterAsset::GetCreateBulletRadius() const {
    return mUseRandomCreateBulletRadius_ ? Spread(mCreateBulletRadius_, mCreateBulletRadiusRandom_)
                                         : mCreateBulletRadius_;
}

float BulletEmitterAsset::GetEmitRange() const {
    return mUseRandomEmitRange_ ? Spread(mEmitRange_, mEmitRangeRandom_) : mEmitRange_;
}

// The spread comes first and the frame is taken off afterwards: 0.5 without spread gives 0.4833. A
// stored interval of 0 gives -0.0167, so the result can be negative.
float BulletEmitterAsset::GetEmitIntervalTimeEachWave() const {
    const float v = mUseRandomEmitIntervalTimeEachWave_
                        ? Spread(mEmitIntervalTimeEachWave_, mEmitIntervalTimeEachWaveRandom_)
                        : mEmitIntervalTimeEachWave_;
    return v - kOneFrame;
}

// Follows the same steps as the interval between waves, but with its own base, switch and spread.
float BulletEmitterAsset::GetEmitIntervalTimeEachBullet() const {
    const float v = mUseRandomEmitIntervalTimeEachBullet_
                        ? Spread(mEmitIntervalTimeEachBullet_, mEmitIntervalTimeEachBulletRandom_)
                        : mEmitIntervalTimeEachBullet_;
    return v - kOneFrame;
}

// Returns null when the engine's copy fails, so the caller has to check before using the result.
BulletEmitterAsset* BulletEmitterAsset::Clone() const {
    auto* copy = DataAsset::Clone<BulletEmitterAsset>(this);
    if (!copy) return nullptr;
    // The name is carried over by hand, so the copy goes by the same name as its source.
    copy->SetName(name());
    // The bullet asset is cloned as well, so that changing the bullet values of the copy does not
    // reach the source asset. A source without a bullet asset gives a copy without one.
    copy->mBulletAsset_ = mBulletAsset_ ? mBulletAsset_->Clone() : nullptr;
    return copy;
}

// A null source changes nothing. The asset's name, the lock-target fields, mCreateBulletGapX_, the
// follow-mode fields and mIsAffectedByFireFocus_ are not copied, so this asset keeps its own
// values for them.
void BulletEmitterAsset::Clone(const BulletEmitterAsset* o) {
    if (!o) return;
    mUseEmitAngleList_ = o->mUseEmitAngleList_;
    mEmitAngleList_ = o->mEmitAngleList_;
    mEmitCheckTargetExist_ = o->mEmitCheckTargetExist_;
    mEmitCheckTargetLayer_ = o->mEmitCheckTargetLayer_;
    mEmitCheckTargetRadius_ = o->mEmitCheckTargetRadius_;
    mLiveType_ = o->mLiveType_;
    mMaxHp_ = o->mMaxHp_;
    mCollideLayer_ = o->mCollideLayer_;
    mUseSameAngleInWaveMode_ = o->mUseSameAngleInWaveMode_;
    mUseRadiusCreateBulletMode_ = o->mUseRadiusCreateBulletMode_;
    // Base value, switch and spread size are copied as they stand, without drawing. This asset
    // therefore makes its own draws later instead of inheriting one fixed result.
    mLiveTime_ = o->mLiveTime_;
    mUseRandomLiveTime_ = o->mUseRandomLiveTime_;
    mLiveTimeRandom_ = o->mLiveTimeRandom_;
    mCreateBulletRadius_ = o->mCreateBulletRadius_;
    mUseRandomCreateBulletRadius_ = o->mUseRandomCreateBulletRadius_;
    mCreateBulletRadiusRandom_ = o->mCreateBulletRadiusRandom_;
    mCreateBulletAngle_ = o->mCreateBulletAngle_;
    mUseRandomCreateBulletAngle_ = o->mUseRandomCreateBulletAngle_;
    mCreateBulletAngleRandom_ = o->mCreateBulletAngleRandom_;
    mCreateDelayTime_ = o->mCreateDelayTime_;
    mUseRandomDelayTime_ = o->mUseRandomDelayTime_;
    mCreateDelayTimeRandom_ = o->mCreateDelayTimeRandom_;
    mEmitCountOneWave_ = o->mEmitCountOneWave_;
    mUseRandomEmitCountOneWave_ = o->mUseRandomEmitCountOneWave_;
    mEmitCountOneWaveRandom_ = o->mEmitCountOneWaveRandom_;
    mEmitAngle_ = o->mEmitAngle_;
    mUseRandomEmitAngle_ = o->mUseRandomEmitAngle_;
    mEmitAngleRandom_ = o->mEmitAngleRandom_;
    mEmitRange_ = o->mEmitRange_;
    mUseRandomEmitRange_ = o->mUseRandomEmitRange_;
    mEmitRangeRandom_ = o->mEmitRangeRandom_;
    mEmitCount_ = o->mEmitCount_;
    mUseRandomEmitCount_ = o->mUseRandomEmitCount_;
    mEmitCountRandom_ = o->mEmitCountRandom_;
    mEmitIntervalTimeEachWave_ = o->mEmitIntervalTimeEachWave_;
    mUseRandomEmitIntervalTimeEachWave_ = o->mUseRandomEmitIntervalTimeEachWave_;
    mEmitIntervalTimeEachWaveRandom_ = o->mEmitIntervalTimeEachWaveRandom_;
    mEmitCountEachWave_ = o->mEmitCountEachWave_;
    mUseRandomEmitCountEachWave_ = o->mUseRandomEmitCountEachWave_;
    mEmitCountEachWaveRandom_ = o->mEmitCountEachWaveRandom_;
    mEmitIntervalTimeEachBullet_ = o->mEmitIntervalTimeEachBullet_;
    mUseRandomEmitIntervalTimeEachBullet_ = o->mUseRandomEmitIntervalTimeEachBullet_;
    mEmitIntervalTimeEachBulletRandom_ = o->mEmitIntervalTimeEachBulletRandom_;
    // From here the sounds and effect prefabs are copied as references, so both assets name the
    // same clips and objects.
    mEachWaveEmitSoundClip_ = o->mEachWaveEmitSoundClip_;
    mEmitSoundClip_ = o->mEmitSoundClip_;
    mEachWaveEmitEffectPrefabObj_ = o->mEachWaveEmitEffectPrefabObj_;
    mEmitEffectPrefabObj_ = o->mEmitEffectPrefabObj_;
    mDeadEffectPrefabObj_ = o->mDeadEffectPrefabObj_;
    mDestoryType_ = o->mDestoryType_;
    mRunningEmitTimeLock_ = o->mRunningEmitTimeLock_;
    // The list is replaced as a whole, not merged: entries this asset had before are gone.
    mBulletEmitterBufCreatorDatas_ = o->mBulletEmitterBufCreatorDatas_;
    // A kind of the same concrete type takes the other's values; any other is replaced by a copy.
    if (!o->mBulletAsset_) {
        // The source has no bullet asset, so this one gives up its own instead of keeping the old
        // kind beside the new pattern.
        mBulletAsset_.reset();
    } else if (const BulletBaseAsset* mine = mBulletAsset_.get(), *theirs = o->mBulletAsset_.get();
               mine && typeid(*mine) == typeid(*theirs)) {
        // Values are written into the existing object, so whoever else holds this pointer sees the
        // new values too.
        mBulletAsset_->Clone(o->mBulletAsset_.get());
    } else {
        // A different kind, or none here yet, needs a new object. The clone keeps the two assets
        // from sharing one bullet asset.
        mBulletAsset_ = o->mBulletAsset_->Clone();
    }
}

// The editor's layer-name cache; nothing to refresh in the running game.
void BulletEmitterAsset::RefreshLayerNames() const {}

// Switching the list off discards its angles. Switching it on again starts with an empty list, and
// GetEmitAngle uses mEmitAngle_ until angles are added.
void BulletEmitterAsset::OnUseEmitAngleListChanged() {
    if (!mUseEmitAngleList_) mEmitAngleList_.clear();
}

void BulletEmitterAsset::BulletEmitterBufCreatorData::Reflect(engine::TypeBuilder<BulletEmitterBufCreatorData>& t) {
    t.Field("mBufType_", &BulletEmitterBufCreatorData::mBufType_);
    t.Field("mEffectHoldTime_", &BulletEmitterBufCreatorData::mEffectHoldTime_);
    t.Field("mAttackChangeValue_", &BulletEmitterBufCreatorData::mAttackChangeValue_);
    t.Field("mEffectTriggerDamageInterval_", &BulletEmitterBufCreatorData::mEffectTriggerDamageInterval_);
}

// Covers every data field of the asset, including those that Clone(other) leaves alone. A new
// field needs an entry here, and a line in Clone(other) as well if it should travel with the
// pattern.
void BulletEmitterAsset::Reflect(engine::TypeBuilder<BulletEmitterAsset>& t) {
    using A = BulletEmitterAsset;
    t.Field("mCollideLayer_", &A::mCollideLayer_);
    t.Field("mUseLockTargetPosMode_", &A::mUseLockTargetPosMode_);
    t.Field("mLockTargetLayer_", &A::mLockTargetLayer_);
    t.Field("mLockTargetRate_", &A::mLockTargetRate_);
    t.Field("mUseRadiusCreateBulletMode_", &A::mUseRadiusCreateBulletMode_);
    t.Field("mUseSameAngleInWaveMode_", &A::mUseSameAngleInWaveMode_);
    t.Field("mLiveType_", &A::mLiveType_);
    t.Field("mDestoryType_", &A::mDestoryType_);
    t.Field("mMaxHp_", &A::mMaxHp_);
    t.Field("mLiveTime_", &A::mLiveTime_);
    t.Field("mUseRandomLiveTime_", &A::mUseRandomLiveTime_);
    t.Field("mLiveTimeRandom_", &A::mLiveTimeRandom_);
    t.Field("mCreateBulletRadius_", &A::mCreateBulletRadius_);
    t.Field("mUseRandomCreateBulletRadius_", &A::mUseRandomCreateBulletRadius_);
    t.Field("mCreateBulletRadiusRandom_", &A::mCreateBulletRadiusRandom_);
    t.Field("mCreateBulletAngle_", &A::mCreateBulletAngle_);
    t.Field("mUseRandomCreateBulletAngle_", &A::mUseRandomCreateBulletAngle_);
    t.Field("mCreateBulletAngleRandom_", &A::mCreateBulletAngleRandom_);
    t.Field("mCreateDelayTime_", &A::mCreateDelayTime_);
    t.Field("mUseRandomDelayTime_", &A::mUseRandomDelayTime_);
    t.Field("mCreateDelayTimeRandom_", &A::mCreateDelayTimeRandom_);
    t.Field("mEmitCountOneWave_", &A::mEmitCountOneWave_);
    t.Field("mCreateBulletGapX_", &A::mCreateBulletGapX_);
    t.Field("mUseRandomEmitCountOneWave_", &A::mUseRandomEmitCountOneWave_);
    t.Field("mEmitCountOneWaveRandom_", &A::mEmitCountOneWaveRandom_);
    t.Field("mUseEmitAngleList_", &A::mUseEmitAngleList_);
    t.Field("mEmitAngle_", &A::mEmitAngle_);
    t.Field("mEmitAngleList_", &A::mEmitAngleList_);
    t.Field("mUseRandomEmitAngle_", &A::mUseRandomEmitAngle_);
    t.Field("mEmitAngleRandom_", &A::mEmitAngleRandom_);
    t.Field("mEmitRange_", &A::mEmitRange_);
    t.Field("mUseRandomEmitRange_", &A::mUseRandomEmitRange_);
    t.Field("mEmitRangeRandom_", &A::mEmitRangeRandom_);
    t.Field("mEmitCount_", &A::mEmitCount_);
    t.Field("mUseRandomEmitCount_", &A::mUseRandomEmitCount_);
    t.Field("mEmitCountRandom_", &A::mEmitCountRandom_);
    t.Field("mEmitIntervalTimeEachWave_", &A::mEmitIntervalTimeEachWave_);
    t.Field("mUseRandomEmitIntervalTimeEachWave_", &A::mUseRandomEmitIntervalTimeEachWave_);
    t.Field("mEmitIntervalTimeEachWaveRandom_", &A::mEmitIntervalTimeEachWaveRandom_);
    t.Field("mEmitCountEachWave_", &A::mEmitCountEachWave_);
    t.Field("mUseRandomEmitCountEachWave_", &A::mUseRandomEmitCountEachWave_);
    t.Field("mEmitCountEachWaveRandom_", &A::mEmitCountEachWaveRandom_);
    t.Field("mEmitIntervalTimeEachBullet_", &A::mEmitIntervalTimeEachBullet_);
    t.Field("mUseRandomEmitIntervalTimeEachBullet_", &A::mUseRandomEmitIntervalTimeEachBullet_);
    t.Field("mEmitIntervalTimeEachBulletRandom_", &A::mEmitIntervalTimeEachBulletRandom_);
    t.Field("mEachWaveEmitSoundClip_", &A::mEachWaveEmitSoundClip_);
    t.Field("mEmitSoundClip_", &A::mEmitSoundClip_);
    t.Field("mEachWaveEmitEffectPrefabObj_", &A::mEachWaveEmitEffectPrefabObj_);
    t.Field("mEmitEffectPrefabObj_", &A::mEmitEffectPrefabObj_);
    t.Field("mDeadEffectPrefabObj_", &A::mDeadEffectPrefabObj_);
    t.Field("mEmitCheckTargetExist_", &A::mEmitCheckTargetExist_);
    t.Field("mEmitCheckTargetLayer_", &A::mEmitCheckTargetLayer_);
    t.Field("mEmitCheckTargetRadius_", &A::mEmitCheckTargetRadius_);
    t.Field("mEnableFollowMode_", &A::mEnableFollowMode_);
    t.Field("mFollowLayer_", &A::mFollowLayer_);
    t.Field("mFollowChangeAngleRate_", &A::mFollowChangeAngleRate_);
    t.Field("mRunningEmitTimeLock_", &A::mRunningEmitTimeLock_);
    t.Field("mBulletEmitterBufCreatorDatas_", &A::mBulletEmitterBufCreatorDatas_);
    t.Field("mBulletAsset_", &A::mBulletAsset_);
    t.Field("mIsAffectedByFireFocus_", &A::mIsAffectedByFireFocus_);
}

// Pairs each name with its enumerator, so a new kind needs a row here besides its entry in the
// enum.
ENGINE_REGISTER_ENUM_NAMES(BulletEmitterAsset::BufType, {{"eNone", BulletEmitterAsset::BufType::eNone},
                                                         {"eFire", BulletEmitterAsset::BufType::eFire},
                                                         {"eIce", BulletEmitterAsset::BufType::eIce},
                                                         {"eElectric", BulletEmitterAsset::BufType::eElectric},
                                                         {"ePoison", BulletEmitterAsset::BufType::ePoison}});

ENGINE_REGISTER_TYPE(BulletEmitterAsset)

}  // namespace game
