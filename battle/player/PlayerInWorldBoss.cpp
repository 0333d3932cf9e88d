/*
 * Runs one plane of a world-boss battle from placement to death. InitWith sets its hit points,
 * routes its collider's hits to this object and clones the carrier's HP bar. A hit then either
 * spins the plane in a dodge or starts a protection time, and both switch the collider off until
 * they end. Update counts that protection down and checks the hit points, and the death path
 * reports to the game manager, which decides whether the run is over.
 */
#include "battle/player/PlayerInWorldBoss.h"

#include "battle/BattleServices.h"
#include "battle/player/ModelMaterialNode.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerHpbar.h"
#include "bullets/BeAttackTrigger.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace game {

namespace {

// Indices passed to GetProtoTypeObject for the death effect; ShowDeadEffect picks one of the two
// at random.
constexpr int kDeathBoomA = 79;
constexpr int kDeathBoomB = 80;

}  // namespace

void PlayerInWorldBoss::Reflect(engine::TypeBuilder<PlayerInWorldBoss>& t) {
    t.Base<BattleObject>();
    t.Field("mBeAttackProtectTime_", &PlayerInWorldBoss::mBeAttackProtectTime_);
    t.Field("mBeAtkShakeDuration_", &PlayerInWorldBoss::mBeAtkShakeDuration_);
    t.Field("mBeAtkShakePositionOffset_", &PlayerInWorldBoss::mBeAtkShakePositionOffset_);
    t.Field("mBeAtkShakeRotationStrength_", &PlayerInWorldBoss::mBeAtkShakeRotationStrength_);
}

void PlayerInWorldBoss::InitWith(Player* p, int hp, engine::GameObject* exPlane) {
    SetmMaxHp(hp);
    SetmHp(hp);
    mPlaneModel_ = gameObject();
    mFather_ = p;
    mModelMaterialNodes_.clear();
    for (ModelMaterialNode* node : gameObject()->GetComponentsInChildren<ModelMaterialNode>(true))
        mModelMaterialNodes_.emplace_back(node);
    if (auto* collider = gameObject()->GetComponentInChildren<engine::Collider2D>(true)) {
        mColliderCom_ = collider;
        // The trigger sits on the collider's own object, which may be a child of the plane, so it
        // has to be told which object takes the hits.
        if (auto* receiver = collider->gameObject()->GetComponent<BeAttackTrigger>()) receiver->mTaget_ = this;
    }
    PlayerHpbar* carrierBar = p ? p->mHpBar_.get() : nullptr;
    if (!carrierBar) return;
    engine::GameObject* bar = engine::Object::Instantiate(carrierBar->gameObject());
    if (exPlane) bar->transform()->SetParent(exPlane->transform(), false);
    mExPlaneHpBar_ = bar->GetComponent<PlayerHpbar>();
    bar->SetActive(false);
    if (PlayerHpbar* b = mExPlaneHpBar_.get()) b->SetPercent(hp, hp);
    // The callback runs 8.2 seconds later, when the bar or the carrier may be gone, so it holds
    // Refs and tests each one. Linking the sequence to this plane ties its life to the plane's.
    engine::Ref<engine::GameObject> barRef(bar);
    engine::Ref<Player> carrier(p);
    engine::Tweens::Sequence()
        .AppendInterval(kBarDelaySeconds)
        .AppendCallback([barRef, carrier] {
            if (barRef) barRef->SetActive(true);
            if (carrier) carrier->SetEmitterPause(false);
        })
        .SetLink(gameObject());
}

void PlayerInWorldBoss::Update() {
    DoBeAttackProtectTimeLogic(static_cast<float>(engine::Time::deltaTime()));
    DoCheckHpLogic();
}

void PlayerInWorldBoss::SetColor(float alpha) {
    for (const auto& node : mModelMaterialNodes_)
        if (node) node->SetColor(engine::Color(1, 1, 1, alpha));
}

