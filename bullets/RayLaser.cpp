/*
 * Drives a ray that grows from its own position, is cut at the nearest thing it meets and damages
 * it at intervals. LateUpdate runs each frame in a fixed order: grow, forget hits that are due,
 * cast, then draw, set the width and check the lifetime. Two lists work together: one holds the
 * triggers hit and when, the other the targets behind them with a subscription to their death.
 * Entries leave both when the interval is over or the target dies. Awake must come before InitBy,
 * which sets up the line renderer that Awake finds or adds.
 */
#include "bullets/RayLaser.h"

#include "bullets/BattleQueries.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEnumUtility.h"
#include "bullets/LaserSupport.h"
#include "bullets/RayLaserAssert.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/RendererTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace game {

// Null when there is no emitter to ask. The getters below then fall back to the laser itself, so a
// ray can outlive its emitter.
AttackerAndAttackable* RayLaser::LiveEmitter() const {
    return mEmitter.get();
}

AttackerAndAttackable* RayLaser::GetRootAttacker() {
    AttackerAndAttackable* e = LiveEmitter();
    return e ? e->GetRootAttacker() : this;
}

AttackerAndAttackable* RayLaser::GetAttackFamily() {
    AttackerAndAttackable* e = LiveEmitter();
    return e ? e->GetAttackFamily() : this;
}

// The percentage is a fraction here, as InitBy has divided it by 100. A base of 40 with 0.5 gives
// 20, and 0 gives no damage at all; a negative value means the base is used as it is.
float RayLaser::GetAttackValue() {
    AttackerAndAttackable* e = LiveEmitter();
    const float base = e ? e->GetAttackValue() : AttackerAndAttackable::GetAttackValue();
    return mAttackPercent_ >= 0 ? base * mAttackPercent_ : base;
}

// The emitter's live value, else the laser's own copy.
#define RAY_LASER_FORWARD(Getter)                                 \
    float RayLaser::Getter() {                                    \
        AttackerAndAttackable* e = LiveEmitter();                 \
        return e ? e->Getter() : AttackerAndAttackable::Getter(); \
    }
// Each line expands to one complete getter. GetAttackValue is written out above because it also
// applies the laser's own percentage.
RAY_LASER_FORWARD(GetAttackChangeValue)
RAY_LASER_FORWARD(GetCritChanceValue)
RAY_LASER_FORWARD(GetCritAttackChangeValue)
RAY_LASER_FORWARD(GetOneKillChanceValue)
RAY_LASER_FORWARD(GetLowHpOneKillChanceValue)
RAY_LASER_FORWARD(GetAttackedDropCoinChangeValue)
#undef RAY_LASER_FORWARD

void RayLaser::Awake() {
    mLineRendererCom_ = gameObject()->GetComponent<engine::LineRenderer>();
    // Reuses a renderer already on the object and adds one only if there is none.
    if (!mLineRendererCom_) mLineRendererCom_ = gameObject()->AddComponent<engine::LineRenderer>();
    mLineRendererCom_->SetTextureMode(engine::LineTextureMode::Tile);
}

// Clears the state of one run and keeps the settings from InitBy. Emptying the target list also
// ends the death subscriptions, because their tokens live in its entries. Call it before InitBy,
// which draws the first line with the current length.
void RayLaser::Reset() {
    AttackerAndAttackable::Reset();
    mTempUseAttackableList_.clear();
    mCheckingAttackAbleDic_.clear();
    mAttackTriggerDict.clear();
    mLasetWidthMode_ = LaserWidthMode::eStart;
    mLaserLength = 0;
    mLiveTimer_ = 0;
    mWidthTimer_ = 0;
    mLastAttackTime_ = 0;
    transform()->SetLocalRotation(engine::Quaternion::identity());
}

