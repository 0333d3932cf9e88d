/*
 * Runs an experience orb from its drop to the reward it triggers. Init resets a pooled orb and
 * either sends it straight to the plane or scatters it with a tween that ends in the floating
 * state. Update moves a floating orb and tests for contact, and it can switch a waiting orb to
 * automatic flight at any frame while time runs. Contact and Land both end in Collect, which
 * returns the orb to the pool before launching the mark; the mark's arrival then refreshes the
 * battle screen or opens the skill choice.
 */
#include "battle/pickups/DropExp.h"

#include "battle/BattleServices.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IUI_SelectSkill.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/links/LinkObject.h"
#include "model/records/StageData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/TrailRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

// The scatter point keeps this far from the playfield's sides, bottom and top.
constexpr float kSideMargin = 0.72f;
constexpr float kBottomMargin = 1.44f;
constexpr float kTopMargin = 1.8f;
constexpr float kBesidePlane = 0.072f;
constexpr float kStartScale = 0.2f;
// Scatter time grows with distance, so orbs travel at the same average speed: 5 units take 0.5 s.
constexpr float kSecondsPerUnit = 0.1f;
// Peak sideways speed, 0.432 units per second, which is 0.0072 units in a frame of 1/60 s.
constexpr float kSwayStep = 0.0036f * 2 * 60;
constexpr int kEndlessMode = 5;

// Without running data or a current stage the answer is false, so callers fall back to the
// ordinary path.
bool IsScrollMapStage() {
    GameRunningData* rd = LiveRunningData();
    const StageData* stage = rd ? rd->GetCurrentStageData() : nullptr;
    return stage && stage->mStageType_ == GameManager::StageType::eScrollMap;
}

}  // namespace

void DropExp::Reflect(engine::TypeBuilder<DropExp>& t) {
    t.Field("mRotateSpeed_", &DropExp::mRotateSpeed_);
    t.Field("mRotateAxis_", &DropExp::mRotateAxis_);
    t.Field("mEffect_", &DropExp::mEffect_);
    t.Field("mRadius_", &DropExp::mRadius_);
}

void DropExp::Awake() {
    mTransformCom_ = transform();
    mTrailCom_ = gameObject()->GetComponentInChildren<engine::TrailRenderer>(true);
    mr_ = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    // Update compares squared distances. The default radius 0.1512 squares to 0.02286144, just
    // above the floor, so a smaller mRadius_ does not shrink the touch range. A change to mRadius_
    // after Awake does not reach this value.
    mRadius2_ = std::max(mRadius_ * mRadius_, 0.02286f);
    if (GameManager* gm = LiveGameManager()) mGm_ = gm;
}

bool DropExp::AutoPickupFlag() const {
    GameRunningData* rd = LiveRunningData();
    return rd && rd->mIsAutoPickupTag_;
}

void DropExp::ShowTrail(bool clear) {
    engine::TrailRenderer* trail = mTrailCom_.get();
    if (!trail) return;
    if (clear) trail->Clear();
    trail->gameObject()->SetActive(true);
}

void DropExp::DestroyHint() {
    if (engine::GameObject* hint = teachTips_.get()) engine::Object::Destroy(hint);
    teachTips_ = nullptr;
}

