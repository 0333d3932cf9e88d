// The fighter's side of a hit: protect time, the dodge roll, the reduction by missing hit points, every change
// of hit points with its rescues, death with its time freeze, revive and invincibility.
#include "battle/player/BattleStageSkills.h"
#include "battle/player/ModelMaterialNode.h"
#include "battle/player/Player.h"
#include "controller/GameManager.h"
#include "framework/VornExtensions.h"
#include "framework/pool/PoolManager.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemEnums.h"
#include "model/items/StageSkill.h"
#include "model/items/StageSkillType.h"
#include "model/items/TalentSkill.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTweens.h"
#include "ui/GameVariablesManager.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace game {

namespace {

using Mode = GameManager::GameModeType;

// Protect time of the invincibility states (seconds): with the shield, and without it.
constexpr float kShieldProtectTime = 90000;
constexpr float kInvinciblePlainTime = 99999;
// Shielded invincibility after a revive.
constexpr float kReviveImmuneSeconds = 5;
// The honor-road event (`HonorRoadEventType` eRevive) whose extra life is spent at the last death.
constexpr int kHonorRoadRevive = 16;

}  // namespace

// ---- taking a hit ----

void Player::DoBeAttackLogic(AttackerAndAttackable* data) {
    // A dead plane takes nothing, not even the shake and the hurt sound.
    if (!data || mBeAttackProtectTimer_ > 0 || mHp() < 1) return;
    // With the rebound shield ready, bullets are ignored here altogether. During its recharge, and
    // for attackers that are no bullets, the hit goes on.
    if (mReboundBullet_ && !isReboundRecharge_ && data->IsBulletObject()) return;
    GameManager* gm = GM();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (model)
        if (const auto skill = std::dynamic_pointer_cast<AtkUpByHurtStageSkill>(
                model->GetGettedStageSkillByType(StageSkillType::eAtkUpByHurt)))
            skill->Execute(nullptr);
    // A hit the formula refuses must not look dodged from an earlier one.
    mIsDodgeOneAtkTime_ = false;
    BattleObject::DoBeAttackLogic(data);
    // A dodged hit ends with the roll: no shake, shock wave, protect time, sound or counter-effect
    // follows.
    if (mIsDodgeOneAtkTime_) {
        StartDodgeRoll();
        return;
    }
    if (gm && mHp() > 0)
        gm->ShakeCamera(mBeAtkShakeDuration_, mBeAtkShakePositionOffset_, mBeAtkShakeRotationStrength_, 0);
    if (mExistBeAtkShockWave_) {
        // EffectStageSkillShockWave returns at once for a skill that is not held, so all four
        // types can simply be tried.
        for (const StageSkillType type : {StageSkillType::eShockWaveFire, StageSkillType::eShockWaveIce,
                                          StageSkillType::eShockWaveEletric, StageSkillType::eShockWavePoison})
            EffectStageSkillShockWave(static_cast<int>(type));
        EffectStageSkillBulletReflect(data->gameObject());
    }
    // A hit that brought a rebirth leaves the revive's longer shield in place.
    if (mBeAttackProtectTimer_ < mBeAttackProtectTime_) SetBeAttackProtectTimer(mBeAttackProtectTime_, true);
    if (SoundManager* sound = SoundManager::GetInstance())
        sound->PlaySoundFromResources(fmt::format("Sounds/hurt{}", engine::Random::Range(1, 5)), true);
    ContactCounterEffect(data);
}

// Nothing is touched when the model node is missing or a roll is already running, so quick dodges
// cannot stack their turns. The collider is off during the half-second roll and comes back when
// the tween completes.
void Player::StartDodgeRoll() {
    engine::Transform* model = VornExtensions::FindRecursive(transform(), "PlaneModelNode");
    if (mIsDodgeEffectRunning_ || !model) return;
    mIsDodgeEffectRunning_ = true;
    if (mColliderCom_) mColliderCom_->SetEnabled(false);
    const float turn = engine::Random::Range(0, 2) == 1 ? -360.0f : 360.0f;
    engine::TransformTweens::LocalRotate(model, engine::Vector3(0, turn, 0), 0.5f, engine::RotateMode::LocalAxisAdd)
        .SetRelative()
        .OnComplete([self = engine::Ref<Player>(this), modelRef = engine::Ref<engine::Transform>(model)] {
            if (!self) return;
            if (modelRef) self->mIsDodgeEffectRunning_ = false;
            if (self->mColliderCom_) self->mColliderCom_->SetEnabled(true);
        });
}

