/*
 * Builds an enemy's stats and keeps its attack figures in step with its bullet emitters. Awake
 * collects the components, binds the emitters to the model and then chooses by the info
 * component's type how HP and attack are set. For most types the data-table row passes through a
 * fixed chain of stage, difficulty, skill and event factors. The final attack is kept in
 * mOriginAttackVal_ as the base for later percentage changes. The emitter group holds its own copy
 * of the attack and of the two change factors, so the methods that alter them later write to both
 * places.
 */
#include "battle/enemies/Enemy.h"

#include "battle/enemies/BulletEmitterBindDatas.h"
#include "battle/enemies/EnemyAnimatorController.h"
#include "battle/enemies/EnemyFallOffZPosAdjust.h"
#include "battle/enemies/EnemyHpBar.h"
#include "battle/enemies/EnemySupport.h"
#include "battle/enemies/ExplosionBuff.h"
#include "battle/enemies/ModelFindNode.h"
#include "battle/enemies/PromoteFileld.h"
#include "battle/player/ModelMaterialNode.h"
#include "bullets/AttackTrigger.h"
#include "bullets/BEG_BE_FaceToTarget.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/effects/ParticleSystemExtend.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/EnemyInfomation.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/records/HonorRoadEventData.h"
#include "model/records/StageData.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Log.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/graph/BehaviourTreeOwner.h"
#include "platform/graph/FSMOwner.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Tweens.h"
#include "ui/UI_Manager.h"

#include <cmath>