void PlayerInWorldBoss::DoBeAttackLogic(AttackerAndAttackable* attacker) {
    if (mBeAttackProtectTimer_ > 0 || !attacker) return;
    // Cleared before the base call so that a true value read afterwards belongs to this hit and
    // not to an earlier one.
    mIsDodgeOneAtkTime_ = false;
    BattleObject::DoBeAttackLogic(attacker);
    engine::Collider2D* collider = mColliderCom_.get();
    if (mIsDodgeOneAtkTime_) {
        if (mIsDodgeEffectRunning_) return;
        mIsDodgeEffectRunning_ = true;
        // The collider stays off for the half-second spin and is switched on again in OnComplete.
        // A dodge skips the camera shake and the protection time below.
        if (collider) collider->SetEnabled(false);
        const float turn = engine::Random::Range(0, 2) == 1 ? -360.0f : 360.0f;
        engine::Ref<PlayerInWorldBoss> self(this);
        engine::TransformTweens::LocalRotate(transform(), engine::Vector3(0, turn, 0), 0.5f,
                                             engine::RotateMode::LocalAxisAdd)
            .SetRelative()
            .OnComplete([self] {
                if (!self) return;
                if (self->mPlaneModel_) self->mIsDodgeEffectRunning_ = false;
                if (self->mColliderCom_) self->mColliderCom_->SetEnabled(true);
            });
        return;
    }
    if (GameManager* gm = LiveGameManager())
        gm->ShakeCamera(mBeAtkShakeDuration_, mBeAtkShakePositionOffset_,
                        engine::Vector3::one() * mBeAtkShakeRotationStrength_, 0);
    // Starts the countdown that DoBeAttackProtectTimeLogic runs. Until it reaches zero, further
    // hits return at the top of this method, and the collider switched off below stays off.
    mBeAttackProtectTimer_ = mBeAttackProtectTime_;
    mShowBeAttackEffect_ = true;
    if (collider) collider->SetEnabled(false);
}

void PlayerInWorldBoss::DoBeAttackProtectTimeLogic(float dt) {
    if (mBeAttackProtectTimer_ <= 0) return;
    mBeAttackProtectTimer_ -= dt;
    if (mBeAttackProtectTimer_ <= 0) {
        if (mColliderCom_) mColliderCom_->SetEnabled(true);
        // Restores full opacity, since the blink may stop at any alpha.
        if (mShowBeAttackEffect_) SetColor(1);
        return;
    }
    if (!mShowBeAttackEffect_) return;
    // Eight fades a second: down on even eighths, up on odd ones.
    const float r = std::fmod(mBeAttackProtectTimer_, 0.125f);
    // As the timer runs down, alpha falls through odd eighths and rises through even ones. At 0.9,
    // k is 7 and r is 0.025, giving 0.2; at 0.8, k is 6 and r is 0.05, giving 0.6.
    const auto k = static_cast<long long>(std::floor(mBeAttackProtectTimer_ * 8));
    SetColor(k % 2 != 0 ? r * 8 : 1 - r * 8);
}

void PlayerInWorldBoss::DoCheckHpLogic() {
    if (PlayerHpbar* bar = mExPlaneHpBar_.get()) bar->SetPercent(mHp(), mMaxHp());
    // The IsDead test makes the death steps below run once, even if this method is called again
    // with the hit points still below 1.
    if (mHp() >= 1 || IsDead()) return;
    if (HasBufEffectorByType(static_cast<std::int32_t>(BufType::eIce)))
        RemoveBufEffectorByType(static_cast<std::int32_t>(BufType::eIce));
    ShowDeadEffect();
    DoWhenDeadLogic();
    SetDead(true);
}

void PlayerInWorldBoss::ShowDeadEffect() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    const int index = engine::Random::Range(0, 100) < 50 ? kDeathBoomA : kDeathBoomB;
    // An empty pool result skips only the visual; the plane is still hidden and counted as dead.
    if (engine::GameObject* boom = BattleServices::FromPool(gm->GetProtoTypeObject(index))) {
        boom->SetName("Death_boom");
        boom->transform()->SetParent(
            gm->GetRegisterGameObject("EffectNode") ? gm->GetRegisterGameObject("EffectNode")->transform() : nullptr,
            true);
        boom->transform()->SetPosition(transform()->position());
        boom->transform()->SetLocalScale(engine::Vector3::one() * 2);
    }
    gameObject()->SetActive(false);
    // The death is counted before the game-over question is asked, so the last plane's own death
    // is part of the answer.
    gm->PlaneDeadCountInWorldBoss(1);
    if (gm->WorldBossIsGameOver()) gm->WorldBossGameOver(0);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::PlayerInWorldBoss)