// ---- reductions ----

float Player::CalculateFinalCostHp(float costHp, float ratio) {
    const int maxHp = mMaxHp();
    // A body without maximum hit points has nothing missing (and no division by zero).
    const float missing =
        maxHp > 0 ? std::clamp(100.0f - static_cast<float>(mHp()) * 100.0f / static_cast<float>(maxHp), 0.0f, 100.0f)
                  : 0.0f;
    // Each full tenth of missing hit points is one step: 35 of 100 points left means 65 missing
    // and 6 steps, so a skill value of 3 adds -0.18 to the ratio.
    const auto steps = static_cast<float>(static_cast<int>(missing / 10));
    GameManager* gm = GM();
    if (GameRunningData* model = gm ? gm->GetRunningData() : nullptr) {
        if (const auto skill = model->GetGettedStageSkillByType(StageSkillType::eDmgReduceByHpPercent))
            ratio += static_cast<float>(skill->GetBaseVal()) * steps / -100.0f;
        if (const int d = model->GetExtraAdditionChangeVal(ExtraSkillType::eExtraDmgReduceByHpPercent); d != 0)
            ratio += static_cast<float>(d) * steps / -100.0f;
    }
    return BattleObject::CalculateFinalCostHp(costHp, ratio);
}

// ---- hit points ----

void Player::ChangeHp(int v, HpChangeTag tag) {
    // Decides what a change becomes before ChangePlayerHp applies it. The low-HP rescue may
    // shorten the hit first, then the first battle's rule may settle the matter, and only a change
    // that is still lethal spends the second life.
    GameManager* gm = GM();
    const int hp = mHp();
    const int maxHp = mMaxHp();
    if (v < 0 && tag == HpChangeTag::eNone && mVibrate_) engine::Application::Vibrate();
    // Low-HP rescue, once a life: half of the lethal hits below a quarter of the bar leave a sliver.
    if (maxHp > 1 && v < 0 && hp + v <= 0 && static_cast<float>(hp) / static_cast<float>(maxHp) < 0.25f &&
        !mIsTriggerLowHpProtect_ && engine::Random::Range(0, 100) >= 50) {
        // c is the smaller of a tenth of the bar and half the current points. With 8 of 64 left it
        // is 4, d falls in 1 to 3, and the hit is cut so that exactly d points remain.
        const float c =
            std::min(0.1f, static_cast<float>(hp) / static_cast<float>(maxHp) * 0.5f) * static_cast<float>(maxHp);
        // The upper bound is exclusive and at least 2, so even a tiny c yields 1.
        int d = engine::Random::Range(1, std::max(2, static_cast<int>(c)));
        // With a single point left d stays 1 and v becomes 0, so the hit takes nothing.
        if (d >= hp) d = std::max(1, hp - 1);
        v = -std::max(0, hp - d);
        mIsTriggerLowHpProtect_ = true;
    }
    // At 30 points a hit of 50 is cut to 29 and leaves 1, and at 1 point hits take nothing. The
    // branch returns, so the second life is not spent here.
    if (gm && v < 0 && gm->mFirstPlayTag_ && gm->mCurrentWave_ <= 5) {
        // The first battle's early waves never kill.
        if (hp > 1) ChangePlayerHp(hp + v <= 0 ? 1 - hp : v);
        const GameVariablesManager* vars = GameVariablesManager::GetInstance();
        if (mHp() <= 1 && gm->hasBossRunAway && !gm->hasTransfigurated && vars &&
            vars->GetVariableValue("TuitionBoss") == 1) {
            // The flag goes up before the coroutine starts, so further hits at 1 point do not
            // start it again.
            gm->hasTransfigurated = true;
            gm->StartCoroutine("PlayerPlaneTransfiguration");
        }
        return;
    }
    // With mRemainingGenXing at 0.5, a bar of 200 and 10 points left, the hit becomes +100 and
    // leaves 110. Setting the field to zero makes this a single rescue, and the use is saved at
    // once.
    if (hp + v <= 0 && mRemainingGenXing > 0) {
        // The equipment's second life turns the lethal change into a heal.
        v = static_cast<int>(mRemainingGenXing * static_cast<float>(maxHp));
        mRemainingGenXing = 0;
        if (gm) {
            gm->mExtraGenxingUsedTag_ = true;
            gm->SaveBattleData(gm->mArchiveData_.get(), true);
        }
    }
    ChangePlayerHp(v);
}