namespace game {

namespace {

using Skill = EnemySupport::InteractionSkillType;

}  // namespace

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

// The boss value of EnemyType is 0, so an info component whose isBoss is 0 marks a boss. Without
// an info component the answer is false.
bool Enemy::mIsBoss() const {
    const EnemyInfomation* info = mInfo_.get();
    return info && info->isBoss == static_cast<int>(EnemyType::kIsBoss);
}

bool Enemy::ShowCanBeOntHitKill() const {
    return !mIsBoss();
}

// The 0 for a missing info component matches no EnemyObjectType, as those start at 1.
// AI_GetInfoType answers -1 in the same case.
int Enemy::InfoType() const {
    const EnemyInfomation* info = mInfo_.get();
    return info ? info->mType : 0;
}

IEnemy::DropTraits Enemy::GetDropTraits() const {
    return {mIsBoss(),
            mGoldDropPossible_,
            mGoldControlDropCount_,
            mGoldControlDropRandomCount_,
            InfoType(),
            CheckAdditionTag(AdditionTag::eDontDropExp)};
}

// ---- creation ----

void Enemy::Awake() {
    // Has to come first: mIsBoss reads mInfo_ and answers false while it is empty, which would
    // skip the boss steps below.
    mInfo_ = GetComponent<EnemyInfomation>();
    BattleObject::Awake();
    const bool boss = mIsBoss();
    if (boss) {
        // Effects of a multi-part boss show only on the boss's own anchors.
        for (auto& anchor : mFxPosTranforms_) {
            engine::Transform* t = anchor.get();
            // The entry is emptied and not erased, so the other anchors keep their indices.
            if (t && t->GetComponentInParent<Enemy>(true) != this) anchor = nullptr;
        }
    }
    mLastWorldPos_ = transform()->position();
    mEnemyFallOffZPosAdjust_ = GetComponentInChildren<EnemyFallOffZPosAdjust>(true);
    if (EnemyAnimatorController* animCtrl = GetComponentInChildren<EnemyAnimatorController>(true)) {
        mEnemyAnimatorController_ = animCtrl;
        animCtrl->InitData();
        mEnemyAnimatorControllerLocalPos_ = animCtrl->transform()->localPosition();
    }
    mModelMaterialNode_.clear();
    for (ModelMaterialNode* node : GetComponentsInChildren<ModelMaterialNode>(true))
        mModelMaterialNode_.push_back(node);
    // Must be found before DoCheckBulletEmitterBindDataLogic below, which cannot reach the
    // emitters without it.
    mEmitterGroup_ = GetComponent<BulletEmitterGroup>();
    mPlayableDirector_ = GetComponent<engine::PlayableDirector>();
    mHpPos_ = EnemySupport::FindDescendant(transform(), "EnemyHP_Pos");
    DoCheckBulletEmitterBindDataLogic();

    mBaseScore_ = 1;
    if (EnemyInfomation* info = mInfo_.get()) {
        const int kind = info->mType;
        // Traps and bosses lose the fall-off effect whatever their data says; a boss is also
        // registered with the game manager.
        if (kind == static_cast<int>(EnemyObjectType::kTrap) || boss) {
            mCanShowFallOffEffect_ = false;
            if (boss)
                if (GameManager* gm = LiveGameManager()) gm->RegisterBoss(this);
        }
        mBaseScore_ = static_cast<float>(EnemySupport::BaseScore(info->mGameDataIndex));
        // Types without a case of their own, among them kBoss and kTrap, take the default branch
        // and read their stats from the table row.
        switch (static_cast<EnemyObjectType>(kind)) {
            case EnemyObjectType::kFieldUp:
                mPromoteFileld_ = GetComponentInChildren<PromoteFileld>(true);
                if (PromoteFileld* field = mPromoteFileld_.get()) field->InitWith(info->mGameDataIndex, this);
                InitBaseEnemyProperties(info->mGameDataGroup, info->mGameDataIndex);
                break;
            case EnemyObjectType::kBoom:
                mCanShowFallOffEffect_ = false;
                if (ExplosionBuff* charge = GetComponentInChildren<ExplosionBuff>(true))
                    charge->InitWith(info->mGameDataIndex, this);
                InitBaseEnemyProperties(info->mGameDataGroup, info->mGameDataIndex);
                break;
            case EnemyObjectType::kCreateOther:
                // This type has a fixed 500 HP and skips InitBaseEnemyProperties, so neither the
                // row's stats and AI nor the percent factors apply to it.
                SetMaxHp(500);
                SetHp(500);
                AttachSpawner(info->mBulletGroup, info->mSize);
                break;
            default:
                InitBaseEnemyProperties(info->mGameDataGroup, info->mGameDataIndex);
                break;
        }
    } else {
        // Without an info component there is no row to read, so the HP is a fixed 500 and the base
        // score stays at 1.
        SetMaxHp(500);
        SetHp(500);
    }
    // A boss gets false here even when mCanBeOntHitKill_ is set.
    mIsCanOneKill_ = boss ? false : mCanBeOntHitKill_;
    // Has to follow the switch, which settles the attack value; earlier, the group would receive
    // the value from before the table row was applied.
    if (BulletEmitterGroup* group = mEmitterGroup_.get()) group->SetAttackValue(GetAttackValue());
    // A ModelFindNode replaces the mModelTransform_ given in the data; without one the given
    // transform stays.
    if (ModelFindNode* node = GetComponentInChildren<ModelFindNode>(true)) {
        mModelTransform_ = node->transform();
        mModelRotationMaxV_ = node->ModelRotationMaxV_;
    }
    if (mIsSceneCanDestoryObject_) mAnimator_ = EnemySupport::LastAnimatorWithController(*gameObject());
}

// Repeats the anchor filter from Awake for later calls, for instance after parts were moved to
// another parent. Anchors already emptied are not restored.
void Enemy::CheckFXPos() {
    if (!mIsBoss()) return;
    for (auto& anchor : mFxPosTranforms_) {
        engine::Transform* t = anchor.get();
        if (t && t->GetComponentInParent<Enemy>(true) != this) anchor = nullptr;
    }
}

// Works in two parts: first the face-target script on this object, which needs no emitter group,
// then each emitter of the group. Does nothing without a BulletEmitterBindDatas among the
// children.
void Enemy::DoCheckBulletEmitterBindDataLogic() {
    BulletEmitterBindDatas* bind = GetComponentInChildren<BulletEmitterBindDatas>(true);
    if (!bind) return;
    bind->InitBeforeUse();
    if (bind->mAddFaceTargetScript_) {
        BEG_BE_FaceToTarget* face = GetComponent<BEG_BE_FaceToTarget>();
        // An existing component is reused so that two of them do not steer the same object; its
        // settings are overwritten either way.
        if (!face) face = AddComponent<BEG_BE_FaceToTarget>();
        face->mUseLayerMask_ = true;
        face->mSerchRadius_ = bind->mSerchRadius_;
        face->mFollowLayerMask_ = bind->mFaceLayerObject_;
        face->mAngleOffset_ = bind->mFaceAngleOffset_;
        face->mFollowChangeAngleRate_ = bind->mFaceChangeRate_;
        face->mGoAngleWhenNoTarget_ = true;
        face->mAngleWhenNoTarget_ = 0;
    }
    BulletEmitterGroup* group = mEmitterGroup_.get();
    if (!group) return;
    for (int i = 0; i < group->GetEmitterCount(); ++i) {
        BulletEmitter* emitter = group->GetEmitterByIndex(i);
        // An emitter without an asset is skipped whole: it gets neither a new parent nor sounds.
        if (!emitter || !emitter->BulletEmitterAsset_()) continue;
        // The key is the emitter's index in the group, here and in the two sound maps, so
        // reordering the group's emitters shifts every binding.
        auto found = bind->mBindDataSave_.find(i);
        if (found != bind->mBindDataSave_.end()) {
            const BulletEmitterBindDatas::BindData& d = found->second;
            // Both transforms are required: one becomes the emitter's parent, the other supplies
            // the object that is turned with it. If either is missing, the animator binding is
            // skipped too, but the sounds below still apply.
            if (d.mBindTransform_ && d.mBindEmitterTransform_) {
                engine::Transform* et = emitter->transform();
                et->SetParent(d.mBindEmitterTransform_.get(), false);
                // Rotation, scale and position are all overwritten after the change of parent, so
                // the emitter sits exactly at mOffset_ in the new parent's frame whatever its
                // placement was.
                et->SetLocalRotation(engine::Quaternion::identity());
                et->SetLocalScale({1, 1, 1});
                et->SetLocalPosition(d.mOffset_);
                if (d.mBindAnimator_) {
                    emitter->mBindAnimator_ = d.mBindAnimator_;
                    emitter->mBindAniLayerIndex_ = d.mAnimatorLayerIndex_;
                    emitter->mBindAniEmitStateName_ = d.mEmitterAniStateName_;
                }
                if (d.mIsUseEmitterRotation_) {
                    emitter->ShowObject_ = d.mBindTransform_->gameObject();
                    emitter->mShowObjectRotateAsxis_ = static_cast<BulletEmitter::RotateAxis>(d.mRotateAxis_);
                    emitter->mShowObjectRotateOffset_ = d.mRotateAngleOffset_;
                    emitter->mShowObjectRotateRateValue_ = d.mRotateRateValue_;
                }
            }
        }
        // The sounds go into this emitter's own copy of the asset: the shared asset serves every enemy using it.
        auto clipFor = [](const BulletEmitterBindDatas::ClipMap& special, int key,
                          const engine::Ref<engine::AudioClip>& fallback) -> engine::Ref<engine::AudioClip> {
            // An entry for this index wins even when its clip is empty. The default is then not
            // used and the asset keeps the sound it had.
            auto it = special.find(key);
            if (it != special.end()) return it->second;
            return fallback;
        };
        engine::Ref<engine::AudioClip> wave =
            clipFor(bind->mSpecialBindShotEachWaveAudioClipsSaver_, i, bind->mDefaultBindShotEachWaveAudioClip_);
        engine::Ref<engine::AudioClip> shot =
            clipFor(bind->mSpecialBindShotAudioClipsSaver_, i, bind->mDefaultBindShotAudioClip_);
        // Tested before the copy is made, so an emitter with no sound to change goes on using the
        // shared asset.
        if (!wave && !shot) continue;
        BulletEmitterAsset* own = EnemySupport::OwnEmitterAsset(*emitter);
        if (!own) continue;
        mOwnEmitterAssets_.push_back(own);
        // Each clip is written only when present; giving one leaves the other as the asset had it.
        if (wave) own->mEachWaveEmitSoundClip_ = wave;
        if (shot) own->mEmitSoundClip_ = shot;
    }
}

// The numbered steps must keep their order, because HP is cut to a whole number after each one. A
// row HP of 101 with a stage percent of 50 and an own percent of 200 becomes 50 and then 100, not
// 101.
void Enemy::InitBaseEnemyProperties(int type, int index) {
    const EnemySupport::EnemyRow row = EnemySupport::ReadEnemyRow(type, index);
    // 1. hit sounds
    for (const std::string& path : row.hitSounds) {
        engine::AudioClip* clip = EnemySupport::LoadClip(path);
        if (!clip) continue;
        // The list is created with the first clip that loads, so an enemy without usable hit
        // sounds adds none here.
        if (!mBeAtkSoundList_) mBeAtkSoundList_ = std::make_unique<std::vector<engine::Ref<engine::AudioClip>>>();
        mBeAtkSoundList_->push_back(clip);
    }
    GameManager* gm = LiveGameManager();
    // Missing running data counts as a rise factor of 0, and missing stage data skips step 4, so
    // the row's values still come through.
    GameRunningData* r = gm ? gm->GetRunningData() : nullptr;
    const StageData* s = r ? r->GetCurrentStageData() : nullptr;
    // Sets the maximum and the current HP together, so the enemy starts at full health.
    auto setHp = [this](int hp) {
        SetMaxHp(hp);
        SetHp(hp);
    };
    // 2.-3.
    int hp = static_cast<int>((1 + (r ? r->mStageEnemyHpRiseFactor_ : 0)) * static_cast<float>(row.hp));
    // Unlike HP, attack keeps its fraction through the chain; only the skill rise in step 10 cuts
    // it to a whole number.
    float attack = (1 + (r ? r->mStageEnemyAtkRiseFactor_ : 0)) * static_cast<float>(row.attack);
    // 4.
    if (s) {
        hp = static_cast<int>(static_cast<float>(s->mEnemyGlobleHpChangePercent_) / 100.0f * static_cast<float>(hp));
        attack *= static_cast<float>(s->mEnemyGlobleAtkChangePercent_) / 100.0f;
    }
    // 5.
    hp = static_cast<int>(static_cast<float>(mHpAdjustPercent_) / 100.0f * static_cast<float>(hp));
    // 6.
    if (gm && gm->IsPayChangeDifficultGameMode() && gm->mIsPayChangeDifficulty_)
        hp = static_cast<int>(static_cast<float>(hp) * 0.9f);
    // 7.
    if (const auto rise = EnemySupport::UsingInteractionSkill(Skill::eRiseEnemyHpByPercent))
        hp = static_cast<int>((*rise * 0.01f + 1) * static_cast<float>(hp));
    // 8.
    attack *= static_cast<float>(mAtkAdjustPercent_) / 100.0f;
    // 9. the plane's leader events make a boss tougher (buff) or weaker (debuff)
    if (mIsBoss()) {
        // A debuff's percent is negative: -10 takes a boss of 1000 HP to 900. Without such an
        // event the value is unchanged.
        if (const HonorRoadEventData* e = EnemySupport::PlayerHonorRoadEvent(HonorRoadEventType::eLeaderHp))
            hp += static_cast<int>(static_cast<float>(hp) * static_cast<float>(e->SignedPercent()) * 0.01f);
        if (const HonorRoadEventData* e = EnemySupport::PlayerHonorRoadEvent(HonorRoadEventType::eLeaderAttack))
            attack += attack * static_cast<float>(e->SignedPercent()) * 0.01f;
    }
    // 10.
    if (const auto rise = EnemySupport::UsingInteractionSkill(Skill::eRiseEnemyAtkByPercent))
        attack = std::trunc(attack * (*rise * 0.01f + 1));
    setHp(hp);
    // The emitter group is not told here; Awake passes the value on after its switch.
    SetAttackValue(attack);
    // 11.
    mOriginAttackVal_ = attack;
    // 12.
    if (row.aiIndex >= 0) AddAIMachine(row.aiIndex);
    // 13.
    if (const EnemyInfomation* info = mInfo_.get())
        for (BulletEmitter* e : GetComponentsInChildren<BulletEmitter>(true))
            e->mScaleRatio_ = static_cast<float>(info->mSize) * 0.01f;
}

// The percents act on the current maximum HP and attack, not on the table row, so calls compound:
// 200 HP at 50 percent becomes 100, and a second such call makes it 50. The enemy is refilled to
// the new maximum, and the new attack becomes the base that ChangeAtkValue works from.
void Enemy::ReInitHpAndAtkVal(int hp, int atk) {
    mHpAdjustPercent_ = hp;
    mAtkAdjustPercent_ = atk;
    const int newHp = static_cast<int>(static_cast<float>(hp) / 100.0f * static_cast<float>(GetMaxHp()));
    SetMaxHp(newHp);
    SetHp(newHp);
    const float attack = std::trunc(GetAttackValue() * static_cast<float>(atk) / 100.0f);
    SetAttackValue(attack);
    if (BulletEmitterGroup* group = mEmitterGroup_.get()) group->SetAttackValue(attack);
    mOriginAttackVal_ = attack;
}

// The percent is taken of mOriginAttackVal_ and not of the current attack, so changes add up
// without compounding. From a base of 200, two calls with 10 give 240, not 242, and a call with
// -10 takes one of them back.
void Enemy::ChangeAtkValue(int percent) {
    SetAttackValue(GetAttackValue() + mOriginAttackVal_ * static_cast<float>(percent) * 0.01f);
    if (BulletEmitterGroup* group = mEmitterGroup_.get()) group->SetAttackValue(GetAttackValue());
}

void Enemy::SetAttackChangeValue(float v) {
    AttackerAndAttackable::SetAttackChangeValue(v);
    if (BulletEmitterGroup* group = mEmitterGroup_.get()) group->SetAttackChangeValue(v);
}

void Enemy::SetBeAttackChangeValue(float v) {
    AttackerAndAttackable::SetBeAttackChangeValue(v);
    // The base class is given the raw factor, which may be negative, while the group gets it cut
    // at 0: -0.5 is passed on as 0. This matches what GetBeAttackChangeValue answers for the enemy
    // itself.
    if (BulletEmitterGroup* group = mEmitterGroup_.get()) group->SetBeAttackChangeValue(v > 0 ? v : 0);
}

void Enemy::UpAttackValueOverTime(float dt) {
    mUpAttackValTimeInterval_ -= dt;
    if (mUpAttackValTimeInterval_ > 0) return;
    // The overshoot is dropped, so rises are at least 20 seconds apart. With an event of 5 percent
    // they add 5, 10 and 15, which makes 30 percent of the base attack after three rises.
    mUpAttackValTimeInterval_ = 20;
    // Counts the interval even when no event is found, so an event that appears later starts at
    // the higher multiple.
    ++mUpAttackTimes_;
    // The n-th rise adds n times the event's percent.
    if (const HonorRoadEventData* e = EnemySupport::PlayerHonorRoadEvent(HonorRoadEventType::eAtkUpByTime))
        ChangeAtkValue(e->SignedPercent() * mUpAttackTimes_);
}

// Lists the settings that are given from outside. Components and values that Awake finds or
// computes, such as mInfo_, mEmitterGroup_ and mOriginAttackVal_, are left out.
void Enemy::Reflect(engine::TypeBuilder<Enemy>& t) {
    using F = Enemy;
    t.Base<BattleObject>();
    t.Field("mEnemyActiveType_", &F::mEnemyActiveType_);
    t.Field("mEnemyActiveAddNode_", &F::mEnemyActiveAddNode_);
    t.Field("mDropExpCount_", &F::mDropExpCount_);
    t.Field("mIsSceneCanDestoryObject_", &F::mIsSceneCanDestoryObject_);
    t.Field("mSceneCanDestoryObjectDeadChangeAniStateName_", &F::mSceneCanDestoryObjectDeadChangeAniStateName_);
    t.Field("mSceneCanDestoryObjectDelayDestoryTime_", &F::mSceneCanDestoryObjectDelayDestoryTime_);
    t.Field("mCheckYPosDestory_", &F::mCheckYPosDestory_);
    t.Field("mCheckYPosDestoryClearCombo_", &F::mCheckYPosDestoryClearCombo_);
    t.Field("mCheckYPos_", &F::mCheckYPos_);
    t.Field("mGoldDropPossible_", &F::mGoldDropPossible_);
    t.Field("mGoldControlDropCount_", &F::mGoldControlDropCount_);
    t.Field("mGoldControlDropRandomCount_", &F::mGoldControlDropRandomCount_);
    // For this and the attack percent below, 100 means unchanged. InitBaseEnemyProperties reads
    // both, so they must be set before it runs.
    t.Field("mHpAdjustPercent_", &F::mHpAdjustPercent_);
    t.Field("mAtkAdjustPercent_", &F::mAtkAdjustPercent_);
    t.Field("mCallReadyInitNextScrollMapOrEndScrollMap_", &F::mCallReadyInitNextScrollMapOrEndScrollMap_);
    t.Field("mShowShakeEffectWhenBossDead_", &F::mShowShakeEffectWhenBossDead_);
    t.Field("mCanBeOntHitKill_", &F::mCanBeOntHitKill_);
    t.Field("mDefendEnemyColliderEffect_", &F::mDefendEnemyColliderEffect_);
    t.Field("mShowBossDeadAnimation_", &F::mShowBossDeadAnimation_);
    t.Field("mBossDeadAnimationIndex_", &F::mBossDeadAnimationIndex_);
    t.Field("mIsUseDoDropLogic_", &F::mIsUseDoDropLogic_);
    t.Field("mModelTransform_", &F::mModelTransform_);
    t.Field("mForceKillOtherEnemy_", &F::mForceKillOtherEnemy_);
    // A value of true holds only for some types: Awake sets it to false for traps, bosses and the
    // kBoom type.
    t.Field("mCanShowFallOffEffect_", &F::mCanShowFallOffEffect_);
    t.Field("mAddBoomMark_", &F::mAddBoomMark_);
    t.Field("mBoomMarkSize_", &F::mBoomMarkSize_);
    t.Field("mCheckStageSkill_", &F::mCheckStageSkill_);
    t.Field("mDeadReplaceShowObject_", &F::mDeadReplaceShowObject_);
    t.Field("mDeadLinkPartEnemyList_", &F::mDeadLinkPartEnemyList_);
}

ENGINE_REGISTER_TYPE(Enemy)
ENGINE_REGISTER_ENUM_NAMES(Enemy::EnemyActiveType,
                           {{"eNormal", Enemy::EnemyActiveType::eNormal},
                            {"eActiveZone", Enemy::EnemyActiveType::eActiveZone},
                            {"eAfterParticleByTimeLine", Enemy::EnemyActiveType::eAfterParticleByTimeLine},
                            {"eDirect", Enemy::EnemyActiveType::eDirect}});

}  // namespace game
