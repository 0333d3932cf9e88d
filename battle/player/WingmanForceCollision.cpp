/*
 * Sends the wingman out to ram enemies in a cycle: search, follow, back, wait, then search again.
 * Update runs the cycle and picks the movement: DoFollowPlayer eases it along beside the plane
 * while it searches or waits, and SteerTowards flies it at the enemy or back to its place.
 * Contacts reach it through callbacks that Awake puts on the child AttackTrigger; they set
 * mStayTimer_, which slows SteerTowards. Attack, crit and pause settings go both to the wingman
 * and to its emitter groups.
 */
#include "battle/player/WingmanForceCollision.h"

#include "battle/BattleArea.h"
#include "battle/player/Player.h"
#include "bullets/AttackTrigger.h"
#include "bullets/BulletEmitterGroup.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/links/LinkObject.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace game {

namespace {

constexpr int kEnemyMask = 1024;
constexpr float kSearchRadius = 10;
// The longest time, in seconds, that one contact slows the flight; leaving the collider ends it
// sooner.
constexpr float kStayTime = 0.5f;

}  // namespace

void WingmanForceCollision::Reflect(engine::TypeBuilder<WingmanForceCollision>& t) {
    t.Base<WingmanBase>();
    t.Field("mFollowChangeAngleRate_", &WingmanForceCollision::mFollowChangeAngleRate_);
    t.Field("mMoveSpeed_", &WingmanForceCollision::mMoveSpeed_);
    t.Field("mFollowTime_", &WingmanForceCollision::mFollowTime_);
    t.Field("mWaitTime_", &WingmanForceCollision::mWaitTime_);
    t.Field("mSerchWaitTime_", &WingmanForceCollision::mSerchWaitTime_);
    t.Field("mBackCheckValue_", &WingmanForceCollision::mBackCheckValue_);
    t.Field("mStaySlowRate_", &WingmanForceCollision::mStaySlowRate_);
}

void WingmanForceCollision::Awake() {
    mCurTrans_ = transform();
    // A first guess at the plane; Init replaces it when it is given a player.
    if (GameManager* gm = LiveGameManager())
        if (engine::GameObject* plane = GameObjectOf(gm->mPlayer_.get())) mPlayerTrans_ = plane->transform();
    mAnimator_ = gameObject()->GetComponentInChildren<engine::Animator>(true);
    for (BulletEmitterGroup* g : gameObject()->GetComponentsInChildren<BulletEmitterGroup>(true))
        mBulletEmitterGroups_.emplace_back(g);
    AttackTrigger* trigger = gameObject()->GetComponentInChildren<AttackTrigger>(true);
    mAttackTriggerCom_ = trigger;
    if (!trigger) return;
    // A target already set on the trigger is kept.
    if (!trigger->mTarget_) trigger->mTarget_ = this;
    engine::Ref<WingmanForceCollision> self(this);
    trigger->mOnTriggerEnter_ = [self](engine::Collider2D*) {
        if (!self) return;
        self->mStayTimer_ = kStayTime;
        if (self->mAnimator_) self->mAnimator_->speed = self->mStaySlowRate_;
    };
    trigger->mOnTriggerExit_ = [self](engine::Collider2D*) {
        if (!self) return;
        self->mStayTimer_ = 0;
        if (self->mAnimator_) self->mAnimator_->speed = 1;
    };
}

// A null player leaves the transform found in Awake in place.
void WingmanForceCollision::Init(Player* p, const engine::Vector3& o, float fr, float rr) {
    WingmanBase::Init(p, o, fr, rr);
    if (p) mPlayerTrans_ = p->transform();
}

// Skips groups that no longer exist, so callers can pass a value on without checking.
template <class Fn>
void WingmanForceCollision::ForEachGroup(Fn&& fn) {
    for (const auto& g : mBulletEmitterGroups_)
        if (BulletEmitterGroup* group = g.get()) fn(*group);
}

void WingmanForceCollision::SetAttackValue(float v) {
    WingmanBase::SetAttackValue(v);
    ForEachGroup([v](BulletEmitterGroup& g) { g.SetAttackValue(v); });
}

void WingmanForceCollision::SetCritChanceValue(float v) {
    WingmanBase::SetCritChanceValue(v);
    ForEachGroup([v](BulletEmitterGroup& g) { g.SetCritChanceValue(v); });
}

void WingmanForceCollision::SetCritAttackChangeValue(float v) {
    WingmanBase::SetCritAttackChangeValue(v);
    ForEachGroup([v](BulletEmitterGroup& g) { g.SetCritAttackChangeValue(v); });
}

// A pause stops the emitters and new searches only; a wingman already out keeps flying and returns
// as usual.
void WingmanForceCollision::SetPause(bool b) {
    WingmanBase::SetPause(b);
    ForEachGroup([b](BulletEmitterGroup& g) { g.SetPauseAllEmitters(b); });
}

// The value is also kept here because the wait state multiplies its own length by it.
void WingmanForceCollision::SetEmitIntervalTimeEachWaveChangePercentValue(float p) {
    mEmitIntervalTimeEachWaveChangePercentValue_ = p;
    ForEachGroup([p](BulletEmitterGroup& g) { g.SetEmitIntervalTimeEachWaveChangePercentValue(p); });
}

// Ends the current step early instead of jumping home: a waiting wingman may search at once, a
// following one turns back, and a searching one starts its search delay again. One already on its
// way back carries on.
void WingmanForceCollision::ResetWingman() {
    switch (mState_) {
        case State::eWait:
            mState_ = State::eSerchEnemy;
            break;
        case State::eFollowEnemy:
            mState_ = State::eBack;
            break;
        case State::eSerchEnemy:
            mSerchWaitTimer_ = mSerchWaitTime_;
            break;
        case State::eBack:
            break;
    }
}