void RayLaser::InitBy(const RayLaserAssert& a) {
    mIsBulletObject_ = true;
    mLiveTime_ = a.mLiveTime_;
    mMaterial_ = a.mMaterial_;
    mStartWidth_ = a.mStartWidth_;
    mTimeStartToHold_ = a.mTimeStartToHold_;
    mHoldWidth_ = a.mHoldWidth_;
    mTimeHold_ = a.mTimeHold_;
    mEndWidth_ = a.mEndWidth_;
    mTimeHoldToEnd_ = a.mTimeHoldToEnd_;
    mMaxLength_ = a.mMaxLength_;
    mColliderLengthFixedValue_ = a.mColliderLengthFixedValue_;
    mColliderWidthFixedValue_ = a.mColliderWidthFixedValue_;
    mAttackEffectCheckTimer_ = a.mAttackEffectCheckTimer_;
    mCornerVertics_ = a.mCornerVertics_;
    mCapVertics_ = a.mCapVertics_;
    // Converts whole percent to a fraction and folds all negative values into -1: 150 becomes 1.5,
    // 0 stays 0 and -20 becomes -1.
    mAttackPercent_ = a.mAttackPercent_ < 0 ? -1.0f : static_cast<float>(a.mAttackPercent_) / 100.0f;
    mColliderEffectPrefab_ = a.mCollideEffectPrefabObject_;
    mParticleEffectPrefab_ = a.mLaserParticleEffectPrefabObject_;
    mIsRayEffect = a.mIsRay;
    mLaserSpeed = a.mBaseSpeed_;
    mLaserUSpeed = a.mTexUSpeed_;
    // Screen edges never stop the ray.
    mRaycastLayerCollisionMask_ =
        engine::Physics2D::GetLayerCollisionMask(gameObject()->layer()) & ~BattleLayer::kScreenEdgeMask;

    // A second call must remove the earlier effect first, or the old one would stay under the ray
    // beside the new one. Setting the reference to null also covers an asset without an effect
    // prefab.
    if (mParticleEffect_) engine::Object::Destroy(mParticleEffect_);
    mParticleEffect_ = nullptr;
    if (mParticleEffectPrefab_) {
        engine::GameObject* fx = engine::Object::Instantiate(mParticleEffectPrefab_, transform());
        fx->transform()->SetLocalPosition(engine::Vector3(0, mLaserLength, -0.1f));
        // Pause shrinks the effect to nothing, so Resume needs this scale to bring it back.
        ParticleEffectOriginScale = fx->transform()->localScale();
        mParticleEffect_ = fx;
    }

    engine::LineRenderer* line = mLineRendererCom_.get();
    if (!line) return;
    LaserSupport::SetUpLine(*line, {a.mUseCustomRenderLayer_, &a.mCustomRenderLayerName_, a.mSortingOrder_,
                                    mCornerVertics_, mCapVertics_, mMaterial_, mStartWidth_});
    line->SetTextureMode(engine::LineTextureMode::Tile);
    // The points are computed from world positions, and LateUpdate writes indices 0 and 1. It also
    // reads point 1 back to smooth the tip, so both points need a sensible value from the start.
    line->SetUseWorldSpace(true);
    line->SetPositionCount(2);
    const engine::Vector3 o = transform()->position();
    line->SetPosition(0, o);
    line->SetPosition(1, o + transform()->up() * mLaserLength);
}

float RayLaser::LaserMoveSpeed() {
    // Writes the fallback into the field, so a speed of 0 or less becomes 15 for good and not just
    // for this call.
    if (mLaserSpeed <= 0) mLaserSpeed = 15;
    return mLaserSpeed;
}

float RayLaser::LaserUSpeed() {
    if (mLaserUSpeed <= 0) mLaserUSpeed = 6;
    return mLaserUSpeed / mAtkSpeedFactor;
}

// Half the drawn width, slightly narrowed and scaled by the collider factor. With factor 1, a
// width of 0.25 gives (0.25 - 0.05) * 0.5 = 0.1. Widths up to 0.05 are not narrowed, which keeps
// the radius from going negative: 0.04 gives 0.02. Without a line the radius is 0.
float RayLaser::ColRadius() const {
    const engine::LineRenderer* line = mLineRendererCom_.get();
    const float w = line ? line->startWidth() : 0.0f;
    return mColliderWidthFixedValue_ * (w > 0.05f ? w - 0.05f : w) * 0.5f;
}

// Asks the renderer once and keeps the result. While there is no renderer the cache stays empty
// and the next call tries again.
engine::Material* RayLaser::LineMaterial() {
    if (!mRenderMaterial)
        if (engine::LineRenderer* line = mLineRendererCom_.get()) mRenderMaterial = line->material();
    return mRenderMaterial.get();
}