void Player::ChangePlayerHp(int hp) {
    // A dead plane cannot be healed back through here. revive() refills it through SetPlayerHP,
    // which has no such check.
    if (mHp() < 1) return;
    GameManager* gm = GM();
    const int maxHp = mMaxHp();
    if (hp > 0) {
        // Only what fits is shown: a heal of 30 at 90 of 100 points shows 10.
        if (gm) gm->ShowHpRecoverEffect(transform(), std::min(hp, maxHp - mHp()), 3);
    } else if (hp < 0 && gm) {
        gm->mLevelPerfectDodge_ = false;
    }
    // In 64 bits: a huge heal or hit must not wrap.
    const long long next = std::min<long long>(static_cast<long long>(mHp()) + hp, maxHp);
    SetmHp(static_cast<int>(std::max<long long>(next, std::numeric_limits<int>::min())));
    // Die() may revive the plane at once, so the bar and the save below must read the hit points
    // afresh instead of using next.
    if (mHp() < 1) Die();
    RefreshHpBar();
    if (gm) {
        gm->SaveBattleDetailData(gm->mArchiveData_.get(), true);
        // The whole requested hit is counted, including the part beyond the remaining points. The
        // negation is done in 64 bits because the smallest int has no positive counterpart.
        if (hp < 0) gm->AddPlayerStatisticsDmg(static_cast<float>(-static_cast<long long>(hp)));
    }
    RefreshPlayerData(false, false);
}

void Player::Die() {
    SetmHp(0);
    gameObject()->SetActive(false);
    engine::Time::SetTimeScale(1);
    SetCompanionsActive(false);
    // Time stands still, then eases back over 3 s of real time, whatever screen opens meanwhile.
    engine::Time::SetTimeScale(0);
    // The tween has to ignore the time scale, hence SetUpdate(true): driven by game time it would
    // stand at zero forever.
    engine::Tweens::To([] { return static_cast<float>(engine::Time::timeScale()); },
                       [](float s) { engine::Time::SetTimeScale(s); }, 1.0f, 3)
        .SetEase(engine::Ease::InSine)
        .SetUpdate(true);
    GameManager* gm = GM();
    if (!gm) return;
    // The honor-road event is spent only once the normal revives are used up. Otherwise one of
    // them is taken and the plane returns within this same call, so code after Die() may find it
    // alive.
    if (gm->mPlayerRemainingRebornTime_ < 1) {
        if (RemoveHonorRoadEvent(kHonorRoadRevive)) gm->EndlessChangePlaneRemainingTime = 1;
        gm->ShowPlayerDeadEffect();
    } else {
        --gm->mPlayerRemainingRebornTime_;
        revive();
    }
    UpdateFirstDeathFlags();
}

// Die() calls this after its own manager check, which is why gm is not tested here. The flags only
// go up, and a save is made just when one of them changed.
void Player::UpdateFirstDeathFlags() {
    GameManager* gm = GM();
    if (gm->mGameModeType_ == Mode::eActivityMode || gm->mGameModeType_ == Mode::eFirstPlayMode) return;
    const int s = gm->mCurrentStageIndex_;
    bool changed = false;
    // Stage 0 has a flag of its own and stage s uses slot s - 1, so stage 3 is slot 2. Stages past
    // the end of the array leave no mark.
    if (s == 0 && !gm->mFirstDeadInFirstStage_) {
        gm->mFirstDeadInFirstStage_ = true;
        changed = true;
    } else if (s > 0 && static_cast<std::size_t>(s - 1) < gm->mFirstDeadInSevenStage_.size() &&
               !gm->mFirstDeadInSevenStage_[static_cast<std::size_t>(s - 1)]) {
        gm->mFirstDeadInSevenStage_[static_cast<std::size_t>(s - 1)] = true;
        changed = true;
    }
    if (gm->mFirstReviveInFirstStage_ && !gm->mFirstReviveDeadWave_) {
        gm->mFirstReviveDeadWave_ = true;
        changed = true;
    }
    if (changed) gm->saveDotData(gm->mArchiveData_.get(), true, false);
}

