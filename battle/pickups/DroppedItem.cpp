/*
 * Runs a dropped coin as a state machine: Init starts the free flight, Update picks the step for
 * the current state, and each step decides when the next state begins. Awake must have stored the
 * template scale before Init puts it back. The flight ends in one of two ways: falling below the
 * lower edge returns the coin unbooked, while reaching the goal leads to Collected, which hands it
 * to the model. Collect lets outside code skip the rest of the free flight and use the faster
 * pull. Both pulls share mCollectSpeed_, which Init sets back to zero.
 */
#include "battle/pickups/DroppedItem.h"

#include "battle/BattleServices.h"
#include "battle/LandObjectColliderPositionAdjust.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/links/LinkObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kGravity = 2;
// Negative because up is positive: FreeMove uses it as a lower bound with std::max, so the fall
// never gets faster than 2 units a second.
constexpr float kMaxFallSpeed = -2;
// Past this x the drift turns back towards the middle.
constexpr float kDriftEdgeX = 1;
constexpr float kSpinDegreesPerSecond = 300;
// Squared distances: near enough to the plane to be drawn in, and arrived at the goal.
constexpr float kDrawInDistance2 = 0.36f;
constexpr float kArrivedDistance2 = 0.001f;
constexpr float kCollectStep = 0.5f;
constexpr float kGlobalCollectStep = 1.1f;
constexpr float kCounterPunchScale = 1.3f;
constexpr float kCounterPunchTime = 0.5f;

float SqrDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return (a - b).sqrMagnitude();
}

}  // namespace

void DroppedItem::Awake() {
    mTransform_ = transform();
    // Kept because MoveToGoal shrinks normal gold; Init and Collected both return to this scale
    // when the coin is used again.
    mSrcScale_ = transform()->localScale();
    if (GameManager* gm = LiveGameManager()) mGm_ = gm;
}

void DroppedItem::Init(const engine::Vector3& startPos, int value, float offsetX, CoinType type) {
    mCoinType_ = type;
    mValue_ = value;
    transform()->SetLocalScale(mSrcScale_);
    mCurrentState_ = State::mFreeMove;
    mCollectSpeed_ = 0;
    // Second chance to find the manager when Awake ran before there was one. Without it the lower
    // edge is taken as 0.
    if (!mGm_) mGm_ = LiveGameManager();
    mScreenMinY_ = mGm_ ? mGm_->mMinScreenY_ : 0;
    const float w = offsetX + 0.5f;
    // Centres the random sideways speed on zero, over a width of offsetX + 0.5. With offsetX 0.5
    // the width is 1 and the speed lies between -0.5 and 0.5.
    mSpeedX_ = engine::Random::Range(0.0f, w) - w / 2;
    // The upward start makes the coin pop up first. At 1.5 units a second, a gravity of 2 turns it
    // to falling after about 0.75 s.
    mSpeedY_ = engine::Random::Range(1.0f, 2.0f);
    float y = startPos.y;
    // A ground object is seen higher than it stands.
    if (startPos.z != 0) y += LandObjectColliderPositionAdjust::GetLandObjectOffectInYAxis(startPos);
    transform()->SetPosition({startPos.x, y, 0});
    transform()->SetEulerAngles({-20, 0, 0});
}

bool DroppedItem::Collect() {
    // Accepts only a coin still in free flight and not below the lower edge, so one flight can
    // return true at most once and a coin already on its way to the goal is left alone.
    if (mCurrentState_ != State::mFreeMove || transform()->position().y < mScreenMinY_) return false;
    mCurrentState_ = State::mGlobleCollecting;
    return true;
}

void DroppedItem::Update() {
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    switch (mCurrentState_) {
        case State::mFreeMove:
            FreeMove(dt);
            break;
        case State::mCollecting:
            MoveToGoal(kCollectStep, dt);
            break;
        case State::mGlobleCollecting:
            MoveToGoal(kGlobalCollectStep, dt);
            break;
        case State::mCollected:
            Collected();
            break;
        case State::mDestroy:
            break;
    }
}