// Runs in each frame that is not paused, so a change on the emitter takes effect at once. The
// value is used as a divisor, and 1 leaves speeds unchanged when there is no emitter.
void RayLaser::CheckEmitterAttr() {
    BulletEmitter* e = mEmitter.get();
    mAtkSpeedFactor = e ? e->mEmitIntervalTimeEachWaveChangePercentValue_ : 1.0f;
}

bool RayLaser::IsWaiting(const BeAttackTrigger* trigger) const {
    return std::any_of(mCheckingAttackAbleDic_.begin(), mCheckingAttackAbleDic_.end(),
                       [trigger](const HitEntry& h) { return h.key == trigger; });
}

// Runs from a target's death event and removes the target from both lists. A target that has
// already been released is not found and nothing happens.
void RayLaser::OnGameObjectDeadReleaseFunc(engine::GameObject* target) {
    AttackerAndAttackable* a = target ? target->GetComponent<AttackerAndAttackable>() : nullptr;
    if (!a) return;
    const auto it = std::find_if(mAttackTriggerDict.begin(), mAttackTriggerDict.end(),
                                 [a](const TargetEntry& e) { return e.key == a; });
    if (it == mAttackTriggerDict.end()) return;
    // Taken before the entry is erased, since the iterator is no longer valid after that.
    const BeAttackTrigger* trigger = it->trigger.get();
    std::erase_if(mCheckingAttackAbleDic_, [trigger](const HitEntry& h) { return h.key == trigger; });
    mAttackTriggerDict.erase(it);  // drops the subscription: called from the event, which allows it
}

void RayLaser::DoCheckAttackableLogic(float /*deltaTime*/) {
    const double t = engine::Time::time();
    mTempUseAttackableList_.clear();
    for (const HitEntry& h : mCheckingAttackAbleDic_) {
        // One vanished trigger empties both lists. The other targets then no longer count as
        // waiting, and only the ray's own interval in CastAndHit delays their next hit. The return
        // is required, as the loop cannot go on over a cleared list.
        if (!h.trigger) {
            mCheckingAttackAbleDic_.clear();
            mAttackTriggerDict.clear();
            engine::Log::Info("RayLaser CheckAttackable Logic mCheckingAttackAbleDic_ occur null");
            return;
        }
        if (t - h.time >= AttackCheckInterval()) mTempUseAttackableList_.push_back(h.trigger);
    }
    for (const auto& done : mTempUseAttackableList_) {
        const BeAttackTrigger* key = done.get();
        std::erase_if(mCheckingAttackAbleDic_, [key](const HitEntry& h) { return h.key == key; });
        if (const AttackerAndAttackable* target = key ? key->mTaget_.get() : nullptr)
            std::erase_if(mAttackTriggerDict, [target](const TargetEntry& e) { return e.key == target; });
    }
}

// Records a hit in both lists. A second trigger with the same target adds a hit but no further
// subscription, so the death handler runs once per target.
void RayLaser::Remember(BeAttackTrigger* trigger, double time) {
    mCheckingAttackAbleDic_.push_back({trigger, trigger, time});
    AttackerAndAttackable* target = trigger->mTaget_.get();
    // Without a target there is no death event to follow; the hit then leaves by time alone.
    if (!target) return;
    const bool known = std::any_of(mAttackTriggerDict.begin(), mAttackTriggerDict.end(),
                                   [target](const TargetEntry& e) { return e.key == target; });
    if (known) return;
    // The token lives with the entry: a destroyed laser is never called by its old targets.
    mAttackTriggerDict.push_back(
        {target, trigger, target->OnDead.Subscribe([this](engine::GameObject* g) { OnGameObjectDeadReleaseFunc(g); })});
}