// Orbs are reused, so whatever an earlier flight changed has to be reset here: the sway angle, the
// sign of moveSpeed_, the tween, the scale and the state.
void DropExp::Init(const engine::Vector3& startPos, bool isChangeColor) {
    GameManager* gm = LiveGameManager();
    engine::Transform* t = transform();
    t->SetEulerAngles(engine::Vector3(20, 0, 0));
    engine::GameObject* plane = gm ? GameObjectOf(gm->mPlayer_.get()) : nullptr;
    mTargetTransform_ = plane ? plane->transform() : nullptr;
    // Must be settled before the next line: the teaching orb stays manual even when automatic
    // pickup is on, so that the player has to touch it.
    mIsFirstTeachTag_ = gm && !gm->mGetDropExpTeachTag_;
    mIsAutoPickup_ = AutoPickupFlag() && !mIsFirstTeachTag_;
    angleTime = 90;
    angleAdd = 1;
    moveSpeed_ = std::fabs(moveSpeed_);
    // A scatter left from the previous use would otherwise go on moving the orb after it is placed
    // below.
    mSequence_.Kill();
    t->SetPosition(engine::Vector3(startPos.x, startPos.y, 0));
    t->SetLocalScale(engine::Vector3::one() * kStartScale);
    if (mIsAutoPickup_) {
        mCurStatus_ = Status::eFloating;
        engine::TransformTweens::Scale(t, 1.0f, 0.2f);
    } else {
        mCurStatus_ = Status::eNone;
        const float left = gm ? gm->mMinLeftScreenX_ : 0;
        const float right = gm ? gm->mMinRightScreenX_ : 0;
        const float bottom = gm ? gm->mMinScreenY_ : 0;
        const float top = gm ? gm->mMaxScreenY_ : 0;
        // x first, then y: the order of the draws is part of a seeded battle.
        const float x = engine::Random::Range(left + kSideMargin, right - kSideMargin);
        const float y = engine::Random::Range(bottom + kBottomMargin, top - kTopMargin);
        engine::Vector3 point(x, y, 0);
        if (engine::Transform* p = mTargetTransform_.get()) {
            const engine::Vector3 at = p->position();
            // A point on the plane moves beside it: to the left when the right has no room, below when the top
            // has none.
            if (std::fabs(point.x - at.x) <= mRadius_ && std::fabs(point.y - at.y) <= mRadius_) {
                // Applies only when the point is within the radius on both axes. With the default
                // radius the shift is 0.1512 + 0.072 = 0.2232, so a plane at x = 1 gives x =
                // 1.2232, or 0.7768 if the right side has no room.
                point.x = at.x + mRadius_ + kBesidePlane;
                point.y = at.y + mRadius_ + kBesidePlane;
                if (point.x > right - kSideMargin) point.x = at.x - mRadius_ - kBesidePlane;
                if (point.y > top - kTopMargin) point.y = at.y - mRadius_ - kBesidePlane;
            }
        }
        mDuration1_ = (point - t->position()).magnitude() * kSecondsPerUnit;
        engine::Ref<DropExp> self(this);
        // The state stays eNone through the move and the 0.1 s pause, and Update returns early in
        // that state, so a manual orb cannot be collected while it scatters. The callback opens it
        // for pickup and hides the trail.
        mSequence_ = engine::Tweens::Sequence()
                         .Append(engine::TransformTweens::Move(t, point, mDuration1_).SetEase(mEase1_))
                         .Join(engine::TransformTweens::Scale(t, 1.0f, mDuration1_))
                         .AppendInterval(0.1f)
                         .AppendCallback([self] {
                             if (!self) return;
                             self->mCurStatus_ = Status::eFloating;
                             if (engine::TrailRenderer* trail = self->mTrailCom_.get()) {
                                 trail->Clear();
                                 trail->gameObject()->SetActive(false);
                             }
                         })
                         .SetLink(gameObject());
    }
    // Comes after the orb is placed, so the trail holds no points from its previous use.
    ShowTrail(true);
    if (mIsFirstTeachTag_ && gm) {
        engine::GameObject* canvas = gm->GetRegisterGameObject("BattleShowCanvas");
        if (engine::GameObject* hint =
                canvas ? BattleServices::FromPool(BattleServices::Prototype(kHintPrototype)) : nullptr) {
            hint->transform()->SetParent(canvas->transform(), false);
            hint->transform()->SetLocalScale(engine::Vector3(0.6f, 0.6f, 1));
            // Stays hidden until PlaceHint has a position for it, which first happens once the orb
            // floats.
            hint->SetActive(false);
            teachTips_ = hint;
        }
        // Set and saved even if no hint could be made, so later orbs are ordinary. This orb keeps
        // its own mIsFirstTeachTag_ and stays manual.
        gm->mGetDropExpTeachTag_ = true;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    }
    // The colour comes on the next frame.
    mPendingColor_ = true;
    mYellow_ = isChangeColor;
}