void Player::RecoveryHp(int hp, bool isPlaySound) {
    GameManager* gm = GM();
    if (isPlaySound && gm) gm->PlaySound(static_cast<int>(VornGameDataId::GD_ID_MainOption_Se_Recovery_String));
    ChangePlayerHp(hp);
}

// The result tells whether the talent grants anything, not whether points were gained: a full bar
// still gives true.
bool Player::LevelupRecoverHp() {
    GameManager* gm = GM();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    const int value = model ? model->GetTalentChangeVal(TalentType::eRiseLevelupRecovery) : 0;
    if (value < 1) return false;
    RecoveryHp(value, true);
    return true;
}

// Sets the points directly, held between 0 and the maximum. It neither refuses a dead plane nor
// calls Die(), which is what lets revive() refill from zero.
void Player::SetPlayerHP(int hp) {
    SetmHp(std::max(0, std::min(hp, mMaxHp())));
    RefreshHpBar();
    RefreshPlayerData(true, false);
    if (GameManager* gm = GM()) gm->SaveBattleDetailData(gm->mArchiveData_.get(), true);
}

void Player::SetDead(bool dead) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
    BattleObject::SetDead(dead);
}

// ---- revive ----

void Player::revive() {
    // DoMoveLogic follows mDestPosBak_, so both targets return to the start point. Otherwise the
    // plane would glide back to where it last steered.
    mDestPos_ = engine::Vector3(0, 0.5f, 0);
    mDestPosBak_ = mDestPos_;
    RemoveAllBufEffector();
    SetPlayerHP(mMaxHp());
    gameObject()->SetActive(true);
    SetCompanionsActive(true);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kPlayer_Revived);
    // The long time is only an upper bound, as the callback below normally bursts the shield after
    // 5 seconds.
    InitInvincibleShield(kShieldProtectTime);
    if (mColliderCom_) {
        mColliderCom_->SetEnabled(false);
        engine::Tweens::Sequence()
            .AppendInterval(kReviveImmuneSeconds)
            .AppendCallback([self = engine::Ref<Player>(this)] {
                if (!self) return;
                if (self->mColliderCom_) self->mColliderCom_->SetEnabled(true);
                // A defence shield raised in the meantime shares this object, so it has to stay
                // until DefenceInvincibleSheildExplode() bursts it.
                if (!self->isDefenceInvincible) self->BurstInvincibleShield();
            })
            .SetLink(this);
    }
    RefreshPlayerData(true, true);
    mIsTriggerLowHpProtect_ = false;
    SetEmitterPause(true);
    GameManager* gm = GM();
    if (!gm) return;
    gm->Revived();
    gm->PlayTimeLine("PlayerEnter");
    if (gm->mCurrentStageIndex_ == 1) gm->mFirstReviveInFirstStage_ = true;
    if (gm->mGameModeType_ == Mode::eActivityMode) return;
    // The first battle is reported as stage -1, and stage 1 is not reported. Stage 4 at wave index
    // 2 is sent as level,4-3.
    const int stage = gm->mGameModeType_ == Mode::eFirstPlayMode ? -1 : gm->mCurrentStageIndex_;
    if (stage != 1)
        NimboSdk::Instance().TrackEvent("revivetime", fmt::format("level,{}-{}", stage, gm->GetCurrentWaveIndex() + 1));
}

// ---- protect time and invincibility ----

