/*
 * Runs a pickup that falls straight down with either a self skill or an attack skill and hands it
 * over when the plane is near. Init fills one of the two skill pointers, and Update then moves
 * from falling to Take, or straight to the pool. Pickups share the model's mPvpSkillCount_: a
 * successful Init adds one, and the first to end its fall sets it to 0, which tells the other to
 * leave. Self skills are granted by an action queued on the controller, while attack skills are
 * recorded with the chat manager and announced by refresh events.
 */
#include "battle/pickups/PvpSkillItem.h"

#include "battle/BattleServices.h"
#include "battle/player/InteractionSkill.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/StageSkill.h"
#include "model/links/LinkObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "ui/RefreshGroups.h"
#include "ui/links/ChatLinks.h"

#include <fmt/format.h>

#include <exception>

namespace game {

namespace {

// A squared distance: the plane takes the pickup from about 0.32 units away.
constexpr float kTouchDistance2 = 0.1f;
constexpr float kBelowScreen = 0.1f;
constexpr const char* kShowSound = "Sounds/UI/skill_show";

}  // namespace

void PvpSkillItem::Awake() {
    mCurTrans_ = transform();
    if (!mSpriteCom_) mSpriteCom_ = GetComponentInChildren<engine::SpriteRenderer>(true);
}

bool PvpSkillItem::Init(int leftAndRight, bool isAttackSkill) {
    // Both pointers are cleared first because a pooled pickup may still hold its last skill, and
    // ShowIcon and Take choose their branch by which one is set.
    mSelfGoalSkill_.reset();
    mAttackGoalSkill.reset();
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return false;
    const float width = gm->mMinRightScreenX_ - gm->mMinLeftScreenX_;
    // With bottom corners at -2 and 2 the width is 4, so side 1 starts at 3 - 2 = 1 and the other
    // at -1, the middles of the two halves.
    const float x = leftAndRight == 1 ? 0.75f * width - gm->mMinRightScreenX_ : -0.25f * width;
    transform()->SetPosition(engine::Vector3(x, gm->mMaxScreenY_ + 0.1f, 0));
    // Which child shows follows the kind of skill, not the side the pickup falls on.
    if (engine::GameObject* right = mRightGameObject_.get()) right->SetActive(isAttackSkill);
    if (engine::GameObject* left = mLeftGameObject_.get()) left->SetActive(!isAttackSkill);
    if (isAttackSkill) {
        // The cast gives null both for no draw and for a skill of another type, and either one
        // refuses the drop.
        mAttackGoalSkill = std::dynamic_pointer_cast<InteractionSkill>(model->GetRandomInteractionSkillData());
        if (!mAttackGoalSkill) {
            engine::Log::Warning("PvpSkillItem: no attack skill to draw; the pickup is not dropped");
            return false;
        }
    } else {
        mSelfGoalSkill_ = model->GetPvpSkillList();
        if (!mSelfGoalSkill_) return false;
    }
    // Counted only after a skill is found, so a refused drop leaves the shared count alone.
    ++model->mPvpSkillCount_;
    ShowIcon();
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PlaySoundFromResources(kShowSound, true);
    mCurrentState_ = State::mFreeMove;
    return true;
}

void PvpSkillItem::ShowIcon() {
    engine::SpriteRenderer* sprite = mSpriteCom_.get();
    if (!sprite) return;
    sprite->SetEnabled(true);
    engine::Ref<engine::SpriteRenderer> kept(sprite);
    // The callback holds its own reference to the renderer and tests it when called, so it needs
    // nothing from this pickup. A null icon leaves the old sprite in place.
    auto show = [kept](engine::Sprite* icon) {
        if (kept && icon) kept->SetSprite(engine::Ref<engine::Sprite>(icon));
    };
    if (mSelfGoalSkill_)
        mSelfGoalSkill_->GetIcon(show);
    else
        mAttackGoalSkill->GetIcon(show);
}

void PvpSkillItem::Update() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    switch (mCurrentState_) {
        case State::mFreeMove: {
            engine::Vector3 p = transform()->position();
            p.y -= mSpeed_ * static_cast<float>(engine::Time::deltaTime());
            transform()->SetPosition(p);
            engine::GameObject* plane = gm ? GameObjectOf(gm->mPlayer_.get()) : nullptr;
            // Measured after this frame's step, and ahead of the leaving test, so a touch wins
            // over the bottom edge in the same frame.
            if (plane && (p - plane->transform()->position()).sqrMagnitude() < kTouchDistance2) {
                mCurrentState_ = State::mCollecting;
                // Closes the pair: the other pickup finds 0 in its own Update and goes to
                // mCollected, unless it is touching the plane too.
                if (model) model->mPvpSkillCount_ = 0;
            } else if (p.y <= (gm ? gm->mMinScreenY_ : 0) - kBelowScreen || !model || model->mPvpSkillCount_ == 0) {
                mCurrentState_ = State::mCollected;
                if (model) model->mPvpSkillCount_ = 0;
            }
            break;
        }
        case State::mCollecting:
            Take();
            break;
        case State::mCollected:
            BattleServices::StoreInPool(gameObject());
            break;
    }
}