// Picks one collider at random within the search radius. The upper bound of Range is exclusive, so
// 3 hits give index 0, 1 or 2. On failure mTarget_ keeps its old value.
bool WingmanForceCollision::RefreshTarget() {
    const engine::Vector3 at = transform()->position();
    const BattleArea area = BattleArea::Overlap(engine::Vector2(at.x, at.y), kSearchRadius, kEnemyMask);
    if (area.count() < 1) return false;
    const auto& pick = area.colliders()[static_cast<std::size_t>(engine::Random::Range(0, area.count()))];
    if (!pick) return false;
    mTarget_ = pick->transform();
    return true;
}

// Turns the heading a little towards the target each frame, so the path is a curve. At a rate of 5
// and a 0.02 second frame the blend is 0.1. The result is normalized to keep the speed independent
// of the turn.
void WingmanForceCollision::SteerTowards(const engine::Vector3& target, float dt) {
    engine::Transform* t = transform();
    const engine::Vector3 from = t->position();
    const engine::Vector3 direction = (target - from).normalized();
    // Exactly on the target there is no direction to turn to, so the wingman flies on along its
    // last heading.
    if (!(direction == engine::Vector3::zero())) {
        const engine::Vector3 blended =
            engine::Vector3::Lerp(mNormal_, direction, engine::Mathf::Clamp01(dt * mFollowChangeAngleRate_))
                .normalized();
        // Opposite headings blend to nothing: the old heading stays.
        mNormal_ = blended == engine::Vector3::zero() ? direction : blended;
    }
    const float k = mStayTimer_ > 0 ? mStaySlowRate_ : 1;
    t->SetLocalPosition(t->localPosition() + mNormal_ * (mMoveSpeed_ * dt * k));
    engine::Vector3 p = t->position();
    // Depth is eased separately towards the target's z, on top of the step along the heading.
    p.z = engine::Mathf::Lerp(p.z, target.z, dt * mMoveSpeed_);
    t->SetPosition(p);
    const engine::Vector3 moved = p - from;
    // LookRotation needs a direction, so the rotation is left alone when the wingman has not
    // moved.
    if (!(moved.normalized() == engine::Vector3::zero()))
        t->SetRotation(engine::Quaternion::LookRotation(moved, target - engine::Vector3(0, 0, 1) - p));
}

void WingmanForceCollision::DoFollowPlayer(float dt) {
    engine::Transform* plane = mPlayerTrans_.get();
    if (!plane) return;
    engine::Transform* t = transform();
    const engine::Vector3 goal = plane->position() + mPositionOffset_;
    const engine::Vector3 p = t->position();
    const float dx = goal.x - p.x;
    t->SetPosition(p + (goal - p) * engine::Mathf::Clamp01(mFollowRate_ * dt));
    // Leans towards the side it is moving to: with dx 0.5 the up vector is (1, 0, -2) normalized,
    // about (0.45, 0, -0.89). Within 0.01 it levels out, which avoids flipping from side to side
    // at the goal.
    const engine::Vector3 up =
        std::fabs(dx) < 0.01f ? engine::Vector3(0, 0, -1) : engine::Vector3(dx > 0 ? 1.0f : -1.0f, 0, -2).normalized();
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(engine::Vector3::up(), up);
    t->SetRotation(engine::Quaternion::Slerp(t->rotation(), wanted, mRotateRate_ * dt));
}

void WingmanForceCollision::Update() {
    engine::Transform* plane = mPlayerTrans_.get();
    if (!plane) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    const auto stayDown = [this, dt] {
        if (mStayTimer_ > 0) mStayTimer_ -= dt;
    };
    switch (mState_) {
        case State::eSerchEnemy:
            mTimer_ = 0;
            mSerchWaitTimer_ -= dt;
            // The delay runs down during a pause too, so a search can follow as soon as the pause
            // ends. A search that finds nothing waits the full delay again.
            if (mSerchWaitTimer_ <= 0 && !mPause_) {
                mSerchWaitTimer_ = mSerchWaitTime_;
                if (RefreshTarget()) mState_ = State::eFollowEnemy;
            }
            DoFollowPlayer(dt);
            break;
        case State::eFollowEnemy:
            stayDown();
            // Cleared so that the next search, after the way back and the wait, starts without a
            // delay.
            mSerchWaitTimer_ = 0;
            // A target that vanishes is replaced in the same frame. mTimer_ is not reset for the
            // new one, so mFollowTime_ limits the whole sortie.
            if (mTarget_ || RefreshTarget()) {
                SteerTowards(mTarget_->position(), dt);
            } else {
                mState_ = State::eBack;
            }
            mTimer_ += dt;
            if (mTimer_ >= mFollowTime_) mState_ = State::eBack;
            break;
        case State::eBack: {
            stayDown();
            const engine::Vector3 home = plane->position() + mPositionOffset_;
            SteerTowards(home, dt);
            // Tested after the move and against the plane's current position, with squared
            // lengths: a check value of 0.3 means 0.09. There is no time limit on the way back.
            if ((home - transform()->position()).sqrMagnitude() <= mBackCheckValue_ * mBackCheckValue_) {
                mState_ = State::eWait;
                mTimer_ = 0;
            }
            break;
        }
        case State::eWait:
            mTimer_ += dt;
            // A wait time of 2 with a factor of 0.5 ends after 1 second.
            if (mTimer_ >= mWaitTime_ * mEmitIntervalTimeEachWaveChangePercentValue_) mState_ = State::eSerchEnemy;
            DoFollowPlayer(dt);
            break;
    }
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::WingmanForceCollision)
