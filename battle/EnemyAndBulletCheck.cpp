/*
 * Keeps a marker over the player's plane that grows while something is inside the check circle and
 * shrinks away when the circle is empty. Trigger events keep a running count of overlaps and set
 * the show flag, and a periodic recount by physics query corrects the count. Start must find the
 * player before anything runs; after that a coroutine calls Step once a frame, which follows the
 * plane and turns the flag into the marker's scale.
 */
#include "battle/EnemyAndBulletCheck.h"

#include "battle/BattleServices.h"
#include "bullets/BattleQueries.h"
#include "bullets/NormalBullet.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/links/LinkObject.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

#include <algorithm>

namespace game {

namespace {

bool IsWorldBossActivityStage(GameManager& gm) {
    if (gm.mGameModeType_ != GameManager::GameModeType::eActivityMode || !gm.mRunningData_) return false;
    const StageData* stage = gm.mRunningData_->GetCurrentStageData();
    return stage && stage->mActivityType_ == GameManager::ActivityType::eWorldBoss;
}

}  // namespace

// Layers 15 to 18 inclusive are left out of the count. The trigger events and Recount share this
// test so that both count the same things; a null collider is not a screen collider.
bool EnemyAndBulletCheck::IsScreenCollider(const engine::Collider2D* other) {
    if (!other) return false;
    const int layer = other->gameObject()->layer();
    return layer >= 15 && layer <= 18;
}

void EnemyAndBulletCheck::Start() {
    mIgnoreTriggerEffect_ = true;
    mCurTrans_ = transform();
    if (!mCollider2D_) mCollider2D_ = gameObject()->GetComponentInChildren<engine::CircleCollider2D>(true);
    if (mShowObject_) mShowObjectTrans_ = mShowObject_->transform();
    GameManager* gm = LiveGameManager();
    IPlayer* player = gm ? gm->mPlayer_.get() : nullptr;
    // Without a player, or in a world boss activity stage, the check turns itself off. mRunning_
    // stays false on this path, so enabling the component later starts no coroutine.
    if (!player || IsWorldBossActivityStage(*gm)) {
        SetEnabled(false);
        if (mCollider2D_) mCollider2D_->SetEnabled(false);
        ShowMarker(false);
        return;
    }
    mPlayer_ = player;
    engine::GameObject* plane = GameObjectOf(player);
    mPlayerTrans_ = plane ? plane->transform() : nullptr;
    // The offset has to be read while the object still has its parent, because detaching it below
    // changes what the local position means.
    mPosOffset_ = transform()->localPosition();
    gm->RegisterGameObject("EnemyAndBulletCheck", gameObject());
    mCheckCount_ = 0;
    ShowMarker(mIsShowCheckObject_);
    // Once detached, the object no longer moves with its former parent; Step places it from the
    // plane's position each frame.
    transform()->SetParent(nullptr, true);
    mRunning_ = true;
    StartCoroutine(Steps());
}

void EnemyAndBulletCheck::OnEnable() {
    // The first enable comes before Start has set things up, so it does nothing here; later
    // enables start the stepping again.
    if (mRunning_) StartCoroutine(Steps());
}

engine::Routine EnemyAndBulletCheck::Steps() {
    for (;;) {
        co_await engine::NextFrame{};
        Step(engine::Time::deltaTime());
    }
}

void EnemyAndBulletCheck::BeAttack(AttackerAndAttackable* data) {
    // An attacker that is not a NormalBullet leaves the reference null and is otherwise ignored.
    mNB_Temp_ = dynamic_cast<NormalBullet*>(data);
    if (NormalBullet* bullet = mNB_Temp_.get()) bullet->mCollideTimer_ -= 1;
}

void EnemyAndBulletCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsScreenCollider(other)) return;
    ++mCheckCount_;
    if (mShowObject_) mIsShowCheckObject_ = true;
}

