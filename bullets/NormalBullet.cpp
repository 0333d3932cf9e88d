/*
 * Runs a pooled bullet from spawn to death. InitBy copies and randomises the asset's values,
 * StepFlight moves the bullet one frame at a time, and the trigger methods turn contacts into
 * rebounds, hits or a return to the pool. The values stepped each frame live in a slot of
 * BulletSystem, which the members only refer to. Deaths go through SetDead, which notifies
 * listeners and then either pools the object or lets StepFlight run out a delay. Reset must come
 * before InitBy on reuse, because it clears the fixed return time that InitBy sets.
 */
#include "bullets/NormalBullet.h"

#include "bullets/BattleQueries.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletResistProperty.h"
#include "bullets/NormalBulletAsset.h"
#include "bullets/NormalBulletStepper.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"

#include <cmath>
#include <limits>
#include <typeinfo>

namespace game {

namespace {

constexpr float kOneFrame = 0.0167f;
constexpr float kRad2DegBullet = 57.29578f;

// Spreads evenly around the value: 10 with a spread of 2 lands between 8 and 12, and a spread of 0
// gives the value back.
float SpreadOf(float value, float spread) {
    return value + engine::Random::Range(0.0f, 2 * spread) - spread;
}

// The signed angle from up to `v` about the forward axis, as a rotation about z.
engine::Quaternion FacingOf(const engine::Vector3& v) {
    // The z part is dropped, so only the heading in the plane counts: (1, 0) gives -90, (-1, 0)
    // gives 90.
    const float angle =
        engine::Vector3::SignedAngle(engine::Vector3::up(), engine::Vector3(v.x, v.y, 0), engine::Vector3::forward());
    return engine::Quaternion::Euler(0, 0, angle);
}

// The inverse of FacingOf for headings in the plane: -90 gives (1, 0, 0). Code that sets a
// rotation from an angle uses this to keep mNormal_ in step with it.
engine::Vector3 HeadingOfAngle(float degrees) {
    const float r = -degrees * engine::Mathf::Deg2Rad;
    return engine::Vector3(std::sin(r), std::cos(r), 0).normalized();
}

}  // namespace

// The slot is acquired first, and the members after it are bound to its records. C++ initialises
// members in order of declaration, so the slot and its two records must stay declared ahead of the
// members that refer to them. The switches bound to place.flags share that one field, each working
// on its own part of it.
NormalBullet::NormalBullet()
    : mFlightSlot_(BulletSystem::Instance().Acquire(this)),
      mFlight_(BulletSystem::Instance().Flight(mFlightSlot_)),
      mFlightCold_(BulletSystem::Instance().Cold(mFlightSlot_)),
      mTimer_(mFlight_.timer),
      mNormal_(mFlight_.normal),
      mEndSpeed_(mFlightCold_.endSpeed),
      mCurrentSpeed_(mFlight_.currentSpeed),
      mAccSpeed_(mFlight_.accSpeed),
      mAccTime_(mFlight_.accTime),
      mEnableFollowMode_(mFlight_.place.flags),
      mUseForceNormal_(mFlight_.place.flags),
      mUseSequenceSpriteMode_(mFlight_.place.flags),
      mDelayDestory_(mFlight_.place.flags),
      mIsSpeedNeedChange_(mFlight_.place.flags),
      mAccTimer_(mFlight_.accTimer),
      mLiveTime_(mFlight_.liveTime),
      mIgnoreOutScreenTimer_(mFlight_.ignoreOutScreenTimer),
      mUseRotateMode_(mFlight_.place.flags),
      mUseLockPointByObject_(mFlight_.place.flags),
      mFixedTimeReturn_(mFlight_.place.flags),
      isPauseLogic_(mFlight_.place.flags),
      mIsUseMoveToFixedZPos_(mFlight_.place.flags),
      mTickCounter(mFlight_.tickCounter) {
    // The bullet system steps bullets; they take no frame calls of their own.
    SkipFrameCalls();
}

NormalBullet::~NormalBullet() {
    // The record is reused by the next bullet: the transform (if it still lives) takes its position back.
    if (mFlight_.place.bound())
        if (engine::Transform* t = mFlightCold_.transform) t->UnbindSource();
    // Released last, since mFlight_ and mFlightCold_ still point into the slot until here.
    BulletSystem::Instance().Release(mFlightSlot_);
}

// Climbs through the emitter to whoever stands at the top; a bullet without an emitter, as after
// Reset, is its own root.
AttackerAndAttackable* NormalBullet::GetRootAttacker() {
    if (AttackerAndAttackable* e = mEmitter_.get()) return e->GetRootAttacker();
    return this;
}

AttackerAndAttackable* NormalBullet::GetAttackFamily() {
    if (AttackerAndAttackable* e = mEmitter_.get()) return e->GetAttackFamily();
    return this;
}

// Call it after InitBy, which sets the speeds and the percentage used here. The speeds are scaled
// in place, so a second call without a new InitBy would apply the factor twice.
void NormalBullet::CopyAttackDataFrom(AttackerAndAttackable* data) {
    AttackerAndAttackable::CopyAttackDataFrom(data);
    if (mSpeedFactor_ != 1) {
        mStartSpeed_ *= mSpeedFactor_;
        mEndSpeed_ *= mSpeedFactor_;
        mCurrentSpeed_ = mStartSpeed_;
        mAccSpeed_ *= mSpeedFactor_;
    }
    // With an inherited value of 200 and an asset percentage of 50 the result is 200 * 0.5 = 100;
    // when the parent's share is ignored, it is the bare 0.5.
    mAttackChangeVal_ = mIgnoreParentAtkPercent_ ? mAtkPercent_ : mAttackChangeVal_ * mAtkPercent_;
}

// The transform must already be placed and turned: the orbit takes its starting angle from it, and
// the locked point is searched around it. Timers are not cleared here; Init and Reset do that. An
// attack percentage of 0 in the asset counts as 100.
void NormalBullet::InitBy(engine::Transform* creator, const NormalBulletAsset& a) {
    // 1. Percent, flags, creator.
    mAtkPercent_ = a.mAttackPercent_ == 0 ? 1.0f : static_cast<float>(a.mAttackPercent_) / 100.0f;
    mIgnoreParentAtkPercent_ = a.mIgnoreParentAttackPercent_;
    mHadRebound_ = false;
    // A bullet paused by a shape emitter and then pooled must not come back frozen.
    isPauseLogic_ = false;
    mUsePoolObjectToCreateDeadEffect_ = a.mUsePoolDeadEffectPrefab_;
    mDeadCreateBulletEmitterUsePassedAngle_ = a.mDeadCreateBulletEmitterUsePassedAngle_;
    mDeadCreateBulletEmitterPassedAngleOffsetValue_ = a.mDeadCreateBulletEmitterPassedAngleOffsetValue_;
    mDeadCreateBulletEmitterPassedAngleRandomValue_ = a.mDeadCreateBulletEmitterPassedAngleRandomValue_;
    mChangeTargetWhenCollide_ = a.mChangeTargetWhenCollide_;
    mCreatorTrans_ = creator;
    mIsBulletObject_ = true;
    // 2. Randomised values.
    mStartSpeed_ = SpreadOf(a.mStartSpeed_, a.mStartSpeedRandom_);
    mEndSpeed_ = SpreadOf(a.mEndSpeed_, a.mEndSpeedRandom_);
    mAccSpeed_ = SpreadOf(a.mAccSpeed_, a.mAccSpeedRandom_);
    mLiveTime_ = SpreadOf(a.mLiveTime_, a.mLiveTimeRandom_);
    // One frame is taken off because StepFlight spends an extra step on the speed change, in which
    // the timer does not grow. For 0.1 the limit is 0.0833: with steps of 0.0167 the timer reaches
    // 0.0835 after five, the sixth changes the speed, and the whole cycle lasts 0.1 seconds.
    mAccTime_ = a.mAccTime_ - kOneFrame + engine::Random::Range(0.0f, 2 * a.mAccTimeRandom_) - a.mAccTimeRandom_;
    // 3. Copies.
    mVaildCollideTime_ = a.mVaildCollideTime_;
    mDeadEffectPrefab_ = a.mDeadEffectPrefab_;
    mEnableFollowMode_ = a.mEnableFollowMode_;
    // Remembers the asset's own choice, since mEnableFollowMode_ can be switched later;
    // SetFollowTransfrom decides by this copy.
    mEnableFollowModeWhenInit_ = a.mEnableFollowMode_;
    mFollowLayer_ = a.mFollowLayer_;
    mFollowDelayTime_ = a.mFollowDelayTime_;
    mFollowTime_ = a.mFollowTime_;
    mFollowChangeAngleRate_ = a.mFollowChangeAngleRate_;
    mUseScreenReboundMode_ = a.mUseScreenReboundMode_;
    mScreenReboundSideType_ = a.mScreenReboundSideType_;
    mScreenReboundTime_ = a.mScreenReboundTime_;
    mScreenReboundReturnMode_ = a.mScreenReboundReturnMode_;
    mScreenReboundRetrunRate_ = a.mScreenReboundRetrunRate_;
    mScreenReboundDmgFactor_ = a.mScreenReboundDmgFactor();
    mUseRotateMode_ = a.mEnableRotateMode_;
    mRotateSpeed_ = a.mRotateSpeed_;
    mRotateRadius = a.mRotateRadius_;
    mRotateDirection_ = a.mRotateDirection_;
    mUseLockPointByObject_ = a.mEnableLockPointByObject_;
    mDeadCreateBulletEmitterAssetList_ = a.mDeadCreateBulletEmitterAssetList_;
    mCreateDeadEffectPrefabType_ = a.mCreateDeadEffectPrefabType_;
    mDeadCreateBulletEmitterType_ = a.mDeadCreateBulletEmitterType_;
    mFixedTimeReturn_ = a.mFixedTimeReturn_;
    mFixedTime_ = a.mFixedTime_;
    mCurrentSpeed_ = mStartSpeed_;
    // 4. Orbit: needs a circumference above zero; a radius of 0 or less turns it off.
    if (mUseRotateMode_) {
        if (mRotateRadius > 0) {
            // The orbit starts from the angle the bullet was spawned with.
            mRotateMovedAngleVal_ = transform()->eulerAngles().z;
            mRotateCirclePerimeter = mRotateRadius * 6.2831855f;
            if (std::isnan(mRotateCirclePerimeter)) mUseRotateMode_ = false;
        } else {
            mUseRotateMode_ = false;
        }
    }
    // 5. Locked point: the nearest candidate around the bullet at spawn.
    if (mUseLockPointByObject_) {
        const engine::Vector3 pos = transform()->position();
        // The mask field is read as a layer number and turned into a single bit: 12 becomes 4096.
        // The & 31 keeps the shift within the width of the integer.
        const auto found = BattleQueries::OverlapCircle(engine::Vector2(pos.x, pos.y), 10,
                                                        static_cast<int>(1u << (mLockObjectSearchLayerMask_ & 31)));
        bool any = false;
        float best = std::numeric_limits<float>::max();
        for (const auto& c : found) {
            engine::Transform* t = BattleQueries::TransformOf(c);
            if (!t) continue;
            const engine::Vector3 p = t->position();
            // Squared distance in the plane is enough to rank candidates; on a tie the earlier one
            // stays. The point keeps the bullet's own depth.
            const float d = (p.x - pos.x) * (p.x - pos.x) + (p.y - pos.y) * (p.y - pos.y);
            if (!any || d < best) {
                best = d;
                mTargetPoint = engine::Vector3(p.x, p.y, pos.z);
                any = true;
            }
        }
        if (any) {
            // Aimed once, at spawn. The point is a copy of the position, so the bullet does not
            // follow a target that moves on.
            const float angle =
                engine::Vector3::SignedAngle(engine::Vector3::up(), mTargetPoint - pos, engine::Vector3::forward());
            transform()->SetRotation(engine::Quaternion::Euler(0, 0, angle));
            mNormal_ = HeadingOfAngle(angle);
        } else {
            // Nothing in reach: the bullet flies on as an ordinary one, and step 12 of StepFlight
            // is skipped.
            mUseLockPointByObject_ = false;
        }
    }
    // 6. The relay through which others hit this bullet.
    // The relay found or added at an earlier spawn is still the object's first unless it was removed.
    BeAttackTriggerBullet* relay = mBeAttackTriggerBullet_.get();
    if (!relay || relay->gameObject() != gameObject()) relay = GetComponent<BeAttackTriggerBullet>();
    if (relay) {
        // A reused bullet may carry a relay from a spawn with other settings, so it is switched to
        // match the hits allowed now.
        relay->SetEnabled(mVaildCollideTime_ > 0);
        relay->mTaget_ = this;
        mBeAttackTriggerBullet_ = relay;
    } else if (mVaildCollideTime_ >= 1) {
        // Added only when at least one hit is allowed; a bullet that takes none does without the
        // component.
        relay = AddComponent<BeAttackTriggerBullet>();
        relay->mTaget_ = this;
        mBeAttackTriggerBullet_ = relay;
    }
    RefreshFlightGates();
}

// Folds two settings into one switch of the flight record, so it has to run again whenever either
// of them changes.
void NormalBullet::RefreshFlightGates() {
    FlightSwitch<flight_gate::kScreenReboundReturn>(mFlight_.place.flags) =
        mUseScreenReboundMode_ && mScreenReboundReturnMode_;
}

// Clears the running state but, unlike Reset, keeps the emitter, the fixed return time and a
// follow target already given. Only the target's collider is dropped, and StepFlight accepts a
// target that has none.
void NormalBullet::Init() {
    mIsSpeedNeedChange_ = true;
    mPreFrameDis_ = std::numeric_limits<float>::max();
    mFollowCollider2D_ = nullptr;
    mTimer_ = 0;
    mAccTimer_ = 0;
    mSequenceRunningTimer_ = 0;
    mFollowTimer_ = 0;
    mDelayDestoryTimer_ = 0;
    mCollideTimer_ = 0;
    mSequenceSpriteIndex_ = 0;
    mDelayDestory_ = false;
    mCurrentSpeed_ = mStartSpeed_;
}

void NormalBullet::Reset() {
    mCollideTimer_ = 0;
    mSequenceSpriteIndex_ = 0;
    mIsSpeedNeedChange_ = true;
    mCurrentSpeed_ = mStartSpeed_;
    mFollowTransform_ = nullptr;
    mFollowCollider2D_ = nullptr;
    mTimer_ = 0;
    mAccTimer_ = 0;
    mSequenceRunningTimer_ = 0;
    mFollowTimer_ = 0;
    mDelayDestoryTimer_ = 0;
    mFixedTimer_ = 0;
    // Wiped along with its timer, so InitBy has to follow before the bullet flies again.
    mFixedTime_ = 0;
    mDelayDestory_ = false;
    // The largest value makes the first distance measured in step 12 count as an approach.
    mPreFrameDis_ = std::numeric_limits<float>::max();
    mEmitter_ = nullptr;
    // Back at zero, so a first-tick callback set for the next flight fires again.
    mTickCounter = 0;
    AttackerAndAttackable::Reset();
}

void NormalBullet::Tick() {
    if (mTickCounter == 0 && FirstTickDelegate) {
        // Moved out and cleared before the call, so the callback runs once and can assign a new
        // delegate without having it wiped.
        auto fn = std::move(FirstTickDelegate);
        FirstTickDelegate = nullptr;
        fn();
    }
    ++mTickCounter;
}

// The order matters: homing and acceleration settle heading and speed before the move, and the
// lifetime and locked-point checks look at the position after it. Any death ends the step, because
// the object may already be back in the pool.
void NormalBullet::StepFlight(float dt) {
    // 1. Frame animation and ticks, paused or not.
    DoSequenceSpriteLogic(dt);
    Tick();
    // 2.
    if (isPauseLogic_) return;
    // 3.
    if (mIgnoreOutScreenTimer_ > 0) mIgnoreOutScreenTimer_ -= dt;
    engine::Transform* t = transform();
    // 4. Dead and waiting in separate destroy mode.
    if (mDelayDestory_) {
        if (engine::Collider2D* c = mColliderCom_.get()) c->SetEnabled(false);
        // Each child goes dark at its own time, tested before the timer grows. With steps of 0.25,
        // a child set to 0.25 is hidden on the second step, and a main time of 1 sends the whole
        // object back at the end of the fourth.
        for (const GameObjectHideData& hide : mChildNodeHideTimeDic_)
            if (hide.Value <= mDelayDestoryTimer_ && hide.Key && hide.Key->activeSelf()) hide.Key->SetActive(false);
        mDelayDestoryTimer_ += dt;
        if (mDelayDestoryTimer_ >= mMainNodeDelayDestoryTime_) ReturnToPool();
        return;
    }
    // 5. Homing inside its window.
    if (mEnableFollowMode_ && mTimer_ > mFollowDelayTime_ && mFollowTimer_ < mFollowTime_) {
        // A target counts while its transform exists and its collider, if one was recorded, is
        // still usable. A target handed in through SetFollowTransfrom can have no collider on
        // record, and then the transform alone decides.
        const bool usable =
            mFollowTransform_ && (mFollowCollider2D_.InstanceID() == 0 || BattleQueries::IsUsable(mFollowCollider2D_));
        if (!usable) {
            mFollowTransform_ = nullptr;
            // With a layer value below 1 there is no search, and the bullet keeps its heading
            // until a target is set from outside.
            if (mFollowLayer_ >= 1) {
                const engine::Vector3 pos = t->position();
                const auto found = BattleQueries::OverlapCircle(engine::Vector2(pos.x, pos.y), 10, mFollowLayer_);
                // Kept as a whole number: a later candidate wins only below the whole part of the best so far.
                std::int64_t best = 2147483647;
                for (const auto& c : found) {
                    engine::Transform* ct = BattleQueries::TransformOf(c);
                    if (!ct) continue;
                    const float d = (ct->position() - pos).sqrMagnitude();
                    if (d < static_cast<float>(best)) {
                        // A candidate at squared distance 9.7 is stored as 9, so a later one at
                        // 9.3 loses and one at 8.9 wins.
                        best = static_cast<std::int64_t>(d);
                        mFollowTransform_ = ct;
                        mFollowCollider2D_ = c;
                    }
                }
            }
        }
        if (engine::Transform* target = mFollowTransform_.get()) {
            const engine::Vector3 to = (target->position() - t->position()).normalized();
            // The share of the turn made this step: dt 0.02 at a rate of 20 gives 0.4, so heading
            // (0, 1) with the target at (1, 0) blends to (0.4, 0.6). Capped at 1, so a long frame
            // cannot overshoot the target's direction.
            const float k = engine::Mathf::Clamp(dt * mFollowChangeAngleRate_, 0.0f, 1.0f);
            const engine::Vector3 h(mNormal_.x + (to.x - mNormal_.x) * k, mNormal_.y + (to.y - mNormal_.y) * k,
                                    mNormal_.z * (1 - k));
            t->SetRotation(FacingOf(h));
            // Back to unit length, or the blend would slow the bullet: (0.4, 0.6) is only about
            // 0.72 long.
            mNormal_ = h.normalized();
        }
        // Runs with or without a target, so the homing window closes on time even if nothing was
        // found.
        mFollowTimer_ += dt;
    }
    // 6. Acceleration: a whole speed step per interval.
    if (mIsSpeedNeedChange_) {
        // The step is not scaled by dt, and the end speed bounds it: start 5, step 2 and end 8
        // give 5, 7, 8. With a negative step the end speed is the floor instead. An interval of 0
        // or less changes the speed on each step.
        if (mAccTimer_ >= mAccTime_) {
            mAccTimer_ = 0;
            if (mAccSpeed_ > 0)
                mCurrentSpeed_ = std::min(mCurrentSpeed_ + mAccSpeed_, mEndSpeed_);
            else if (mAccSpeed_ < 0)
                mCurrentSpeed_ = std::max(mCurrentSpeed_ + mAccSpeed_, mEndSpeed_);
        } else {
            mAccTimer_ += dt;
        }
    }
    // 7. Flight.
    const engine::Vector3 dir = mUseForceNormal_ ? mForceNormal_ : mNormal_;
    mTimer_ += dt;
    // The distance covered this frame; the arrival tests of steps 9 and 12 use it as their reach
    // as well.
    const float s = dt * mCurrentSpeed_;
    if (mFixedTimeReturn_) mFixedTimer_ += dt;
    engine::Vector3 move = dir * s;
    // 8. Orbit.
    if (mUseRotateMode_) {
        const float k = mRotateDirection_ == RotateDirection::eCW ? 1.0f : -1.0f;
        // In radians; the perimeter cancels out to dt * 60 * speed / radius, with the sign taken
        // from k. Speed 0.1 at radius 2 and dt 1/60 gives 0.05. InitBy guarantees a radius above
        // zero whenever it leaves the mode on.
        const float a = dt * (mRotateSpeed_ / mRotateCirclePerimeter * 2 * engine::Mathf::PI * k * 60);
        const engine::Vector3 u = engine::Vector3(std::sin(a), std::cos(a), 0).normalized();
        const float r = mRotateRadius;
        // The straight line between two points of the circle, from its top to the point at angle
        // a. Turned by the angle gathered so far, it is added to the forward move, so the orbit
        // travels along with the bullet.
        const engine::Vector3 chord(r * u.x, r * u.y - r, r * u.z);
        move = move + engine::Quaternion::Euler(0, 0, mRotateMovedAngleVal_) * chord;
        mRotateMovedAngleVal_ = std::fmod(mRotateMovedAngleVal_ + a * kRad2DegBullet, 360.0f);
        // fmod keeps the sign, so a negative remainder is lifted back into the circle: -30 becomes
        // 330.
        if (mRotateMovedAngleVal_ < 0) mRotateMovedAngleVal_ += 360.0f;
    }
    // 9. Return to the creator, or the plain move.
    engine::Transform* creator = mCreatorTrans_.get();
    // Two ways lead home: the rebounds are used up in return mode, or the fixed time has passed.
    // Without a creator neither applies and the bullet flies on. While returning, the move worked
    // out above, orbit included, is not used.
    const bool returning =
        creator && ((mUseScreenReboundMode_ && mScreenReboundReturnMode_ && mScreenReboundTime_ < 1) ||
                    (mFixedTimeReturn_ && mFixedTimer_ > mFixedTime_));
    if (returning) {
        const engine::Vector3 pos = t->position();
        const engine::Vector3 c = creator->position();
        const engine::Vector3 heading = (c - pos).normalized();
        // Arrival means that this step would pass the creator. With the creator at x 0, the bullet
        // at 0.3 and a step of 0.5 straight towards it, x goes to -0.2 and the sign flips. Zero
        // counts as positive.
        const auto sign = [](float v) { return v >= 0 ? 1 : -1; };
        // Landing exactly on the creator counts too: from there the heading is zero and it would never cross.
        const bool arrived = sign(pos.x - c.x) != sign(pos.x + s * heading.x - c.x) ||
                             sign(pos.y - c.y) != sign(pos.y + s * heading.y - c.y) ||
                             (c - pos).sqrMagnitude() <= s * s;
        if (arrived) {
            // Placed exactly on the creator before dying, so that death effects appear there.
            t->SetPosition(c);
            SetDead(true, BulletDeadTriggerType::eCollision);
            return;
        }
        t->SetLocalPosition(t->localPosition() + heading * s);
        if (mFixedTimeReturn_) t->SetRotation(FacingOf(c - pos));
    } else {
        t->SetLocalPosition(t->localPosition() + move);
    }
    // 10. Depth easing.
    if (mIsUseMoveToFixedZPos_) {
        engine::Vector3 p = t->position();
        // Closes a share of the remaining gap each step: at rate 5 and dt 0.02 that is a tenth, so
        // from 0 towards 1 the depth goes 0.1, 0.19 and so on.
        p.z = engine::Mathf::Lerp(p.z, mMoveFixedZPos_, dt * mMoveFixedZPosRate_);
        t->SetPosition(p);
    }
    // 11. Lifetime. The step ends at death: nothing more may happen to a dead bullet this frame.
    if (mLiveTime_ > 0 && mTimer_ > mLiveTime_) {
        // A live time of 0 or less sets no limit.
        SetDead(true, BulletDeadTriggerType::eLiveTimeEnd);
        return;
    }
    // 12. Locked point.
    if (dt > 0 && mUseLockPointByObject_) {
        // A zero dt must not get in here: the distance would not shrink, and the bullet would be
        // taken for arrived and snap to the point.
        const float d = (t->position() - mTargetPoint).sqrMagnitude();
        const float previous = mPreFrameDis_;
        mPreFrameDis_ = d;
        // Flies on while the point is more than one step away and still coming nearer. With a step
        // of 0.2 a distance of 0.5 goes on, since 0.25 is above 0.04. A distance that stops
        // shrinking means the bullet has passed the point, and it is put back on it.
        if (d > s * s && d < previous) return;
        mPreFrameDis_ = std::numeric_limits<float>::max();
        t->SetPosition(mTargetPoint);
        // Called directly, because the SetDead below carries no death type and creates nothing
        // itself. Both come after the snap, so they appear on the point, and before SetDead, which
        // may pool the object.
        CreateDeadEffectPrefab();
        CreatemBulletEmitterWhenDead();
        SetDead(true);
    }
}

// Effect and emitters are each created only if their own setting includes this kind of death. They
// come before the plain SetDead, while the bullet is still active and in place.
void NormalBullet::SetDead(bool dead, BulletDeadTriggerType type) {
    if (dead) {
        if (mIsDead_) return;  // one death per flight
        if (HasAllFlags(mCreateDeadEffectPrefabType_, type)) CreateDeadEffectPrefab();
        if (HasAllFlags(mDeadCreateBulletEmitterType_, type)) CreatemBulletEmitterWhenDead();
    }
    SetDead(dead);
}

void NormalBullet::SetDead(bool dead) {
    if (dead && mIsDead_) return;  // a second death would pool the object twice
    mIsDead_ = dead;
    if (!dead) return;
    // mIsDead_ is already set, so a listener that kills the bullet again gets turned away at the
    // top.
    OnDead.Invoke(gameObject());
    if (mUseSeparateDestoryMode_) {
        // The object stays active; StepFlight now hides its children one by one and returns it
        // when the main delay is over.
        mDelayDestory_ = true;
        mDelayDestoryTimer_ = 0;
    } else {
        ReturnToPool();
    }
}

void NormalBullet::ReturnToPool() {
    // An inactive object has already left the battle, so it is not stored a second time.
    if (!gameObject()->activeSelf()) return;
    if (PoolManager* pool = PoolManager::GetInstance())
        pool->StoreObject(gameObject(), true);
    else
        gameObject()->SetActive(false);
}

void NormalBullet::CountHit(AttackerAndAttackable* other) {
    ++mCollideTimer_;
    if (other && (other->IsBulletObject() || other->IsLaserObject()))
        if (auto* resist = GetComponent<BulletResistProperty>()) resist->DoResistLogic(this, other);
    // Checked again because the resist logic above was handed this bullet and can have ended it.
    if (!mIsDead_ && mCollideTimer_ >= mVaildCollideTime_) SetDead(true, BulletDeadTriggerType::eCollision);
}

// Sorts a contact by layer: screen edges can rebound, the outer border sends the bullet back to
// the pool, and the rest can count as a hit. The relay, when given, stands for the attacker behind
// the object that was touched.
void NormalBullet::TriggerEnter2D(engine::GameObject* other, BeAttackTrigger* relay) {
    // A dead bullet (waiting in the pool or in separate destroy mode) touches nothing.
    if (!other || mIsDead_ || mDelayDestory_ || !gameObject()->activeInHierarchy()) return;
    const int layer = other->layer();
    if (IsExcluded(other) || (mExcludeCollisionLayerMask_ & static_cast<std::int32_t>(1u << (layer & 31))) != 0) return;
    if (BattleLayer::IsScreenEdge(layer)) {
        if (!mUseScreenReboundMode_) return;
        // One bit for each edge, counted from the left one: the left layer gives 1, a layer two
        // numbers higher gives 4.
        const int side = 1 << (layer - BattleLayer::eScreenColliderL);
        // With no rebounds left, or on a side not chosen, the bullet simply flies through the
        // edge.
        if (mScreenReboundTime_ < 1 || (mScreenReboundSideType_ & side) == 0) return;
        // When this reaches 0 in return mode, StepFlight turns the bullet back to its creator.
        --mScreenReboundTime_;
        engine::Transform* t = transform();
        if (layer == BattleLayer::eScreenColliderT) {
            mNormal_.y = -mNormal_.y;
            // The top edge adds a random turn of up to 10 degrees to the mirrored heading. Heading
            // (1, 1) becomes (1, -1), which is -135; with a turn of 5 it leaves at -130. mNormal_
            // is then rebuilt from the angle so that flight and picture agree.
            const float angle =
                engine::Vector3::SignedAngle(engine::Vector3::up(), engine::Vector3(mNormal_.x, mNormal_.y, 0),
                                             engine::Vector3::forward()) +
                static_cast<float>(engine::Random::Range(0, 20) - 10);
            t->SetRotation(engine::Quaternion::Euler(0, 0, angle));
            mNormal_ = HeadingOfAngle(angle);
        } else {
            if (layer == BattleLayer::eScreenColliderB)
                mNormal_.y = -mNormal_.y;
            else
                mNormal_.x = -mNormal_.x;
            t->SetRotation(FacingOf(mNormal_));
        }
        return;
    }
    if (layer == BattleLayer::eOutScreen) {
        // During this grace time a bullet can cross the border, for instance one that starts
        // outside it.
        if (mIgnoreOutScreenTimer_ > 0) return;
        ReturnToPool();  // leaves the battle: no death, no effects, no notification
        return;
    }
    if (mVaildCollideTime_ > 0) {
        AddAttackedObject(other);
        // Counted before the other side is told. With two hits allowed, the first contact leaves
        // the count at 1 and the bullet flies on; the second makes it 2 and ends the flight.
        ++mCollideTimer_;
        AttackerAndAttackable* target = relay ? relay->mTaget_.get() : other->GetComponent<AttackerAndAttackable>();
        if (relay) relay->BeAttack(this);
        // Delivering the hit hands this bullet to the relay, so it may be dead by now; then
        // nothing more is counted.
        if (!mIsDead_) {
            if (target && (target->IsBulletObject() || target->IsLaserObject()))
                if (auto* resist = GetComponent<BulletResistProperty>()) resist->DoResistLogic(this, target);
            if (!mIsDead_ && mCollideTimer_ >= mVaildCollideTime_) SetDead(true, BulletDeadTriggerType::eCollision);
        }
    }
    if (mEnableFollowMode_ && mChangeTargetWhenCollide_) {
        // Forgotten so that the next homing step searches afresh, as long as the homing window is
        // still open.
        mFollowTransform_ = nullptr;
        mFollowCollider2D_ = nullptr;
    }
}

// Being hit draws on the same count as hitting, so contacts of both kinds together use up the hits
// allowed.
void NormalBullet::DoBeAttackLogic(AttackerAndAttackable* data) {
    if (mIsDead_ || mVaildCollideTime_ < 1) return;
    CountHit(data);
}

// If the asset had homing off, a short fixed window is set up: it opens after 0.05 seconds and
// lasts 0.2. If the asset had it on, its own settings stay, enableFollow is ignored and only the
// target changes.
void NormalBullet::SetFollowTransfrom(bool enableFollow, engine::Transform* tf) {
    if (!mEnableFollowModeWhenInit_) {
        mChangeTargetWhenCollide_ = false;
        mEnableFollowMode_ = enableFollow;
        mFollowLayer_ = 12;
        mFollowDelayTime_ = 0.05f;
        mFollowTime_ = 0.2f;
        mFollowChangeAngleRate_ = 20;
    }
    mFollowTransform_ = tf;
}

void NormalBullet::SetLayer(int layer) {
    gameObject()->SetLayer(layer);
    BattleQueries::PutColliderOnLayer(mColliderCom_, layer);
}

void NormalBullet::ApplyPassedAngle(BulletEmitter* emitter) const {
    if (!mDeadCreateBulletEmitterUsePassedAngle_) return;
    // Measured from the x axis, not from up as in FacingOf: a bullet flying straight up passes 90.
    // An offset of 10 and a random value of 5 then give 95 to 105.
    const float angle = std::atan2(mNormal_.y, mNormal_.x) * kRad2DegBullet +
                        mDeadCreateBulletEmitterPassedAngleOffsetValue_ +
                        (engine::Random::Range(0.0f, 2 * mDeadCreateBulletEmitterPassedAngleRandomValue_) -
                         mDeadCreateBulletEmitterPassedAngleRandomValue_);
    emitter->SetOverrideEmitAngle(true, angle);
}

void NormalBullet::CreateDeadEffectPrefab() {
    if (mHadRebound_ || !mDeadEffectPrefab_) return;
    engine::GameObject* effect = nullptr;
    if (mUsePoolObjectToCreateDeadEffect_) {
        // Without a pool no effect is created; there is no fallback to a fresh copy.
        if (PoolManager* pool = PoolManager::GetInstance()) effect = pool->GetPoolObject(mDeadEffectPrefab_, true);
    } else {
        effect = engine::Object::Instantiate(mDeadEffectPrefab_);
    }
    if (!effect) return;
    effect->transform()->SetPosition(transform()->position());
    // Detached with its world position kept, so the effect stays where the bullet died instead of
    // moving with some parent.
    effect->transform()->SetParent(nullptr, true);
    // Active emitters inside the effect fire on the bullet's behalf, so they take over its attack
    // data and creator.
    for (BulletEmitter* e : effect->GetComponentsInChildren<BulletEmitter>(false)) {
        e->CopyAttackDataFrom(this);
        e->CopyBufCreatorDataFrom(this, true);
        e->setCreateByBulletDie();
        ApplyPassedAngle(e);
    }
}

void NormalBullet::CreatemBulletEmitterWhenDead() {
    if (mHadRebound_ || mDeadCreateBulletEmitterAssetList_.empty()) return;
    const engine::Vector3 pos = transform()->position();
    for (const auto& asset : mDeadCreateBulletEmitterAssetList_) {
        // One separate emitter object for each asset, independent of the bullet, which may be
        // pooled right afterwards.
        engine::GameObject* go = engine::GameObject::Create("DeadCreateEmitter");
        go->transform()->SetPosition(pos);
        auto* e = go->AddComponent<BulletEmitter>();
        e->SetBulletEmitterAsset_(asset.get());
        e->CopyAttackDataFrom(this);
        e->CopyBufCreatorDataFrom(this, true);
        e->setCreateByBulletDie();
        ApplyPassedAngle(e);
    }
}

void NormalBullet::DoSequenceSpriteLogic(float dt) {
    if (!mUseSequenceSpriteMode_ || !mSpriteRendererCom_ || mSequenceSprites_.empty()) return;
    const std::size_t count = mSequenceSprites_.size();
    if (mSequenceTimes_.size() < count) {
        // A broken template: the animation stops for good rather than read past the times.
        engine::Log::Warningf("NormalBullet '{}': {} frame times for {} frames; frame animation off", name(),
                              mSequenceTimes_.size(), count);
        mUseSequenceSpriteMode_ = false;
        return;
    }
    // The index can be stale if the list of sprites is shorter than it was.
    if (mSequenceSpriteIndex_ < 0 || static_cast<std::size_t>(mSequenceSpriteIndex_) >= count)
        mSequenceSpriteIndex_ = 0;
    mSequenceRunningTimer_ += dt;
    const float frameTime = mSequenceTimes_[static_cast<std::size_t>(mSequenceSpriteIndex_)];
    if (mSequenceRunningTimer_ < frameTime) return;
    // The surplus carries over, but a call moves on by one frame at most: with frames of 0.1, a dt
    // of 0.25 shows the next frame and leaves 0.15 for the following call.
    mSequenceRunningTimer_ -= frameTime;
    ++mSequenceSpriteIndex_;
    // Past the last frame, circle mode starts over while other modes hold it: with four frames,
    // index 4 becomes 0 or 3.
    if (static_cast<std::size_t>(mSequenceSpriteIndex_) >= count)
        mSequenceSpriteIndex_ = mSequencePlayType_ == SequencePlayType::eCircle ? 0 : static_cast<int>(count) - 1;
    mSpriteRendererCom_->SetSprite(mSequenceSprites_[static_cast<std::size_t>(mSequenceSpriteIndex_)]);
}

NormalBullet* NormalBullet::On(const engine::GameObject* go) {
    if (!go) return nullptr;
    // The class is final, so an exact type test finds what a cast would, without walking class trees. The type
    // record's address is tried first: comparing names costs a string compare for every other component.
    const int n = go->componentCount();
    for (int i = 0; i < n; ++i) {
        engine::Component* c = go->GetComponentAtIndex(i);
        if (&typeid(*c) == &typeid(NormalBullet)) return static_cast<NormalBullet*>(c);
    }
    // The same type can have more than one type record when several shared libraries are loaded,
    // so a failed address test proves nothing; this slower pass compares the types themselves.
    for (int i = 0; i < n; ++i) {
        engine::Component* c = go->GetComponentAtIndex(i);
        if (typeid(*c) == typeid(NormalBullet)) return static_cast<NormalBullet*>(c);
    }
    return nullptr;
}

void NormalBullet::Awake() {
    mCurTrans_ = transform();
    mFlightCold_.transform = transform();
    // The position lives in the flight record from now on (not for a transform with children).
    transform()->BindSource(&mFlight_.place);
    BattleQueries::TakeOwnCollider(*gameObject(), mColliderCom_);
    // With a custom sprite node, the renderer set in the template is kept.
    if (!mUseCustomSpriteNode_) mSpriteRendererCom_ = GetComponent<engine::SpriteRenderer>();
}

void NormalBullet::OnEnable() {
    // The delayed destruction of an earlier flight may have hidden these children, so they are
    // shown again for this one.
    if (mUseSeparateDestoryMode_)
        for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(true);
    mFlightCold_.transform = transform();
    BulletSystem& system = BulletSystem::Instance();
    system.List(mFlightSlot_);
    // In this mode each bullet carries its own stepper component, made here and taken away again
    // in OnDisable.
    if (system.stepMode() == BulletSystem::StepMode::PerBehaviour) {
        auto* stepper = AddComponent<NormalBulletStepper>();
        stepper->mBullet = this;
        mStepper_ = stepper;
    }
}

void NormalBullet::Start() {
    Init();
}

void NormalBullet::OnDisable() {
    BulletSystem::Instance().Unlist(mFlightSlot_);
    if (auto* stepper = mStepper_.As<NormalBulletStepper>().get()) {
        // Cut off before it is destroyed, so a stepper that lives on for a moment no longer
        // reaches this bullet.
        stepper->mBullet = nullptr;
        engine::Object::Destroy(stepper);
    }
    mStepper_ = nullptr;
}

void NormalBullet::OnDestroy() {
    // Asks first whether a pool exists, so that GetInstance is not called during teardown when
    // there is none. The pool must forget the object, or it could hand out a destroyed bullet.
    if (PoolManager::IsInstantiated())
        if (PoolManager* pool = PoolManager::GetInstance()) pool->UnStoreObject(gameObject());
}

// InitBy writes none of these members, so they keep the template's values from one flight to the
// next. The switches held in the flight record go through a getter and a setter, the ordinary
// members are registered directly.
void NormalBullet::Reflect(engine::TypeBuilder<NormalBullet>& t) {
    using B = NormalBullet;
    t.Base<AttackerAndAttackable>();
    t.Property(
        "mUseForceNormal_", [](const B& b) -> bool { return b.mUseForceNormal_; },
        [](B& b, bool v) { b.mUseForceNormal_ = v; });
    t.Field("mForceNormal_", &B::mForceNormal_);
    t.Field("mUseCustomSpriteNode_", &B::mUseCustomSpriteNode_);
    t.Field("mSpriteRendererCom_", &B::mSpriteRendererCom_);
    t.Field("mUseSeparateDestoryMode_", &B::mUseSeparateDestoryMode_);
    t.Field("mMainNodeDelayDestoryTime_", &B::mMainNodeDelayDestoryTime_);
    t.Field("mChildNodeHideTimeDic_", &B::mChildNodeHideTimeDic_);
    t.Property(
        "mUseSequenceSpriteMode_", [](const B& b) -> bool { return b.mUseSequenceSpriteMode_; },
        [](B& b, bool v) { b.mUseSequenceSpriteMode_ = v; });
    t.Field("mSequenceSprites_", &B::mSequenceSprites_);
    t.Field("mSequenceTimes_", &B::mSequenceTimes_);
    t.Field("mSequencePlayType_", &B::mSequencePlayType_);
    t.Field("mExcludeCollisionLayerMask_", &B::mExcludeCollisionLayerMask_);
    t.Field("mLockObjectSearchLayerMask_", &B::mLockObjectSearchLayerMask_);
    t.Property(
        "mIsUseMoveToFixedZPos_", [](const B& b) -> bool { return b.mIsUseMoveToFixedZPos_; },
        [](B& b, bool v) { b.mIsUseMoveToFixedZPos_ = v; });
    t.Field("mMoveFixedZPos_", &B::mMoveFixedZPos_);
    t.Field("mMoveFixedZPosRate_", &B::mMoveFixedZPosRate_);
    t.Field("mEffectByReboundBullet_", &B::mEffectByReboundBullet_);
}

ENGINE_REGISTER_TYPE(NormalBullet)

}  // namespace game
