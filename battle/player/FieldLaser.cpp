/*
 * Runs a pooled laser that links a start point to the nearest live target, swells, strikes once,
 * fades and goes back to the pool. Init picks the target and resets the state left from the last
 * use; until it succeeds, Update does nothing. Update moves both ends of the line and drives the
 * width and the strike from one timer. A strike can take another laser from the pool and start it
 * at the struck target with one link fewer, which is how a chain forms and ends.
 */
#include "battle/player/FieldLaser.h"

#include "battle/BattleArea.h"
#include "battle/BattleObject.h"
#include "battle/BattleServices.h"
#include "battle/ScratchAttackerLease.h"
#include "battle/effects/SkeloExtend.h"
#include "battle/player/PositionLock.h"
#include "bullets/BeAttackTrigger.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"

#include <limits>
#include <string>

namespace game {

namespace {

// The mark's template name, built once (the names outgrow a string's own buffer and a laser marks every strike);
// null for a kind with no mark.
const std::string* LockMarkName(int bufType) {
    static const std::string kFire = "FieldLaserLock_Fire", kIce = "FieldLaserLock_Ice", kEle = "FieldLaserLock_Ele",
                             kVen = "FieldLaserLock_Ven";
    switch (static_cast<BufType>(bufType)) {
        case BufType::eFire:
            return &kFire;
        case BufType::eIce:
            return &kIce;
        case BufType::eElectric:
            return &kEle;
        case BufType::ePoison:
            return &kVen;
        default:
            return nullptr;
    }
}

// Null for a null object, one without a receiver, a receiver without a target, or a dead target,
// so callers need a single test.
AttackerAndAttackable* LiveTargetOf(engine::GameObject* go) {
    auto* receiver = go ? go->GetComponent<BeAttackTrigger>() : nullptr;
    AttackerAndAttackable* target = receiver ? receiver->mTaget_.get() : nullptr;
    return target && !target->IsDead() ? target : nullptr;
}

}  // namespace

void FieldLaser::Reflect(engine::TypeBuilder<FieldLaser>& t) {
    t.Field("mMaxWidth_", &FieldLaser::mMaxWidth_);
    t.Field("mMaxTimer_", &FieldLaser::mMaxTimer_);
}

// Init sets colour and width through the cached line, so both calls change nothing visible if this
// has not run.
void FieldLaser::Awake() {
    mLineRendererCom_ = gameObject()->GetComponent<engine::LineRenderer>();
    mCurTrans_ = transform();
}

void FieldLaser::SetColor(float c_r, float c_g, float c_b, float c_a) {
    // Kept even without a line, because Strike hands the colour on to the next laser.
    mColor_ = engine::Color(c_r, c_g, c_b, c_a);
    if (engine::LineRenderer* line = mLineRendererCom_.get()) {
        line->SetStartColor(mColor_);
        line->SetEndColor(mColor_);
    }
}

void FieldLaser::SetLineWidth(float v) {
    if (engine::LineRenderer* line = mLineRendererCom_.get()) {
        line->SetStartWidth(v);
        line->SetEndWidth(v);
    }
}

void FieldLaser::ReturnToPool() {
    // Cleared before storing, so an Update on a stored laser returns at once.
    mIsActived_ = false;
    BattleServices::StoreInPool(gameObject());
}

bool FieldLaser::Init(engine::Transform* serchTrans, engine::Transform* fatherTrans, float radius, int linkTime,
                      int atkVal, float c_r, float c_g, float c_b, float c_a, int layerMask, const BufCreator& bc,
                      engine::GameObject* ignoreObj, float dropCoinRate) {
    mSerchTrans_ = serchTrans;
    mLayerMask_ = layerMask;
    mDropCoinRate_ = dropCoinRate;
    SetColor(c_r, c_g, c_b, c_a);
    mAtkVal_ = atkVal;
    // Counts the jumps left after this laser: a linkTime of 3 stores 2, the next lasers store 1
    // and 0, and the chain ends after three lasers.
    mLinkedTimer_ = linkTime - 1;
    SetLineWidth(0);
    mTimer_ = 0;
    mIsActived_ = true;
    // The life is cut into five equal parts: two to swell, one to hold, two to fade.
    mEachSplitTimer_ = mMaxTimer_ / 5;
    mRadius_ = radius;
    mTarget_ = nullptr;
    mAttackableTarget_ = nullptr;
    mAttacked_ = false;

    const engine::Vector3 from = serchTrans ? serchTrans->position() : transform()->position();
    const BattleArea area = BattleArea::Overlap(engine::Vector2(from.x, from.y), radius, layerMask);
    float best = std::numeric_limits<float>::max();
    for (const auto& c : area.colliders()) {
        engine::Collider2D* collider = c.get();
        engine::GameObject* go = collider ? collider->gameObject() : nullptr;
        // A jump passes the target just struck as ignoreObj; it lies at the search centre and
        // would otherwise win at distance zero. Earlier targets of the chain are not excluded, so
        // a laser can jump back to them.
        if (!go || go == ignoreObj || !LiveTargetOf(go)) continue;
        const float d2 = (go->transform()->position() - from).sqrMagnitude();
        // Squared distances order the same way as real ones and spare the root; on a tie the first
        // collider found stays.
        if (d2 < best) {
            best = d2;
            mTarget_ = go;
        }
    }
    if (!mTarget_) {
        // Without a target the laser is already back in the pool when false is returned, so the
        // caller must not go on using it.
        ReturnToPool();
        return false;
    }
    mAttackableTarget_ = LiveTargetOf(mTarget_.get());
    if (GameManager* gm = LiveGameManager())
        gm->PlaySound(static_cast<int>(VornGameDataId::GD_ID_MainOption_Se_Laser_String));
    // With a parent the laser sits at its origin and moves with it; without one it stands in world
    // space and Update takes the start from the search transform.
    if (fatherTrans) {
        transform()->SetParent(fatherTrans, false);
        transform()->SetLocalPosition(engine::Vector3::zero());
    } else {
        transform()->SetParent(nullptr, true);
        transform()->SetPosition(from);
    }
    mPrePos_ = from;
    mPreTargetPos_ = mTarget_->transform()->position();
    mBufCreator_ = bc;
    PlaceLockMark(bc.mType_, mTarget_.get(), true);
    return true;
}

void FieldLaser::PlaceLockMark(int bufType, engine::GameObject* target, bool follow) {
    const std::string* name = LockMarkName(bufType);
    // Needs a target that is still alive, so a target killed by the strike gets no second mark.
    auto* body = target ? dynamic_cast<BattleObject*>(LiveTargetOf(target)) : nullptr;
    engine::Transform* anchor = body ? body->mFiledLaserLockTransform_.get() : nullptr;
    if (!name || !anchor) return;
    engine::GameObject* mark = BattleServices::FromPool(BattleServices::Prototype(*name));
    if (!mark) return;
    engine::Transform* t = mark->transform();
    t->SetParent(nullptr, true);
    t->SetPosition(anchor->position());
    t->SetLocalScale(anchor->localScale());
    t->SetRotation(engine::Quaternion::identity());
    if (follow) {
        if (auto* lock = mark->GetComponent<PositionLock>()) {
            // The anchor's local offset and parent are handed over so that the mark can keep its
            // place on a moving target.
            lock->mLockOffset_ = anchor->localPosition();
            lock->mLockTransform = anchor->parent();
        }
    }
    SkeloExtend::PlayOnceThenStore(mark);
}

void FieldLaser::Update() {
    if (!mIsActived_) return;
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    engine::LineRenderer* line = mLineRendererCom_.get();
    engine::Vector3 start = mPrePos_;
    if (transform()->parent()) {
        start = transform()->position();
    } else if (engine::Transform* s = mSerchTrans_.get()) {
        // Remembered so that the line keeps its last start point once the search transform is
        // gone.
        start = mPrePos_ = s->position();
    }
    // When the target is gone, the end of the line stays at its last known position.
    if (engine::GameObject* target = mTarget_.get()) {
        AttackerAndAttackable* a = mAttackableTarget_.get();
        mPreTargetPos_ = a ? a->transform()->position() : target->transform()->position();
    }
    if (line) {
        line->SetPositionCount(2);
        line->SetPosition(0, start);
        line->SetPosition(1, mPreTargetPos_);
    }
    mTimer_ += dt;
    const float s = mEachSplitTimer_;
    // A strike is dealt once, however long the frame that reaches the hold.
    if (mTimer_ >= 2 * s && !mAttacked_) {
        // Set before the call, so the strike cannot be entered a second time.
        mAttacked_ = true;
        Strike();
    }
    // With a life of 0.5 a part is 0.1: the width grows until 0.2, holds until 0.3, and at 0.4 is
    // (0.5 - 0.4) / 0.2, half of full. A frame that leaps past the end still strikes above, then
    // stores the laser here.
    if (mTimer_ < 2 * s) {
        SetLineWidth(mTimer_ / (2 * s) * kLineWidth);
    } else if (mTimer_ < 3 * s) {
        SetLineWidth(kLineWidth);
    } else if (mTimer_ < 5 * s) {
        SetLineWidth((mMaxTimer_ - mTimer_) / (2 * s) * kLineWidth);
    } else {
        ReturnToPool();
    }
}

void FieldLaser::Strike() {
    engine::GameObject* target = mTarget_.get();
    if (!target) return;
    // The jump starts before the damage is dealt, while the target's transform is sure to be there
    // to start from.
    if (mLinkedTimer_ > 0) {
        if (engine::GameObject* go = BattleServices::FromPool(BattleServices::Prototype(kPrototype)))
            if (auto* jump = go->GetComponent<FieldLaser>())
                jump->Init(target->transform(), nullptr, kJumpRadius, mLinkedTimer_, mAtkVal_, mColor_.r, mColor_.g,
                           mColor_.b, mColor_.a, mLayerMask_, mBufCreator_, target, mDropCoinRate_);
    }
    {
        // The block ends the lease as soon as the hit is dealt, before the hit effect and mark are
        // made.
        ScratchAttackerLease attacker;
        auto* receiver = target->GetComponent<BeAttackTrigger>();
        AttackerAndAttackable* body = receiver ? receiver->mTaget_.get() : nullptr;
        if (attacker && body) {
            attacker->SetAttackValue(static_cast<float>(mAtkVal_));
            attacker->SetAttackedDropCoinChangeValue(mDropCoinRate_);
            attacker->AddBufCreatorByType(mBufCreator_);
            body->DoBeAttackLogic(attacker.get());
        }
    }
    // The hit may have destroyed the target, so the reference is read again before the raw pointer
    // is used.
    if (!mTarget_) return;
    if (GameManager* gm = LiveGameManager()) gm->CreateGeneralLaserHitEffect(target->transform());
    PlaceLockMark(mBufCreator_.mType_, target, false);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::FieldLaser)
