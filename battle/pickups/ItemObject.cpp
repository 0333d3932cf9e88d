/*
 * Carries a dropped item from its burst to the plane and into the battle's collected items. Init
 * sets the item, direction, icon and target for each use; Update then scatters the pickup, pulls
 * it in and, after Arrive has booked it, keeps it on the plane until its timer returns it to the
 * pool. The pull can begin in three ways: by coming close, by a call from outside, or by the
 * delayed coroutine that Init starts for certain materials on scroll maps. All of them lead
 * through the same collecting state.
 */
#include "battle/pickups/ItemObject.h"

#include "battle/BattleServices.h"
#include "battle/pickups/PlayfieldBox.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/LinkObject.h"
#include "model/records/StageData.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "ui/RefreshGroups.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr float kStartSpeed = 2.8f;
constexpr float kSlowDown = 5;
// Squared distances: close enough to be drawn in (a radius of about 0.228), and arrived.
constexpr float kDrawInDistance2 = 0.05184f;
constexpr float kArrivedDistance2 = 0.001f;
constexpr float kPullGrowth = 0.7f;
constexpr float kStoreTime = 0.3f;
// The pull starts at half the remaining distance per frame, so a pickup drawn in from close by
// snaps to the plane. Growing by 0.7 a second, it reaches 1 after about 0.7 s.
constexpr float kStartPull = 0.5f;
constexpr float kEquipmentSpriteScale = 0.1f;
constexpr float kItemSpriteScale = 0.15f;
constexpr double kAutoCollectDelay = 0.5;
// The chests show the bigger gold burst and the experience burst.
constexpr int kBronzeChestRow = 21, kGoldChestRow = 22;

float SqrDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return (a - b).sqrMagnitude();
}

}  // namespace

void ItemObject::Awake() {
    mCurTrans_ = transform();
    // A sprite set on the template wins; the child search, inactive ones included, only fills the
    // gap.
    if (!mSpriteCom_) mSpriteCom_ = GetComponentInChildren<engine::SpriteRenderer>(true);
}

void ItemObject::Init(std::shared_ptr<BaseItemData> item, bool isFirstReward) {
    mItem_ = std::move(item);
    mIsFirstReward_ = isFirstReward;
    mStoreTimer_ = kStoreTime;
    mCollectSpeed_ = kStartPull;
    mCurSpeed_ = kStartSpeed;
    mCurrentState_ = State::mFreeMove;
    const float angle = static_cast<float>(engine::Random::Range(0, 359)) * engine::Mathf::Deg2Rad;
    mNormal_ = engine::Vector3(std::cos(angle), std::sin(angle), 0).normalized();
    if (engine::SpriteRenderer* sprite = mSpriteCom_.get()) {
        sprite->SetEnabled(true);
        const bool equipment = mItem_ && mItem_->mBaseItemType_ == BaseItemType::eEquipment;
        const float s = equipment ? kEquipmentSpriteScale : kItemSpriteScale;
        sprite->transform()->SetLocalScale(engine::Vector3(s, s, s));
        if (mItem_) {
            // The callback keeps a Ref and tests it, so it does not depend on the renderer still
            // being there when the icon is delivered.
            engine::Ref<engine::SpriteRenderer> kept(sprite);
            mItem_->GetIcon([kept](engine::Sprite* icon) {
                if (kept && icon) kept->SetSprite(engine::Ref<engine::Sprite>(icon));
            });
        }
    }
    GameManager* gm = LiveGameManager();
    engine::GameObject* plane = gm ? GameObjectOf(gm->mPlayer_.get()) : nullptr;
    // Found once per Init and kept for the whole flight. Without a plane the target is null, and
    // the pickup drifts but cannot be collected.
    mTarget_ = plane ? plane->transform() : nullptr;
    mNeedRefreshUpgrandInfo_ = false;
    const GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    const StageData* stage = model ? model->GetCurrentStageData() : nullptr;
    // Null for an empty item and for items that are not ItemData, such pickups get no automatic
    // collection.
    const auto* stack = dynamic_cast<const ItemData*>(mItem_.get());
    if (stage && stage->mStageType_ == StageType::eScrollMap && stack &&
        stack->mItemType_() == ItemType::eMaterialPlane) {
        mNeedRefreshUpgrandInfo_ = true;
        StartCoroutine(SetAutoCollect());
    }
}