void PvpSkillItem::Take() {
    GameManager* gm = LiveGameManager();
    const std::shared_ptr<StageSkill> skill = mSelfGoalSkill_;
    if (mAttackGoalSkill) {
        TakeAttackSkill();
    } else if (gm && skill) {
        const engine::Vector3 p = transform()->position();
        // The action owns copies of the skill and the position because the pickup goes back to the
        // pool before it runs. The model is looked up again at that time.
        gm->PushActionNextFrame([skill, p] {
            const int row = static_cast<int>(skill->mSkillType_);
            ChatManager().AddPvpSelfSkillIndex(row);
            if (GameRunningData* model = LiveRunningData()) {
                try {
                    model->AddStageSkillToPlayer(skill, false, false);
                } catch (const std::exception& e) {
                    engine::Log::Error(std::string("PvpSkillItem AddStageSkillToPlayer Fail ") + e.what());
                }
            }
            // Sent even when adding the skill threw or there was no model, with the row and the
            // place of the pickup as "row|x|y".
            FireRefreshEvent(RefreshGroups::kCreateSelfSkill, fmt::format("{}|{}|{}", row, p.x, p.y));
        });
        if (!skill->mSkillSoundPath_.empty())
            if (SoundManager* sound = SoundManager::GetInstance())
                sound->PlaySoundFromResources(skill->mSkillSoundPath_, false);
    }
    BattleServices::StoreInPool(gameObject());
    if (gm) gm->ShowLevelUpParticle();
}

void PvpSkillItem::TakeAttackSkill() {
    // Needs mAttackGoalSkill to be set; Take tests it before calling.
    const InteractionSkill& skill = *mAttackGoalSkill;
    const engine::Vector3 p = transform()->position();
    IAXChatManager& chat = ChatManager();
    chat.AddPvpInteractionSkillIndex(skill.mIndex_);
    GameManager* gm = LiveGameManager();
    // Without a controller the use is recorded under wave 0.
    chat.AddPvpAtkSkillUseInfoDic(skill.mIndex_, gm ? gm->GetCurrentWaveIndex() : 0);
    FireRefreshEvent(RefreshGroups::kGetPvpSkillShow, fmt::format("{}|{}|1|{}|0", Localizer::Get(skill.mName_),
                                                                  Localizer::Get(skill.mDescription_), skill.mIndex_));
    FireRefreshEvent(RefreshGroups::kAtkSkillGoTo, fmt::format("{}|{}|{}", skill.mIndex_, p.x, p.y));
}

void PvpSkillItem::Reflect(engine::TypeBuilder<PvpSkillItem>& t) {
    t.Field("mSpriteCom_", &PvpSkillItem::mSpriteCom_)
        .Field("mLeftGameObject_", &PvpSkillItem::mLeftGameObject_)
        .Field("mRightGameObject_", &PvpSkillItem::mRightGameObject_)
        .Field("mSpeed_", &PvpSkillItem::mSpeed_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::PvpSkillItem)
