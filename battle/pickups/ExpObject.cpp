/*
 * Moves an experience pickup through three states: a free drift, a pull to the plane, and a short
 * stay on it before it goes back to the pool. Init must be called for each use, as it undoes what
 * the last run left behind: the hidden sprite, the faded trail and the old speeds. Nothing here
 * starts the pull by distance; the pickup drifts until Collect or ChangeState is called. The trail
 * and sprite are optional and checked at each use.
 */
#include "battle/pickups/ExpObject.h"

#include "battle/BattleServices.h"
#include "battle/pickups/PlayfieldBox.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/links/LinkObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Random.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/TrailRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr float kStartSpeed = 2.8f;
constexpr float kSlowDown = 5;
constexpr float kTurnPerFrame = 0.5f;
// As long as the trail's fade after arrival, so the object stays in the field until the trail has
// shrunk away.
constexpr float kStoreSeconds = 0.5f;
constexpr float kTrailTime = 0.2f;
constexpr float kArrived2 = 0.001f;

}  // namespace

void ExpObject::Reflect(engine::TypeBuilder<ExpObject>& t) {
    t.Field("mSpeed_", &ExpObject::mSpeed_);
}

void ExpObject::Awake() {
    mCurTrans_ = transform();
    // The true argument includes inactive children in the search.
    mTrailCom_ = gameObject()->GetComponentInChildren<engine::TrailRenderer>(true);
    mSpriteCom_ = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

// Looked up on each call instead of being kept, so the pickup follows whichever player object the
// manager holds now.
engine::Transform* ExpObject::Plane() const {
    GameManager* gm = LiveGameManager();
    engine::GameObject* plane = gm ? GameObjectOf(gm->mPlayer_.get()) : nullptr;
    return plane ? plane->transform() : nullptr;
}

void ExpObject::Init() {
    mStoreTimer_ = kStoreSeconds;
    if (engine::TrailRenderer* trail = mTrailCom_.get()) {
        // The fade on arrival runs the trail time down to 0, so a reused object needs its length
        // back before it can show a trail again.
        trail->SetTime(kTrailTime);
        trail->SetEmitting(false);
    }
    if (engine::SpriteRenderer* sprite = mSpriteCom_.get()) sprite->SetEnabled(true);
    mCurrentState_ = State::mFreeMove;
    mCollectSpeed_ = 0;
    mCurSpeed_ = kStartSpeed;
    // A whole number of degrees turned into radians; 90 gives the direction (0, 1). The vector has
    // length 1, so mCurSpeed_ is the real speed in units a second.
    const float a = static_cast<float>(engine::Random::Range(0, 359)) * std::numbers::pi_v<float> / 180;
    mNormal_ = engine::Vector3(std::cos(a), std::sin(a), 0);
}

void ExpObject::Collect() {
    ChangeState(State::mCollecting);
}

void ExpObject::ChangeState(State s) {
    mCurrentState_ = s;
    // Only the pull leaves a trail; Init has switched it off for the drift.
    if (s == State::mCollecting)
        if (engine::TrailRenderer* trail = mTrailCom_.get()) trail->SetEmitting(true);
}

void ExpObject::OnTriggerEnter2D(engine::Collider2D* other) {
    // Edges matter only in the drift. A pickup being pulled or already collected must pass them
    // unhindered.
    if (mCurrentState_ != State::mFreeMove) return;
    if (PlayfieldBox::TurnAtEdge(other, mNormal_)) mRotateDir_ = -mRotateDir_;
}

void ExpObject::Update() {
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    engine::Transform* t = transform();
    switch (mCurrentState_) {
        case State::mFreeMove:
            // Brakes from 2.8 to the drift speed. With mSpeed_ at 0.3 that takes about half a
            // second, after which the speed stays put.
            if (mCurSpeed_ > mSpeed_) mCurSpeed_ -= kSlowDown * dt;
            t->SetPosition(t->position() + mNormal_ * (mCurSpeed_ * dt));
            t->Rotate(engine::Vector3::forward(), kTurnPerFrame * mRotateDir_);
            break;
        case State::mCollecting: {
            engine::Transform* plane = Plane();
            if (!plane) break;
            // The share of the remaining distance covered per frame grows by 0.7 a second and
            // reaches 1 after about 1.4 s, so even a moving plane is caught by then.
            mCollectSpeed_ += 0.7f * dt;
            t->SetPosition(
                engine::Vector3::Lerp(t->position(), plane->position(), engine::Mathf::Clamp01(mCollectSpeed_)));
            if ((t->position() - plane->position()).sqrMagnitude() <= kArrived2) {
                if (engine::TrailRenderer* trail = mTrailCom_.get()) {
                    // The tween outlives this call, so it holds a Ref and checks it on each step
                    // in case the renderer is destroyed first.
                    engine::Ref<engine::TrailRenderer> ref(trail);
                    engine::Tweens::To([ref] { return ref ? ref->time() : 0.0f; },
                                       [ref](float v) {
                                           if (ref) ref->SetTime(v);
                                       },
                                       0.0f, 0.5f)
                        .SetTarget(trail);
                }
                if (engine::SpriteRenderer* sprite = mSpriteCom_.get()) sprite->SetEnabled(false);
                mCurrentState_ = State::mCollected;
            }
            break;
        }
        case State::mCollected:
            // Keeps the fading trail attached to the moving plane. The timer below runs on even
            // when there is no plane, so the object is still stored.
            if (engine::Transform* plane = Plane()) t->SetPosition(plane->position());
            mStoreTimer_ -= dt;
            if (mStoreTimer_ <= 0) BattleServices::StoreInPool(gameObject());
            break;
    }
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::ExpObject)
