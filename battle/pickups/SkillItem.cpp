/*
 * Runs a pickup that drifts about the playfield, cycles through a set of offered skills and grants
 * the one on show when the plane comes near. Init must return true before the offer counts; from
 * then on Update moves it, ChangeSkill advances the index into mGoalSkills_, and a touch leads
 * through a short tween to Grant. mBoxed_ records that the offered skills are still owed back to
 * the model, and Init, Grant and OnDisable all settle that debt through ReleaseBox.
 */
#include "battle/pickups/SkillItem.h"

#include "battle/BattleServices.h"
#include "battle/pickups/PlayfieldBox.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "model/links/LinkObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Random.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TransformTweens.h"

#include <cmath>
#include <exception>
#include <string>

namespace game {

namespace {

constexpr float kStartSpeed = 2.8f;
// Speed lost per second: from 2.8 down to the default 0.3 takes (2.8 - 0.3) / 5 = 0.5 seconds.
constexpr float kSlowDown = 5;
constexpr float kTouchDistance2 = 0.1f;
constexpr float kStoreTime = 0.5f;
constexpr float kSettleTime = 0.1f;
constexpr const char* kShowSound = "Sounds/UI/skill_show";

void PlaySound(const std::string& path, bool byTimeScale) {
    if (path.empty()) return;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PlaySoundFromResources(path, byTimeScale);
}

}  // namespace

void SkillItem::Awake() {
    mCurTrans_ = transform();
    if (!mSpriteCom_) mSpriteCom_ = GetComponentInChildren<engine::SpriteRenderer>(true);
    angleID_ = engine::Shader::PropertyToID("_Angle");
    if (engine::SpriteRenderer* ring = mProgressRenderer_.get()) {
        mpb_.SetInt(angleID_, 0);
        // ChangeSkill sends this same block again with a new angle, so the texture set here goes
        // along with it.
        if (const auto sprite = ring->sprite()) mpb_.SetTexture("_MainTex", sprite->texture());
        ring->SetPropertyBlock(mpb_);
    }
}

bool SkillItem::Init() {
    // Has to come before mGoalSkills_ is replaced, or the skills of an earlier offer could no
    // longer be given back.
    ReleaseBox();
    mCurrentState_ = State::mFreeMove;
    mCollectSpeed_ = 0;
    mStoreTimer_ = kStoreTime;
    mCurSpeed_ = kStartSpeed;
    if (engine::SpriteRenderer* sprite = mSpriteCom_.get()) sprite->SetEnabled(true);
    const float angle = static_cast<float>(engine::Random::Range(0, 359)) * engine::Mathf::Deg2Rad;
    // A unit vector, so mCurSpeed_ is the true speed; bounces only change signs and keep its
    // length.
    mNormal_ = engine::Vector3(std::cos(angle), std::sin(angle), 0);
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return false;
    // The old level is kept and the model's level goes up at once: at level 5 the model moves to 6
    // and the offer is asked for with 4. The rise stays when Init then returns false.
    const int oldLevel = model->mPlayerLevelInBattleScene_++;
    try {
        mGoalSkills_ = model->GetLvUpAbleStageSkillsDataInActivityLevel(oldLevel - 1).second;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SkillItem Init Error ") + e.what());
        return false;
    }
    if (mGoalSkills_.empty()) {
        engine::Log::Error("SkillItem Init Error the offer is empty");
        return false;
    }
    // Set only for an offer that was really made, so the failed paths above owe nothing to the
    // box.
    mBoxed_ = true;
    mCurSkillIndex = 0;
    mSkillChangeTimer_ = 0;
    ShowSkill();
    PlaySound(kShowSound, true);
    KeepInsidePlayfield();
    return true;
}

std::shared_ptr<StageSkill> SkillItem::ShownSkill() const {
    // An empty offer gives null here, which the callers test for.
    if (mCurSkillIndex < 0 || mCurSkillIndex >= static_cast<int>(mGoalSkills_.size())) return nullptr;
    return mGoalSkills_[static_cast<std::size_t>(mCurSkillIndex)];
}

void SkillItem::ShowSkill() {
    const std::shared_ptr<StageSkill> skill = ShownSkill();
    if (engine::GameObject* plus = mSkillPlus_.get()) plus->SetActive(skill && skill->IsImproved());
    CheckSprite();
}

void SkillItem::CheckSprite() {
    engine::SpriteRenderer* sprite = mSpriteCom_.get();
    const std::shared_ptr<StageSkill> skill = ShownSkill();
    if (!sprite || !skill) return;
    engine::Ref<engine::SpriteRenderer> kept(sprite);
    skill->GetIcon([kept](engine::Sprite* icon) {
        if (kept && icon) kept->SetSprite(engine::Ref<engine::Sprite>(icon));
    });
}

void SkillItem::ChangeSkill(float dt) {
    mSkillChangeTimer_ += dt;
    if (engine::SpriteRenderer* ring = mProgressRenderer_.get()) {
        // Rounded up to whole degrees: with 3 seconds a skill, 1.5 seconds gives 180 and 0.01
        // seconds already gives 2.
        mpb_.SetInt(angleID_, static_cast<int>(std::ceil(mSkillChangeTimer_ * 360 / mSkillChangeTime_)));
        ring->SetPropertyBlock(mpb_);
    }
    if (mSkillChangeTimer_ < mSkillChangeTime_) return;
    // Starts again from 0 without carrying the excess over, so one long frame moves on by a single
    // skill.
    mSkillChangeTimer_ = 0;
    // With three skills the index runs 0, 1, 2, 0; with one it stays at 0.
    if (!mGoalSkills_.empty()) mCurSkillIndex = (mCurSkillIndex + 1) % static_cast<int>(mGoalSkills_.size());
    ShowSkill();
}

void SkillItem::KeepInsidePlayfield() {
    const PlayfieldBox box = PlayfieldBox::Of(LiveGameManager());
    engine::Vector3 p = transform()->position();
    // The height is corrected first because the side edges are then worked out at the new height.
    // With maxY 5, a pickup at 5.3 goes to 4.8 and its x is checked against the edges there.
    if (p.y >= box.maxY) p.y = box.maxY - PlayfieldBox::kInset;
    if (p.y <= box.minY) p.y = box.minY + PlayfieldBox::kInset;
    if (p.x < box.minLeftX && p.x < box.Left(p.y))
        p.x = box.Left(p.y) + PlayfieldBox::kInset;
    else if (p.x > box.minRightX && p.x > box.Right(p.y))
        p.x = box.Right(p.y) - PlayfieldBox::kInset;
    transform()->SetPosition(p);
}

void SkillItem::Update() {
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    engine::SpriteRenderer* sprite = mSpriteCom_.get();
    // CheckSprite ignores a null icon, so a renderer that still has no sprite asks again each
    // frame.
    if (sprite && !sprite->sprite()) CheckSprite();
    GameManager* gm = LiveGameManager();
    engine::Transform* self = transform();
    engine::Vector3 p = self->position();
    const PlayfieldBox box = PlayfieldBox::Of(gm);
    if (box.Bounce(p, mNormal_)) mNormal_.z = 0;
    engine::GameObject* plane = gm ? GameObjectOf(gm->mPlayer_.get()) : nullptr;
    switch (mCurrentState_) {
        case State::mFreeMove:
            // The last step may end slightly below mSpeed_, by less than one frame's slow-down.
            if (mCurSpeed_ > mSpeed_) mCurSpeed_ -= kSlowDown * dt;
            self->SetPosition(p + mNormal_ * (mCurSpeed_ * dt));
            ChangeSkill(dt);
            // Tested after ChangeSkill, and the collecting state no longer advances the index, so
            // the next Update reads the same skill as was shown at the touch.
            if (plane && (self->position() - plane->transform()->position()).sqrMagnitude() < kTouchDistance2)
                mCurrentState_ = State::mCollecting;
            break;
        case State::mCollecting: {
            // Without a plane the pickup stays in this state and tries again on the next frame.
            if (!plane) break;
            // The skill shown at the touch is the one granted.
            std::shared_ptr<StageSkill> skill = ShownSkill();
            // As a child of the plane, a local move to zero ends on the plane even while it flies
            // on.
            self->SetParent(plane->transform(), true);
            // Leaving the state at once keeps the next Update from starting a second tween and a
            // second grant.
            mCurrentState_ = State::mCollected;
            engine::Ref<SkillItem> kept(this);
            engine::TransformTweens::LocalMove(self, engine::Vector3::zero(), kSettleTime)
                .SetLink(gameObject())
                .OnComplete([kept, skill] {
                    if (SkillItem* item = kept.get()) item->Grant(skill);
                });
            break;
        }
        case State::mCollected:
            break;
    }
}

void SkillItem::Grant(std::shared_ptr<StageSkill> skill) {
    GameManager* gm = LiveGameManager();
    if (gm && skill) {
        // Captures only the skill, as the pickup is pooled by then, and looks for the controller
        // again when it runs.
        gm->PushActionNextFrame([skill] {
            GameManager* g = LiveGameManager();
            GameRunningData* model = g ? g->GetRunningData() : nullptr;
            if (!model) return;
            try {
                model->AddStageSkillToPlayer(skill, false, false);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("SkillItem AddStageSkillToPlayer Fail ") + e.what());
            }
        });
        PlaySound(skill->mSkillSoundPath_, false);
    }
    // Settled before the pickup is pooled, so the OnDisable that follows a deactivation finds
    // mBoxed_ false and gives nothing back twice.
    ReleaseBox();
    if (gm) gm->ShowLevelUpParticle();
    BattleServices::StoreInPool(gameObject());
}