// The orb drifts, so Update calls this each floating frame. The world position goes through the
// screen into the canvas rectangle's local space, which fits because the hint is a child of that
// canvas. If the conversion fails, the hint shows at its last position.
void DropExp::PlaceHint() {
    engine::GameObject* hint = teachTips_.get();
    GameManager* gm = LiveGameManager();
    engine::GameObject* canvas = gm ? gm->GetRegisterGameObject("BattleShowCanvas") : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    if (!hint || !canvas || !camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(transform()->position());
    engine::Vector2 local;
    if (const engine::RectTransform* rect = engine::RectTransform::Of(canvas->transform()))
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, engine::Vector2(screen.x, screen.y),
                                                                             nullptr, local))
            hint->transform()->SetLocalPosition(engine::Vector3(local.x, local.y, 0));
    hint->SetActive(true);
}

void DropExp::Update() {
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    // Stands before the time check so that the colour is applied even while the game is paused.
    if (mPendingColor_) {
        mPendingColor_ = false;
        if (engine::MeshRenderer* mr = mr_.get()) {
            mpb_.SetColor("_Color", mYellow_ ? engine::Color(1, 1, 0, 1) : engine::Color::white());
            mr->SetPropertyBlock(mpb_);
        }
    }
    if (dt <= 0) return;
    // Automatic pickup came on after the drop. Killing the sequence matters if the orb is still
    // scattering: the tween would pull against the flight to the plane, and its callback would
    // hide the trail.
    if (!mIsAutoPickup_ && !mIsFirstTeachTag_ && AutoPickupFlag()) {
        mIsAutoPickup_ = true;
        DestroyHint();
        mCurStatus_ = Status::eFloating;
        ShowTrail(false);
        mSequence_.Kill();
    }
    if (mCurStatus_ != Status::eFloating) return;
    engine::Transform* t = transform();
    t->Rotate(mRotateAxis_, mRotateSpeed_ * dt);
    engine::Transform* plane = mTargetTransform_.get();
    if (plane && (plane->position() - t->position()).sqrMagnitude() <= mRadius2_) {
        Collect();
        // Collect has handed the orb back to the pool, so nothing may move it after this.
        return;
    }
    if (mIsAutoPickup_) {
        if (plane) {
            const engine::Vector3 p = t->position();
            engine::Vector3 to = plane->position() - p;
            to.z = 0;
            const float d = to.magnitude();
            const float step = kAutoSpeed * dt;
            // One step at 1/60 s is about 0.133 units. Snapping when the rest is shorter prevents
            // overshooting and also avoids dividing by a zero distance. The touch test runs before
            // the move, so an orb that snaps is collected on a later frame.
            t->SetPosition(d <= step ? engine::Vector3(plane->position().x, plane->position().y, p.z)
                                     : p + to * (step / d));
        }
        return;
    }
    engine::Vector3 p = t->position();
    // angleTime is in degrees and advances one per Update, while the distance moved scales with
    // dt. Over a full 360 degrees the sideways steps nearly cancel, so the orb sways around its
    // point.
    p.x += std::sin(static_cast<float>(angleTime) * std::numbers::pi_v<float> / 180) * kSwayStep * dt;
    p.y += moveSpeed_ * 60 * dt;
    p.z = 0;
    t->SetPosition(p);
    angleTime += angleAdd;
    // The angle bounces between 90 and 450, and each turn reverses the vertical drift. Going up,
    // 450 becomes 451, which flips the signs and resumes at 449; going down, 89 flips them and
    // resumes at 91. The skip keeps the end angle from being used twice in a row.
    if (angleTime < 90) {
        angleAdd = -angleAdd;
        moveSpeed_ = -moveSpeed_;
        if (angleTime == 89) angleTime = 91;
    } else if (angleTime >= 451) {
        angleAdd = -angleAdd;
        moveSpeed_ = -moveSpeed_;
        if (angleTime == 451) angleTime = 449;
    }
    if (!mIsFirstTeachTag_ && AutoPickupFlag()) {
        mIsAutoPickup_ = true;
        ShowTrail(true);
        DestroyHint();
    } else if (teachTips_) {
        PlaceHint();
    }
}