engine::Routine ItemObject::SetAutoCollect() {
    co_await engine::WaitForSeconds(kAutoCollectDelay);
    // The wait gives time for the pickup to be drawn in or collected. Checking again keeps a late
    // wake-up from pulling a finished pickup back into the collecting state.
    if (mCurrentState_ != State::mFreeMove) co_return;
    mCurrentState_ = State::mCollecting;
    if (engine::Transform* target = mTarget_.get()) {
        const float d2 = SqrDistance(transform()->position(), target->position());
        // Makes distant pickups start gently: at 2 units the pull becomes 0.5 / 4 = 0.125. Nearer
        // than 1 unit it grows instead, and Update clamps it to 1. The test avoids dividing by
        // zero when both are at the same place.
        if (d2 > 0) mCollectSpeed_ /= d2;
    }
}

void ItemObject::Update() {
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    engine::Transform* self = transform();
    engine::Transform* target = mTarget_.get();
    switch (mCurrentState_) {
        case State::mFreeMove:
            // Slows the burst from 2.8 to the template's mSpeed_; at 0.3 this takes about half a
            // second.
            if (mCurSpeed_ > mSpeed_) mCurSpeed_ -= kSlowDown * dt;
            self->SetPosition(self->position() + mNormal_ * (mCurSpeed_ * dt));
            if (target && SqrDistance(self->position(), target->position()) < kDrawInDistance2)
                mCurrentState_ = State::mCollecting;
            break;
        case State::mCollecting:
            if (!target) break;
            mCollectSpeed_ += kPullGrowth * dt;
            self->SetPosition(
                engine::Vector3::Lerp(self->position(), target->position(), std::clamp(mCollectSpeed_, 0.0f, 1.0f)));
            if (SqrDistance(self->position(), target->position()) <= kArrivedDistance2) Arrive();
            break;
        case State::mCollected:
            // The store timer runs only while the target exists, as the pickup is meant to ride on
            // it.
            if (!target) break;
            self->SetPosition(target->position());
            mStoreTimer_ -= dt;
            if (mStoreTimer_ <= 0) BattleServices::StoreInPool(gameObject());
            break;
    }
}

void ItemObject::Arrive() {
    // Leaving the collecting state first ensures that Update does not call Arrive again for this
    // pickup.
    mCurrentState_ = State::mCollected;
    if (engine::SpriteRenderer* sprite = mSpriteCom_.get()) sprite->SetEnabled(false);
    GameManager* gm = LiveGameManager();
    // Without a manager nothing is booked, but the hidden pickup still goes through the collected
    // state.
    if (!gm) return;
    // The row number alone is not enough, because rows in different tables can share a number.
    const bool chest = mItem_ && mItem_->mDataTypeIndex_ == ItemTable::kItem &&
                       (mItem_->mDataIndex_ == kBronzeChestRow || mItem_->mDataIndex_ == kGoldChestRow);
    if (chest) {
        gm->ShowGetGoldEffect(3);
        gm->ShowGetExpEffect();
    } else {
        gm->ShowGetGoldEffect(1);
    }
    // Must come before the count is read below, so that the refreshed number is taken after this
    // pickup was handed to the model.
    if (GameRunningData* model = gm->GetRunningData()) model->AddDropItemObjectInBattleScene(this);
    if (mNeedRefreshUpgrandInfo_ && mItem_) {
        // Packs table and row into one key, the table above bit 16: table 3, row 21 gives 196608 +
        // 21 = 196629. Rows must stay below 65536 or they would run into the table part.
        const int key = mItem_->mDataIndex_ | (mItem_->mDataTypeIndex_ << 16);
        FireRefreshEvent(RefreshGroups::kRefreshUpgrand, std::to_string(gm->GetDropItemCountInBattleScene(key)));
    }
    gm->EnqueueGetItem(this);
}

void ItemObject::OnTriggerEnter2D(engine::Collider2D* other) {
    // Needs no state check: mNormal_ steers the pickup only in free movement, so a turn during the
    // pull has no effect on its path.
    PlayfieldBox::TurnAtEdge(other, mNormal_);
}

void ItemObject::Reflect(engine::TypeBuilder<ItemObject>& t) {
    t.Field("mSpeed_", &ItemObject::mSpeed_).Field("mSpriteCom_", &ItemObject::mSpriteCom_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::ItemObject)