// Cuts the ray at the nearest hit and attacks when one is due. With length 8 and hits at 6 and 3
// the length becomes 3, even in frames when no attack follows. tipTarget is written only after an
// attack, so the caller must set it to null first.
void RayLaser::CastAndHit(engine::Transform*& tipTarget) {
    engine::Transform* t = transform();
    const engine::Vector3 o = t->position();
    const engine::Vector3 d = LaserSupport::Heading(t->eulerAngles().z);
    const auto hits = BattleQueries::CircleCast(engine::Vector2(o.x, o.y), ColRadius(), engine::Vector2(d.x, d.y),
                                                mLaserLength, mRaycastLayerCollisionMask_);
    if (hits.empty()) return;
    // Searches for the smallest distance instead of relying on the order of the results.
    const engine::RaycastHit2D* nearest = &hits.front();
    for (const engine::RaycastHit2D& h : hits)
        if (h.distance < nearest->distance) nearest = &h;
    mLaserLength = nearest->distance;
    const double now = engine::Time::time();
    // One interval for the whole ray, on top of the wait for each target. Exactly at the interval
    // this still returns, so the next attack needs slightly more time than that.
    if (now - mLastAttackTime_ <= AttackCheckInterval()) return;
    // Set before the trigger is looked up, so meeting something without a trigger, or a target
    // that is still waiting, uses up the interval as well.
    mLastAttackTime_ = now;
    engine::Collider2D* collider = nearest->collider.get();
    auto* trigger = collider ? collider->GetComponent<BeAttackTrigger>() : nullptr;
    if (!trigger || IsWaiting(trigger)) return;
    LaserSupport::SpawnHitEffect(mColliderEffectPrefab_, collider, o);
    // Must come before the attack: if the target dies during BeAttack, its death event finds the
    // entries and removes them.
    Remember(trigger, now);
    trigger->BeAttack(this);
    tipTarget = collider ? collider->transform() : nullptr;
}

void RayLaser::LateUpdate() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Transform* t = transform();
    engine::Transform* tipTarget = nullptr;
    if (IsPaused) {
        // A paused ray draws back to 0 and neither casts nor hits. The width, the texture and the
        // lifetime below keep running.
        if (mIsRayEffect && mLaserLength > 0) mLaserLength = std::max(0.0f, mLaserLength - dt * LaserMoveSpeed());
    } else {
        CheckEmitterAttr();
        if (mLaserLength < mMaxLength_) {
            // A ray grows at constant speed: at 15 and a frame of 0.02 seconds it gains 0.3.
            // Otherwise each frame covers 70 percent of the rest, whatever the frame time: with a
            // maximum of 10, the length goes 0, 7, 9.1. Growing comes before the cast, which uses
            // the new length as its reach and may shorten it again.
            if (mIsRayEffect)
                mLaserLength += dt * LaserMoveSpeed();
            else
                mLaserLength = engine::Mathf::LerpUnclamped(mLaserLength, mMaxLength_, 0.7f);
        }
        // Before the cast, so a target whose wait ends in this frame no longer blocks a hit in it.
        DoCheckAttackableLogic(dt);
        CastAndHit(tipTarget);
    }

    const engine::Vector3 o = t->position();
    if (engine::LineRenderer* line = mLineRendererCom_.get()) {
        line->SetPosition(0, o);
        // In a frame with an attack the tip heads for the target's own position, otherwise for the
        // end of the ray.
        const engine::Vector3 goal = tipTarget ? tipTarget->position() : o + t->up() * mLaserLength;
        const engine::Vector3 tip =
            engine::Vector3::LerpUnclamped(line->GetPosition(1), goal, engine::Mathf::Clamp(dt * 10, 0.0f, 1.0f));
        line->SetPosition(1, tip);
        if (engine::GameObject* fx = mParticleEffect_.get()) fx->transform()->SetPosition(tip);
    }
    if (engine::Material* m = LineMaterial()) {
        // Scrolls with absolute time, so nothing has to be accumulated. At speed 6, factor 0.5 and
        // time 2 the offset is 6 * 2 * -2 = -24; a smaller factor scrolls faster.
        const float u = mLaserUSpeed > 0 ? mLaserUSpeed : 6.0f;
        m->SetMainTextureOffset(
            engine::Vector2(static_cast<float>(engine::Time::time()) * u * (-1.0f / mAtkSpeedFactor), 0));
    }
    const LaserWidths widths{mStartWidth_, mTimeStartToHold_, mHoldWidth_, mTimeHold_, mEndWidth_, mTimeHoldToEnd_};
    // An empty result leaves the line's width alone. A new width also changes the hit radius from
    // the next cast on, because ColRadius reads it from the line.
    if (const auto w = StepLaserWidth(mLasetWidthMode_, mWidthTimer_, widths))
        if (engine::LineRenderer* line = mLineRendererCom_.get()) {
            line->SetStartWidth(*w);
            line->SetEndWidth(*w);
        }
    mLiveTimer_ += dt;
    mWidthTimer_ += dt;
    // A lifetime of 0 or less means the ray does not expire by itself.
    if (mLiveTime_ > 0 && mLiveTimer_ > mLiveTime_) {
        engine::Log::Info("Ray laser destory");
        engine::Object::Destroy(gameObject());
    }
}

