/*
 * Carries out the single steps of an enemy's AI machine. Each Execute applies one effect to the
 * machine, its context, the owner enemy or a game service, and its result tells the machine how to
 * proceed. A step whose target is absent does nothing and still returns eActionNext, so it does
 * not hold up the steps after it. The emitter steps share the lookup in AIEmitterActionBase, which
 * caches the group it finds.
 */
#include "battle/ai/AIActions.h"

#include "battle/ai/AIConditions.h"
#include "battle/ai/AIContext.h"
#include "battle/ai/AIMachine.h"
#include "battle/ai/IAIEnemy.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "controller/GameManager.h"
#include "controller/links/IDefendObjectController.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/tween/Tweens.h"
#include "ui/GameVariablesManager.h"

namespace game {

AIActionResult AIActionUnit::Execute(AIMachine&, AIContext&) {
    return mAIActionResult_;
}

// Returns eActionBreak rather than eActionNext, since the machine has just been moved to another
// group.
AIActionResult ActionChangeGroup::Execute(AIMachine& m, AIContext&) {
    m.ChangeGroup(mName_);
    return AIActionResult::eActionBreak;
}

AIActionResult ActionSetGameDataInContextEx::Execute(AIMachine&, AIContext& con) {
    // An absent name starts at 0, so adding 5 to it gives 5. For a held value of 7 and mValue_ 5,
    // a nonzero mAddType_ gives 12 and zero gives 5.
    if (!con.Contains(mName_)) con.Set(mName_, 0);
    con.Set(mName_, mAddType_ != 0 ? con.Get(mName_) + mValue_ : mValue_);
    return AIActionResult::eActionNext;
}

AIActionResult ActionPlayAniAction::Execute(AIMachine&, AIContext& con) {
    if (IAIEnemy* enemy = AIOwnerEnemy(con)) enemy->AI_PlayAnimation(mActionID_);
    return AIActionResult::eActionNext;
}

// The search repeats only while the reference is empty. Once a group is found, the context is no
// longer consulted, so an action object must not be shared between owners.
BulletEmitterGroup* AIEmitterActionBase::FindGroup(const AIContext& con) {
    if (!mBEG_) {
        if (engine::GameObject* owner = con.GetOwnerObject())
            mBEG_ = owner->GetComponentInChildren<BulletEmitterGroup>();
    }
    return mBEG_.get();
}

BulletEmitter* AIEmitterActionBase::FindEmitter(const AIContext& con, int* adjusted) {
    BulletEmitterGroup* group = FindGroup(con);
    if (!group) return nullptr;
    int k = mEmitterIndex_;
    const int main = group->mBulletEmitterGroupAsset_ ? group->mBulletEmitterGroupAsset_->mMainEmitterIndex_ : -1;
    // Configured indices up to the main index shift down by one. With main at 2, index 1 becomes
    // 0, 2 becomes 1 and 3 stays 3; index 0 becomes -1 and finds no emitter. No index leads to
    // slot 2 itself. Without a main emitter nothing shifts.
    if (main >= 0 && k <= main) k -= 1;
    // Written even when the index is out of range, so callers must check the returned emitter
    // before using it.
    if (adjusted) *adjusted = k;
    if (k < 0 || k >= static_cast<int>(group->mBulletEmitterObjects_.size())) return nullptr;
    return group->mBulletEmitterObjects_[k].get();
}

AIActionResult ActionActiveEmitter::Execute(AIMachine&, AIContext& con) {
    int k = -1;
    // A found emitter implies that FindGroup has set mBEG_. ResetEmitter gets the shifted index,
    // not the configured one.
    if (FindEmitter(con, &k)) mBEG_->ResetEmitter(k);
    return AIActionResult::eActionNext;
}

AIActionResult ActionInactiveEmitter::Execute(AIMachine&, AIContext& con) {
    if (BulletEmitter* e = FindEmitter(con)) e->mIsActived_ = false;
    return AIActionResult::eActionNext;
}

// The delay is stored on the machine along with the interrupt; the action itself does not wait.
AIActionResult ActionDelayTime::Execute(AIMachine& m, AIContext&) {
    m.SetDelayTimeInt(mDelayFrame_);
    m.SetInterrupt(true);
    return AIActionResult::eActionInterrupt;
}

// Unlike ActionDelayTime this sets no delay, but marks the interrupt as one that a condition ends.
AIActionResult ActionAIBreak::Execute(AIMachine& m, AIContext&) {
    m.SetInterrupt(true);
    m.SetInterruptResumeByCondition(true);
    return AIActionResult::eActionInterrupt;
}

AIActionResult ActionPlayAniActionAndPlayState::Execute(AIMachine&, AIContext& con) {
    IAIEnemy* enemy = AIOwnerEnemy(con);
    if (!enemy) return AIActionResult::eActionNext;
    enemy->AI_PlayAnimation(mActionID_);
    // Only this info type has its link laser changed: action 4 sets 1.4 and action 7 sets 1.0,
    // while other actions leave the length alone.
    if (enemy->AI_GetInfoType() == 6) {
        if (mActionID_ == 4)
            enemy->AI_SetLinkLaserLength(1.4f, 1.0f);
        else if (mActionID_ == 7)
            enemy->AI_SetLinkLaserLength(1.0f, 1.0f);
    }
    return AIActionResult::eActionNext;
}

AIActionResult ActionSetObjectInvincible::Execute(AIMachine&, AIContext& con) {
    if (IAIEnemy* enemy = AIOwnerEnemy(con)) enemy->AI_SetIgnoreAttackTime(mTime_, true);
    return AIActionResult::eActionNext;
}

AIActionResult ActionPlayAniActionAndPlayStateByEmitterIndex::Execute(AIMachine&, AIContext& con) {
    // The emitter index is passed as configured, without the shift that FindEmitter applies.
    if (IAIEnemy* enemy = AIOwnerEnemy(con)) enemy->AI_PlayAnimation(mEmitterIndex_, mActionID_);
    return AIActionResult::eActionNext;
}

AIActionResult ActionObjectDie::Execute(AIMachine&, AIContext& con) {
    if (IAIEnemy* enemy = AIOwnerEnemy(con)) enemy->AI_DoDeadLogic();
    return AIActionResult::eActionNext;
}

AIActionResult ActionControlPromoteField::Execute(AIMachine&, AIContext& con) {
    // Only 1 switches the field on; every other value switches it off.
    if (IAIEnemy* enemy = AIOwnerEnemy(con)) enemy->AI_SetPromoteFieldActive(mControlValue_ == 1);
    return AIActionResult::eActionNext;
}

AIActionResult ActionPlaySound::Execute(AIMachine&, AIContext&) {
    if (SoundManager* sounds = SoundManager::GetInstance()) sounds->PlaySoundFromResources(path_, true);
    return AIActionResult::eActionNext;
}

AIActionResult ActionSetObjectInvincibleToggle::Execute(AIMachine&, AIContext& con) {
    if (IAIEnemy* enemy = AIOwnerEnemy(con)) enemy->AI_SetIgnoreAttackLogic(mInvincible_, false);
    return AIActionResult::eActionNext;
}

AIActionResult ActionDisableEnemyCollider::Execute(AIMachine&, AIContext& con) {
    engine::GameObject* owner = con.GetOwnerObject();
    if (!owner || !AIOwnerEnemy(con)) return AIActionResult::eActionNext;
    // The callbacks run later, when the enemy may be gone, so they hold a reference and look the
    // enemy up again each time.
    const engine::Ref<engine::GameObject> ref(owner);
    const auto set = [ref](bool enable) {
        if (engine::GameObject* o = ref.get())
            if (auto* enemy = o->GetComponent<IAIEnemy>()) enemy->AI_SetCollidersEnable(enable);
    };
    // mTime_ counts sixtieths of a second: 90 keeps the colliders off for 1.5 seconds. The action
    // returns at once, and the sequence is linked to the owner.
    engine::Tweens::Sequence()
        .AppendCallback([set] { set(false); })
        .AppendInterval(static_cast<float>(mTime_) / 60.0f)
        .AppendCallback([set] { set(true); })
        .SetLink(owner);
    return AIActionResult::eActionNext;
}

AIActionResult ActionChangeGameVariable::Execute(AIMachine&, AIContext&) {
    if (GameVariablesManager* variables = GameVariablesManager::GetInstance())
        variables->SetVariableValue(mName_, mValue_);
    return AIActionResult::eActionNext;
}

AIActionResult ActionCreatePrefabObject::Execute(AIMachine& m, AIContext&) {
    if (mPath_.empty()) return AIActionResult::eActionNext;
    const engine::Ref<engine::GameObject> prefab(engine::Resources::Load<engine::GameObject>(mPath_));
    if (!prefab) return AIActionResult::eActionNext;
    engine::GameObject* made = nullptr;
    if (mCreateFromPool_) {
        // With pooling on and no pool manager nothing is made; there is no fallback to
        // Instantiate.
        if (PoolManager* pool = PoolManager::GetInstance()) made = pool->GetPoolObject(prefab, true);
    } else {
        made = engine::Object::Instantiate(prefab);
    }
    if (!made) return AIActionResult::eActionNext;
    // The parent comes first, because mLocalPos_ is meant relative to the machine's transform.
    made->transform()->SetParent(m.transform(), true);
    made->transform()->SetLocalPosition(mLocalPos_);
    return AIActionResult::eActionNext;
}

AIActionResult ActionControlDefendObject::Execute(AIMachine&, AIContext&) {
    GameManager* gm = GameManager::GetInstance();
    engine::GameObject* defend = gm ? gm->GetRegisterGameObject("DefendObject") : nullptr;
    // Both settings are in hundredths: mControlV_ 150 and mTime_ 50 are passed as 1.5 and 0.5.
    if (auto* controller = defend ? defend->GetComponent<IDefendObjectController>() : nullptr)
        controller->SetPos(static_cast<float>(mControlV_) * 0.01f, static_cast<float>(mTime_) * 0.01f);
    return AIActionResult::eActionNext;
}

}  // namespace game