// Collects wherever the orb is, with no distance test; the null start transform is what tells the
// mark not to fly.
void DropExp::Land() {
    Collect(false);
}

void DropExp::Collect(bool markFlies) {
    GameManager* gm = LiveGameManager();
    GameRunningData* rd = LiveRunningData();
    engine::Transform* plane = mTargetTransform_.get();
    if (engine::GameObject* fx = BattleServices::FromPool(mEffect_.get()); fx && plane)
        fx->transform()->SetPosition(plane->position());
    DestroyHint();
    // With no manager or running data there is nothing to credit, so the orb only returns to the
    // pool.
    if (!gm || !rd) {
        BattleServices::StoreInPool(gameObject());
        return;
    }
    gm->ShowGetExpEffect();
    if (IsScrollMapStage()) gm->ShowLevelUpPlayerEffect();
    engine::Transform* at = markFlies ? transform() : nullptr;
    // Back to the pool first: the mark flies from where the orb was.
    rd->RemoveDropExpFromSetAndAddDropGoldInBattleScene(this);
    if (gm->mGameModeType_ == static_cast<GameManager::GameModeType>(kEndlessMode)) {
        // This mode only refreshes the count, so it never reaches the skill choice in
        // OnExpMarkArrived.
        gm->CreateExpFlyEffectAddToCanvas3(at, [] { FireRefreshEvent(RefreshGroups::kUpdateBattleUI_ExpCount, ""); });
    } else {
        gm->CreateExpFlyEffectAddToCanvas2(at, [] { OnExpMarkArrived(); });
    }
    // Checked after this orb was removed, so zero means it was the last one; the remaining gold
    // and items are then gathered too.
    if (rd->GetRegisterDropExpObjectCountInBattleScene() == 0) {
        rd->ColletAllDropGoldObject();
        rd->CollectAllDropItemObject();
    }
}

// Static because the orb is already back in the pool, and perhaps in use again, when the mark
// arrives. It reads the manager and stage afresh for the same reason.
void DropExp::OnExpMarkArrived() {
    GameManager* gm = LiveGameManager();
    GameRunningData* rd = LiveRunningData();
    const StageData* stage = rd ? rd->GetCurrentStageData() : nullptr;
    if (gm && rd && stage && stage->mStageType_ == GameManager::StageType::eScrollMap) {
        engine::Time::SetTimeScale(0);
        UI_Manager* ui = UI_Manager::GetInstance();
        engine::GameObject* window =
            ui ? ui->CreateAndAddWindowByName<engine::GameObject>(WindowNames::kUI_SelectSkill, "PopUp",
                                                                  UI_Manager::UIAddType::eSuperposition)
               : nullptr;
        // The window gets the level before the increase: at level 3 the field becomes 4 and the
        // choice is given 3.
        const int level = rd->mPlayerLevelInBattleScene_;
        rd->mPlayerLevelInBattleScene_ = level + 1;
        if (auto* choice = window ? window->GetComponent<IUI_SelectSkill>() : nullptr)
            choice->setLvDataIndex(level, nullptr);
        // The manager and window are passed as parameters, not captured: a coroutine keeps its
        // parameters in its frame, while captures would vanish with the temporary lambda. Time
        // stands still from the call above until the window is gone.
        gm->StartCoroutine([](GameManager* g, engine::Ref<engine::GameObject> w) -> engine::Routine {
            co_await GameManager::WaitWindowGone(w);
            g->PauseGame(false, 0.6f, engine::Ease::OutSine);
        }(gm, window));
    } else if (stage && stage->mStageType_ == GameManager::StageType::eNormalWave) {
        FireRefreshEvent(RefreshGroups::kUpdateBattleUI_ExpStatusChanged, "Add");
    }
    FireRefreshEvent(RefreshGroups::kUpdateBattleUI_ExpCount, "");
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::DropExp)