void DroppedItem::FreeMove(float dt) {
    engine::Transform* t = transform();
    // Fades the sideways speed by a share of what is left each frame, so the drift dies out
    // smoothly and never changes sign here.
    mSpeedX_ = engine::Mathf::Lerp(mSpeedX_, 0, dt);
    mSpeedY_ = std::max(mSpeedY_ - kGravity * dt, kMaxFallSpeed);
    const engine::Vector3 pos = t->position() + engine::Vector3{mSpeedX_, mSpeedY_, 0} * dt;
    t->SetPosition(pos);
    // Beyond the edge the speed is set afresh to 1 towards the middle, whatever it was, and then
    // fades again through the Lerp above.
    if (pos.x < -kDriftEdgeX)
        mSpeedX_ = 1;
    else if (pos.x > kDriftEdgeX)
        mSpeedX_ = -1;
    t->Rotate(engine::Vector3::up(), kSpinDegreesPerSecond * dt, engine::Space::World);
    if (pos.y < mScreenMinY_) {
        // Set before the coin is stored, so Update has nothing more to do for it until Init starts
        // a new flight.
        mCurrentState_ = State::mDestroy;
        BattleServices::StoreInPool(gameObject());
        return;
    }
    const engine::GameObject* plane = PlayerPlane();
    // With no active plane the coin keeps falling and can be lost; it is not sent to the counter
    // either.
    if (!plane || !plane->activeInHierarchy()) return;
    // A falling coin is drawn in at any distance. A rising one must be within 0.6 units of the
    // plane, since 0.6 squared is 0.36.
    if (mSpeedY_ < 0 || SqrDistance(pos, plane->transform()->position()) <= kDrawInDistance2)
        mCurrentState_ = State::mCollecting;
}

void DroppedItem::MoveToGoal(float step, float dt) {
    const engine::GameObject* goal = Goal();
    // Without a goal the coin waits where it is, and the pull does not build up meanwhile.
    if (!goal) return;
    engine::Transform* t = transform();
    const engine::Vector3 target = goal->transform()->position();
    mCollectSpeed_ += step * dt;
    // The pull is the share of the remaining distance covered in this frame, and it grows with
    // time. At step 0.5 it reaches 1 after 2 s, at step 1.1 after about 0.9 s, which puts the coin
    // exactly on the goal at the latest.
    const float f = engine::Mathf::Clamp01(mCollectSpeed_);
    const engine::Vector3 pos = engine::Vector3::Lerp(t->position(), target, f);
    t->SetPosition(pos);
    if (mCoinType_ == CoinType::eNormalGold) t->SetLocalScale(engine::Vector3::Lerp(t->localScale(), mDestScale_, f));
    if (SqrDistance(pos, target) <= kArrivedDistance2) mCurrentState_ = State::mCollected;
}

void DroppedItem::Collected() {
    const engine::Vector3 pos = transform()->position();
    if (engine::GameObject* fx = BattleServices::FromPool(mAbsorbedEffect_.get())) {
        fx->transform()->SetParent(nullptr);
        fx->transform()->SetPosition(pos);
    }
    if (mCoinType_ == CoinType::eNormalGold) {
        if (engine::GameObject* counter = mGm_ ? mGm_->GetRegisterGameObject(kBattleCoinName) : nullptr) {
            engine::Transform* c = counter->transform();
            // Coins can arrive close together. Ending the running tween first keeps two of them
            // from fighting over the counter's scale.
            engine::Tweens::Kill(c);
            c->SetLocalScale({kCounterPunchScale, kCounterPunchScale, kCounterPunchScale});
            engine::TransformTweens::Scale(c, 1, kCounterPunchTime).SetEase(engine::Ease::OutBounce);
        }
        transform()->SetLocalScale(mSrcScale_);
    }
    // The model books the value and gives the coin back to its pool.
    if (GameRunningData* model = mGm_ ? mGm_->GetRunningData() : nullptr)
        model->RemoveDropGoldFromSetAndAddDropGoldInBattleScene(this);
    else
        BattleServices::StoreInPool(gameObject());
}

engine::GameObject* DroppedItem::Goal() const {
    // The same choice serves both pulls, so even a coin taken by Collect flies to the plane when
    // it is a world-boss coin.
    if (mCoinType_ == CoinType::eWorldBossCoin) return PlayerPlane();
    return mGm_ ? mGm_->GetRegisterGameObject(kBattleCoinName) : nullptr;
}

engine::GameObject* DroppedItem::PlayerPlane() const {
    return mGm_ ? GameObjectOf(mGm_->mPlayer_.get()) : nullptr;
}

// Exposes the template's settings by name. State, value and speeds stay out because Init sets them
// for each flight.
void DroppedItem::Reflect(engine::TypeBuilder<DroppedItem>& t) {
    t.Field("mAbsorbedEffect_", &DroppedItem::mAbsorbedEffect_);
    t.Field("mRotateAxis_", &DroppedItem::mRotateAxis_);
    t.Field("mRotateSpeed_", &DroppedItem::mRotateSpeed_);
    t.Field("mDestScale_", &DroppedItem::mDestScale_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::DroppedItem)