void EnemyAndBulletCheck::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsScreenCollider(other)) return;
    // The test reads the count before it is lowered: leaving at 1 empties the circle and clears
    // the flag, while leaving at 2 keeps the marker up for the one that remains.
    if (mCheckCount_ == 1) mIsShowCheckObject_ = false;
    // A recount may already have dropped a collider whose exit event arrives afterwards, so the
    // count is held at zero or above.
    mCheckCount_ = std::max(mCheckCount_ - 1, 0);
}

void EnemyAndBulletCheck::Recount() {
    engine::CircleCollider2D* collider = mCollider2D_.get();
    if (!collider) return;
    const engine::Vector3 at = collider->transform()->position();
    // Using the collision mask of the collider's own layer limits the query to layers that can
    // collide with it.
    const int mask = engine::Physics2D::GetLayerCollisionMask(collider->gameObject()->layer());
    int count = 0;
    for (const auto& c : BattleQueries::OverlapCircle(engine::Vector2(at.x, at.y), collider->radius(), mask)) {
        const engine::Collider2D* found = c.get();
        // The query can return the check's own collider, which must not count as a threat.
        if (found && found != collider && !IsScreenCollider(found)) ++count;
    }
    mCheckCount_ = count;
    // A recount can only clear the flag; raising it is left to the enter event.
    if (count == 0) mIsShowCheckObject_ = false;
}

void EnemyAndBulletCheck::ShowMarker(bool show) {
    if (engine::GameObject* marker = mShowObject_.get()) marker->SetActive(show);
}

void EnemyAndBulletCheck::Step(float dt) {
    mForceCheckTimer_ += dt;
    if (engine::Transform* plane = mPlayerTrans_.get()) {
        transform()->SetPosition(plane->position() + mPosOffset_);
        // With the plane inactive the flag is cleared every frame, so the marker shrinks even if
        // the count is above zero.
        if (!plane->gameObject()->activeInHierarchy()) mIsShowCheckObject_ = false;
    }
    if (mForceCheckTimer_ >= mForceCheckTime_ && mCollider2D_) {
        mForceCheckTimer_ = 0;
        Recount();
    }
    engine::GameObject* marker = mShowObject_.get();
    if (mIsShowCheckObject_) {
        if (marker && !marker->activeSelf()) marker->SetActive(true);
        // The timer is the growth fraction, held within 0..1. At a change rate of 2 and a dt of
        // 0.1 it moves by 0.2 a frame, going from hidden to full in five frames.
        mTimer_ = std::min(mTimer_ + dt * mChangeRate_, 1.0f);
    } else {
        mTimer_ = std::max(mTimer_ - dt * mChangeRate_, 0.0f);
        // The marker is switched off only once the fraction reaches zero, so the shrinking stays
        // visible to the end.
        if (mTimer_ <= 0 && marker && marker->activeSelf()) marker->SetActive(false);
    }
    if (marker && marker->activeSelf()) {
        // With a minimum of 0.5 and a maximum of 1.5, a fraction of 0.25 gives a scale of 0.75.
        const float s = mMinScaleValue_ + mTimer_ * (mMaxScaleValue_ - mMinScaleValue_);
        marker->transform()->SetLocalScale(engine::Vector3(s, s, s));
    }
}

void EnemyAndBulletCheck::Reflect(engine::TypeBuilder<EnemyAndBulletCheck>& t) {
    t.Base<BeAttackTrigger>();
    t.Field("mShowObject_", &EnemyAndBulletCheck::mShowObject_);
    t.Field("mMaxScaleValue_", &EnemyAndBulletCheck::mMaxScaleValue_);
    t.Field("mMinScaleValue_", &EnemyAndBulletCheck::mMinScaleValue_);
    t.Field("mChangeRate_", &EnemyAndBulletCheck::mChangeRate_);
    t.Field("mForceCheckTime_", &EnemyAndBulletCheck::mForceCheckTime_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::EnemyAndBulletCheck)
