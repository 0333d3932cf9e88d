/*
 * Moves a barrier between a lowest and a top height and turns contacts with it into battle
 * effects. Start subscribes to the two trigger relays among its children, so enemy contacts reach
 * OnEnemyEnter and player contacts reach OnPlayerStay. An enemy contact empties the target's HP,
 * lowers the barrier by one step and shakes it, while a player contact deals a hit sized by the
 * target's maximum HP. Update lifts the barrier back in small steps while the game manager allows
 * it. Update and the drop after an enemy contact do nothing until Start has filled mCurTrans_.
 */
#include "battle/enemies/DefendObjectController.h"

#include "battle/ScratchAttackerLease.h"
#include "battle/enemies/DefendEnemyCollider.h"
#include "battle/enemies/DefendPlayerCollider.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemySupport.h"
#include "battle/player/Player.h"
#include "bullets/BeAttackTrigger.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/EnemyInfomation.h"
#include "framework/sound/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <exception>
#include <string>

namespace game {

namespace {

// Contact damage from the target's maximum HP: the hit formula skips the plain, bullet and object reductions.
constexpr int kContactTag = 99;

// Null when the collider is null, has no BeAttackTrigger or its link is empty; both contact
// handlers then ignore the contact.
AttackerAndAttackable* TargetOf(engine::Collider2D* other) {
    const BeAttackTrigger* relay = other ? other->GetComponent<BeAttackTrigger>() : nullptr;
    return relay ? relay->mTaget_.get() : nullptr;
}

}  // namespace

void DefendObjectController::Start() {
    mDefendEnemyCollider_ = GetComponentInChildren<DefendEnemyCollider>(true);
    mDefendPlayerCollider_ = GetComponentInChildren<DefendPlayerCollider>(true);
    engine::Ref<DefendObjectController> self(this);
    // The relay keeps the callback in its own list, so the callback holds a Ref and checks it on
    // each call instead of relying on a bare this.
    if (DefendEnemyCollider* relay = mDefendEnemyCollider_.get())
        relay->mCallbacks_.push_back([self](engine::Collider2D* other) {
            if (DefendObjectController* d = self.get()) d->OnEnemyEnter(other);
        });
    if (DefendPlayerCollider* relay = mDefendPlayerCollider_.get())
        relay->mCallbacks_.push_back([self](engine::Collider2D* other) {
            if (DefendObjectController* d = self.get()) d->OnPlayerStay(other);
        });
    mCurTrans_ = transform();
    SetHeight(mYMaxValue_);
}

// Changes only y and keeps x and z. The fallback to transform() lets SetPos work before Start has
// filled mCurTrans_.
void DefendObjectController::SetHeight(float y) {
    engine::Transform* t = mCurTrans_ ? mCurTrans_.get() : transform();
    const engine::Vector3 p = t->position();
    t->SetPosition({p.x, y, p.z});
}

// The timer runs only below the top and with the manager's switch on. With a rise of 0.01 and a
// time of 0.1, a drop of 0.1 takes about ten steps of just over 0.1 seconds each.
void DefendObjectController::Update() {
    const GameManager* gm = LiveGameManager();
    if (!gm || !gm->mDoDefendObjectControllerLogic_) return;
    engine::Transform* t = mCurTrans_.get();
    if (!t || t->position().y >= mYMaxValue_) return;
    mTimer_ += engine::Time::deltaTime();
    if (mTimer_ <= mRestoreTime_) return;
    // Time beyond mRestoreTime_ is dropped, so a long frame still gives one step.
    mTimer_ = 0;
    // The cap makes the last step land exactly on the top, where the height test above stops
    // further rises.
    SetHeight(std::min(mYMaxValue_, t->position().y + mRestoreYChangeValue_));
}

void DefendObjectController::Shake() {
    if (!mEnableShakeRotation_) return;
    // Only the last shake goes: a height tween `SetPos` has just started keeps running.
    const std::string id = "DefendObjectShake" + std::to_string(GetInstanceID());
    // The id contains the instance id, so another barrier's shake is not cut off.
    engine::Tweens::Kill(id);
    engine::Transform* t = transform();
    engine::Ref<engine::Transform> ref(t);
    // Ending on identity removes any tilt that a shake cut short may have left behind.
    engine::TransformTweens::ShakeRotation(t, 1, 10, 10, 90, true).SetId(id).OnComplete([ref] {
        if (engine::Transform* tt = ref.get()) tt->SetRotation(engine::Quaternion::identity());
    });
}

void DefendObjectController::OnEnemyEnter(engine::Collider2D* other) {
    AttackerAndAttackable* target = TargetOf(other);
    if (!target) return;
    GameManager* gm = LiveGameManager();
    if (auto* enemy = dynamic_cast<Enemy*>(target)) {
        // Such an enemy leaves the whole handler: no bullet, sound, camera shake, HP loss or drop
        // of the barrier. A target that is not an Enemy skips this test and goes straight to the
        // shared part below.
        if (enemy->mIsBoss() || !enemy->mDefendEnemyColliderEffect_) return;
        if (const EnemyInfomation* info = enemy->Info(); info && gm && gm->GetKeshEditorData()) {
            // Stays 0 when the read throws, and 0 creates no emitter, so a bad table entry costs
            // only the bullet and the enemy still dies.
            int emitter = 0;
            try {
                emitter =
                    gm->GetKeshEditorData()->GetGameDataInt(info->mGameDataGroup, info->mGameDataIndex,
                                                            static_cast<int>(GameDataId::GD_ID_Enemy_ShieldBullet_Int));
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("DefendObjectController: the enemy's shield bullet does not read: ") +
                                     e.what());
            }
            if (emitter > 0) gm->CreateBulletEmitter(emitter, enemy, enemy->transform()->position(), true);
        }
        // Both flags must be down before SetHp(0) below, so that anything reacting to the empty HP
        // already sees them cleared.
        enemy->mCanShowFallOffEffect_ = false;
        enemy->mCheckStageSkill_ = false;
    }
    if (gm && gm->GetVornEditorData()) {
        std::string sound;
        try {
            sound = gm->GetVornData().GetGameDataString(VornGameDataId::GD_TYPE_MainOption, 0,
                                                        VornGameDataId::GD_ID_MainOption_Se_HitShield_String);
        } catch (const std::exception&) {
            sound.clear();
        }
        if (!sound.empty())
            if (SoundManager* sm = SoundManager::GetInstance()) sm->PlaySoundFromResources(sound, true);
    }
    // Only the bullet, sound and camera shake need the manager; the kill and the drop happen
    // without it.
    if (gm) gm->ShakeCamera(0.5f, {0.2f, 0.2f, 0}, {1, 1, 1}, 0.1f);
    target->SetHp(0);
    if (engine::Transform* t = mCurTrans_.get())
        SetHeight(std::max(mYMinValue_, t->position().y + mBeAttackYChangeValue_));
    Shake();
}

