/*
 * Builds elemental effects from the template's numbers and hands them to bullet emitters once, in
 * Start. The flag mUsedInBulletEmitterGroup_ chooses between one effect for the emitter or group
 * on this object and a list of effects for single emitters of the group. Both ways go through
 * Creator, which works the owner's attack value into the effect, so a later change of attack does
 * not reach it through this class.
 */
#include "battle/enemies/EnemyBufCreator.h"

#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "platform/engine/GameObject.h"

namespace game {

namespace {

BufCreator Creator(std::int32_t type, float attack, float change, float hold, float interval) {
    BufCreator bc;
    bc.mType_ = type;
    // The effect's attack is stored already multiplied: attack 200 with change 0.5 gives 100, and
    // the 0.5 is kept beside it.
    bc.mAttackValue_ = attack * change;
    bc.mAttackChangeValue_ = change;
    bc.mEffectHoldTime_ = hold;
    bc.mEffectTriggerDamageInterval_ = interval;
    bc.mExIndex_ = 0;
    return bc;
}

}  // namespace

bool EnemyBufCreator::IsExistBulletEmitterGroupCom() const {
    return GetComponent<BulletEmitterGroup>() != nullptr;
}

void EnemyBufCreator::Start() {
    if (!mUsedInBulletEmitterGroup_) {
        AttackerAndAttackable* target = GetComponent<BulletEmitter>();
        // An emitter on the object takes precedence; the group is the fallback.
        if (!target) target = GetComponent<BulletEmitterGroup>();
        // Type 0 means no effect is configured.
        if (!target || mBufType_ == 0) return;
        target->AddBufCreatorByType(Creator(mBufType_, target->GetAttackValue(), mAttackChangeValue_, mEffectHoldTime_,
                                            mEffectTriggerDamageInterval_));
        return;
    }
    BulletEmitterGroup* group = GetComponent<BulletEmitterGroup>();
    if (!group) return;
    // The attack comes from the group, not from the single emitter, so entries differ only by
    // their own change value.
    const float attack = group->GetAttackValue();
    for (const BulletEmitterGroupBufCreatorData& d : mBulletEmitterGroupBufCreatorDatas_) {
        // An unusable entry is skipped and the rest still apply. With three emitters the valid
        // indices are 0 to 2.
        if (d.mBufType_ == 0 || d.mEmitterIndex_ < 0 || d.mEmitterIndex_ >= group->GetEmitterCount()) continue;
        if (BulletEmitter* emitter = group->GetEmitterByIndex(d.mEmitterIndex_))
            emitter->AddBufCreatorByType(Creator(d.mBufType_, attack, d.mAttackChangeValue_, d.mEffectHoldTime_,
                                                 d.mEffectTriggerDamageInterval_));
    }
}

void EnemyBufCreator::BulletEmitterGroupBufCreatorData::Reflect(
    engine::TypeBuilder<BulletEmitterGroupBufCreatorData>& t) {
    using F = BulletEmitterGroupBufCreatorData;
    t.Field("mEmitterIndex_", &F::mEmitterIndex_);
    t.Field("mBufType_", &F::mBufType_);
    t.Field("mEffectHoldTime_", &F::mEffectHoldTime_);
    t.Field("mAttackChangeValue_", &F::mAttackChangeValue_);
    t.Field("mEffectTriggerDamageInterval_", &F::mEffectTriggerDamageInterval_);
}

void EnemyBufCreator::Reflect(engine::TypeBuilder<EnemyBufCreator>& t) {
    using F = EnemyBufCreator;
    t.Field("mUsedInBulletEmitterGroup_", &F::mUsedInBulletEmitterGroup_);
    t.Field("mBufType_", &F::mBufType_);
    t.Field("mEffectHoldTime_", &F::mEffectHoldTime_);
    t.Field("mAttackChangeValue_", &F::mAttackChangeValue_);
    t.Field("mEffectTriggerDamageInterval_", &F::mEffectTriggerDamageInterval_);
    t.Field("mBulletEmitterGroupBufCreatorDatas_", &F::mBulletEmitterGroupBufCreatorDatas_);
}

ENGINE_REGISTER_TYPE(EnemyBufCreator)

}  // namespace game