void Player::SetBeAttackProtectTimer(float time, bool showBeAttackEffect) {
    // The value replaces the running time even when it is shorter, so DoBeAttackLogic compares the
    // two before calling.
    mBeAttackProtectTimer_ = time;
    mShowBeAttackEffect_ = showBeAttackEffect;
}

void Player::SetCannotBeAttack(bool canNot, bool showCannotBeAttackEffect) {
    // The largest float does not change when a frame's dt is subtracted, so this protection ends
    // only when the timer is set anew.
    mBeAttackProtectTimer_ = canNot ? std::numeric_limits<float>::max() : 0;
    mShowBeAttackEffect_ = showCannotBeAttackEffect;
}

void Player::SetCannotBeAttack(bool canNot) {
    mShowBeAttackEffect_ = false;
    mBeAttackProtectTimer_ = canNot ? std::numeric_limits<float>::max() : 0;
    // Unlike the form with two arguments, switching off here also restores the collider and the
    // colour, unless a shield object is still up.
    if (!canNot && mColliderCom_) DisableBeAttackEffect();
}

void Player::DisableBeAttackEffect() {
    // While the shield object exists, the end of another effect must not clear the protection that
    // belongs to it.
    if (mInvincibleShieldObject_) return;
    mBeAttackProtectTimer_ = 0;
    if (mColliderCom_) mColliderCom_->SetEnabled(true);
    SetModelColor(engine::Color::white());
}

void Player::DoBeAttackProtectTimeLogic(float dt) {
    if (mBeAttackProtectTimer_ <= 0) return;
    mBeAttackProtectTimer_ -= dt;
    if (mBeAttackProtectTimer_ <= 0) {
        if (mColliderCom_) {
            mColliderCom_->SetEnabled(true);
            // The fade can stop at any alpha, so the end of the protect time puts the model back
            // to full opacity.
            if (mShowBeAttackEffect_) SetModelColor(engine::Color::white());
        }
        return;
    }
    if (!mShowBeAttackEffect_) return;
    // Eight fades a second: down on even eighths, up on odd ones.
    const float phase = std::fmod(mBeAttackProtectTimer_, 0.125f);
    // The alpha runs without a jump: 0.30 seconds left gives phase 0.05, k 2 and alpha 0.6, while
    // 0.20 gives phase 0.075, k 1 and again 0.6. Between them, at 0.25, it reaches 1.
    const auto k = static_cast<long long>(std::floor(mBeAttackProtectTimer_ * 8));
    const float alpha = k % 2 != 0 ? phase * 8 : 1 - phase * 8;
    SetModelColor(engine::Color(1, 1, 1, alpha));
}

// There is one shield at a time: a second call changes neither the object nor its remaining time.
// Without the prototype no protect time is set either.
void Player::InitInvincibleShield(float sTime) {
    if (mInvincibleShieldObject_) return;
    GameManager* gm = GM();
    engine::GameObject* proto = gm ? gm->GetProtoTypeObject("InvincibleShield") : nullptr;
    if (!proto) return;
    mBeAttackProtectTimer_ = sTime;
    mShowBeAttackEffect_ = false;
    engine::GameObject* shield = engine::Object::Instantiate(proto, transform());
    shield->transform()->SetLocalPosition(engine::Vector3::zero());
    shield->transform()->SetLocalRotation(engine::Quaternion::identity());
    mInvincibleShieldObject_ = shield;
}

void Player::BurstInvincibleShield() {
    mShowBeAttackEffect_ = true;
    if (engine::GameObject* shield = mInvincibleShieldObject_.get()) {
        shield->SendMessage("SheildExplode", engine::SendMessageOptions::DontRequireReceiver);
        // The burst plays out, then the object goes.
        engine::Object::Destroy(shield, 1.0f);
    }
    // The reference must be cleared before the next call. DisableBeAttackEffect returns early
    // while a shield is held, which would leave the protect timer running and the collider off.
    mInvincibleShieldObject_ = nullptr;
    DisableBeAttackEffect();
}