void SkillItem::ReleaseBox() {
    if (!mBoxed_) return;
    // Cleared before the model is looked up, so a missing controller drops the debt instead of
    // leaving it for a later battle's model.
    mBoxed_ = false;
    GameManager* gm = LiveGameManager();
    if (GameRunningData* model = gm ? gm->GetRunningData() : nullptr)
        for (const auto& s : mGoalSkills_) model->PullInBoxStageSkill(s);
}

void SkillItem::OnDisable() {
    // Put away uncollected (a wave's or the battle's clean-up): the promised skills may be offered again.
    ReleaseBox();
}

void SkillItem::OnTriggerEnter2D(engine::Collider2D* other) {
    // This reverses the sign on entry, whereas Bounce in Update forces the inward sign while the
    // pickup is beyond the box, so the second settles the direction.
    if (PlayfieldBox::TurnAtEdge(other, mNormal_)) mRotateDir_ = -mRotateDir_;
}

void SkillItem::Reflect(engine::TypeBuilder<SkillItem>& t) {
    t.Field("mSpriteCom_", &SkillItem::mSpriteCom_)
        .Field("mProgressRenderer_", &SkillItem::mProgressRenderer_)
        .Field("mSkillPlus_", &SkillItem::mSkillPlus_)
        .Field("mSpeed_", &SkillItem::mSpeed_)
        .Field("mSkillChangeTime_", &SkillItem::mSkillChangeTime_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::SkillItem)