// Runs again on every physics step of contact, so a Player in its protected state has to be
// skipped here or each step would hit it.
void DefendObjectController::OnPlayerStay(engine::Collider2D* other) {
    AttackerAndAttackable* target = TargetOf(other);
    if (!target) return;
    if (const auto* player = dynamic_cast<const Player*>(target); player && player->IsInBeAttackProtectState()) return;
    // A loan, not the shared attacker itself: the hit this deals can set off effects that borrow one too.
    ScratchAttackerLease scratch;
    // Without a loan this step deals no hit; the next step of contact tries again.
    if (!scratch) return;
    // With the default rate 0.05 and flat 10, a target of 1000 maximum HP takes an attack value of
    // 60.
    scratch->SetAttackValue(mPlayerHpChangeRate_ * static_cast<float>(target->GetMaxHp()) + mPlayerHpChangeValue_);
    scratch->mTagID_ = kContactTag;
    target->DoBeAttackLogic(scratch.get());
}

// Out-of-range values are clamped first. With heights from -2 to 0, a value of 0.25 gives y =
// -1.5, and 3 counts as 1 and gives 0.
void DefendObjectController::SetPos(float value, float seconds) {
    const float v = engine::Mathf::Clamp01(value);
    const float y = mYMinValue_ + v * (mYMaxValue_ - mYMinValue_);
    if (seconds != 0) {
        engine::TransformTweens::MoveY(transform(), y, seconds);
    } else {
        SetHeight(y);
    }
    Shake();
}

// Uses transform() and not mCurTrans_, so it works before Start; unlike SetHeight it also moves x
// and z to 0.
void DefendObjectController::Reset() {
    transform()->SetPosition({0, mYMaxValue_, 0});
    transform()->SetRotation(engine::Quaternion::identity());
}

// The relay references, the cached transform and the timer are left out because Start and Update
// fill them at run time.
void DefendObjectController::Reflect(engine::TypeBuilder<DefendObjectController>& t) {
    using F = DefendObjectController;
    t.Field("mYMaxValue_", &F::mYMaxValue_);
    t.Field("mYMinValue_", &F::mYMinValue_);
    t.Field("mBeAttackYChangeValue_", &F::mBeAttackYChangeValue_);
    t.Field("mRestoreYChangeValue_", &F::mRestoreYChangeValue_);
    t.Field("mRestoreTime_", &F::mRestoreTime_);
    t.Field("mPlayerHpChangeRate_", &F::mPlayerHpChangeRate_);
    t.Field("mPlayerHpChangeValue_", &F::mPlayerHpChangeValue_);
    t.Field("mEnableShakeRotation_", &F::mEnableShakeRotation_);
}

ENGINE_REGISTER_TYPE(DefendObjectController)

}  // namespace game