void Player::SetInvincible(bool invincible, bool showShieldObj) {
    if (showShieldObj) {
        if (invincible) {
            InitInvincibleShield(kShieldProtectTime);
            if (mColliderCom_) mColliderCom_->SetEnabled(false);
        } else {
            if (mColliderCom_) mColliderCom_->SetEnabled(true);
            if (mInvincibleShieldObject_) BurstInvincibleShield();
        }
        return;
    }
    // Without the shield object, switching off leaves a shield raised elsewhere and its protection
    // as they are.
    if (invincible) {
        mShowBeAttackEffect_ = false;
        mBeAttackProtectTimer_ = kInvinciblePlainTime;
        if (mColliderCom_) mColliderCom_->SetEnabled(false);
    } else if (!mInvincibleShieldObject_) {
        mShowBeAttackEffect_ = true;
        DisableBeAttackEffect();
    }
}

void Player::SetInvincible(bool invincible, float showShieldObj) {
    SetInvincible(invincible, showShieldObj != 0);
}

// The flag tells revive()'s timer to leave the shield standing. A shield that is already up is
// taken over instead of a second one being made.
void Player::InitDefenceInvincibleSheild() {
    isDefenceInvincible = true;
    InitInvincibleShield(kShieldProtectTime);
    if (engine::GameObject* shield = mInvincibleShieldObject_.get())
        shield->SendMessage("SheildEnlargeIn", engine::SendMessageOptions::DontRequireReceiver);
}

void Player::DefenceInvincibleSheildExplode() {
    if (!mInvincibleShieldObject_) return;
    isDefenceInvincible = false;
    BurstInvincibleShield();
}

void Player::SetVisible() {
    SetHpBarVisible(false);
}

// ---- floating text ----

void Player::ShowHpReduceText(int reduceV) {
    GameManager* gm = GM();
    engine::GameObject* text =
        gm ? gm->GetBattleEffectTextObjectAndAddToEffectCanvas(transform(), std::to_string(reduceV),
                                                               BeAttackEffectType::eEnemyCritBeAttack, false)
           : nullptr;
    if (!text) return;
    engine::Transform* t = text->transform();
    t->SetLocalScale(engine::Vector3(3.3f, 3.3f, 3.3f));
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::TransformTweens::Scale(t, 1.3f, 0.15f))
        .Append(engine::TransformTweens::MoveY(t, 0.05f, 0.8f).SetRelative().SetEase(engine::Ease::OutSine));
    // The fade is inserted at 0.15, when the scaling ends and the rise begins, so the text is gone
    // just as the rise ends at 0.95 seconds.
    if (auto* graphic = text->GetComponentInChildren<engine::Graphic>())
        sequence.Insert(0.15f, engine::UiTweens::Fade(graphic, 0, 0.8f));
    sequence.OnComplete([obj = engine::Ref<engine::GameObject>(text)] {
        if (PoolManager* pool = PoolManager::GetInstance()) pool->StoreObject(obj);
    });
}

// ---- the model's colour, the HP bar and the companions ----

void Player::SetModelColor(const engine::Color& color) {
    for (const auto& node : mModelMaterialNodes_)
        if (ModelMaterialNode* n = node.get()) n->SetColor(color);
}

// The wingmen, the rotating shield and the crosshair go and come back with the plane.
void Player::SetCompanionsActive(bool active) {
    if (engine::Transform* shield = mRotateSheildRootTransform_.get()) shield->gameObject()->SetActive(active);
    ForEachWingmanHolder([active](engine::Transform& holder) { holder.gameObject()->SetActive(active); });
    if (engine::Transform* crosshair = mCrosshairTransform_.get()) crosshair->gameObject()->SetActive(active);
}

void Player::RefreshHpBar() {
    if (PlayerHpbar* bar = mHpBar_.get()) bar->SetPercent(mHp(), mMaxHp());
}

void Player::SetHpBarVisible(bool visible) {
    if (PlayerHpbar* bar = mHpBar_.get()) bar->gameObject()->SetActive(visible);
}

// Erasing is what spends the event, so a second call for the same type returns false until the
// event is granted again.
bool Player::RemoveHonorRoadEvent(int type) {
    return mAllHonorRoadEventTypeData_.erase(static_cast<HonorRoadEventType>(type)) > 0;
}

}  // namespace game