// With a hold time above 0 only the flag changes and the timed width steps carry on. Otherwise the
// line and the effect are shrunk by tweens.
void RayLaser::Pause() {
    IsPaused = true;
    if (mTimeHold_ > 0) return;
    // Ends tweens that Resume may have left under the same id, which would otherwise pull the
    // width and scale the other way.
    engine::Tweens::Kill(gameObject());
    if (engine::LineRenderer* line = mLineRendererCom_.get())
        engine::RendererTweens::LineWidth(line, 0, 0, 0.4f).SetId(gameObject());
    if (engine::GameObject* fx = mParticleEffect_.get())
        engine::TransformTweens::Scale(fx->transform(), engine::Vector3(0, 0, 0), 0.3f).SetId(gameObject());
}

// The counterpart of Pause: a ray starts again from length 0, and without a hold time the line
// widens to its hold width while the effect returns to its stored scale.
void RayLaser::Resume() {
    IsPaused = false;
    if (mIsRayEffect) mLaserLength = 0;
    if (mTimeHold_ <= 0) {
        engine::Tweens::Kill(gameObject());
        if (engine::LineRenderer* line = mLineRendererCom_.get())
            engine::RendererTweens::LineWidth(line, mHoldWidth_, mHoldWidth_, 0.4f).SetId(gameObject());
        if (engine::GameObject* fx = mParticleEffect_.get())
            engine::TransformTweens::Scale(fx->transform(), ParticleEffectOriginScale, 0.3f).SetId(gameObject());
    }
    // Done for both kinds of width control, so the ray continues along its parent's direction.
    transform()->SetLocalRotation(engine::Quaternion::identity());
}

// Registers settings, not the progress of a run: mLiveTimer_, mWidthTimer_ and the two hit lists
// are left out. The strings are the registered names, so renaming a member does not change them.
void RayLaser::Reflect(engine::TypeBuilder<RayLaser>& t) {
    using L = RayLaser;
    t.Base<AttackerAndAttackable>();
    t.Field("mLiveTime_", &L::mLiveTime_);
    t.Field("mMaterial_", &L::mMaterial_);
    t.Field("mStartWidth_", &L::mStartWidth_);
    t.Field("mTimeStartToHold_", &L::mTimeStartToHold_);
    t.Field("mHoldWidth_", &L::mHoldWidth_);
    t.Field("mTimeHold_", &L::mTimeHold_);
    t.Field("mEndWidth_", &L::mEndWidth_);
    t.Field("mTimeHoldToEnd_", &L::mTimeHoldToEnd_);
    t.Field("mMaxLength_", &L::mMaxLength_);
    t.Field("mColliderLengthFixedValue_", &L::mColliderLengthFixedValue_);
    t.Field("mColliderWidthFixedValue_", &L::mColliderWidthFixedValue_);
    t.Field("mAttackEffectCheckTimer_", &L::mAttackEffectCheckTimer_);
    t.Field("mCornerVertics_", &L::mCornerVertics_);
    t.Field("mCapVertics_", &L::mCapVertics_);
    t.Field("mAttackPercent_", &L::mAttackPercent_);
    t.Field("mIsRayEffect", &L::mIsRayEffect);
    t.Field("mLaserSpeed", &L::mLaserSpeed);
    t.Field("mLaserUSpeed", &L::mLaserUSpeed);
    t.Field("mAtkSpeedFactor", &L::mAtkSpeedFactor);
}

ENGINE_REGISTER_TYPE(RayLaser)

}  // namespace game
