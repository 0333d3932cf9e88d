#pragma once

#include "battle/BattleObject.h"
#include "battle/IBattleAI.h"
#include "battle/ai/AIMachine.h"
#include "battle/ai/IAIEnemy.h"
#include "controller/links/IEnemy.h"
#include "framework/data/EnemyInfomation.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Collider2D;
class PlayableDirector;
}  // namespace engine

namespace game {

class BulletEmitterAsset;
class BulletEmitterGroup;
class EnemyAnimatorController;
class EnemyFallOffZPosAdjust;
class EnemyHpBar;
class ModelMaterialNode;
class PromoteFileld;

// The battle body of every enemy, boss, trap and special enemy object: stats from its data-table row, one of
// four ways of coming on stage, its per-frame life (effects, freezing, the hit flash, the attack rise, the
// bank of its model), and its death with score, drops, wreckage or a boss's drawn-out end.
class Enemy : public BattleObject, public IEnemy, public IAIEnemy, public IBattleAI {
public:
    enum class EnemyActiveType { eNormal = 0, eActiveZone = 1, eAfterParticleByTimeLine = 2, eDirect = 3 };
    // Values of the info component's `mType`.
    enum class EnemyObjectType {
        kNone = 1,
        kWeapEnemy = 2,
        kNormalEnemy = 3,
        kBoss = 4,
        kTeasureBox = 5,
        kTrap = 6,
        kFieldUp = 7,
        kSheild = 8,
        kSheildAttacker = 9,
        kBoom = 10,
        kCreateOther = 11,
    };
    // Values of the info component's `isBoss`.
    enum class EnemyType { kIsBoss = 0, kNotBoss = 1 };

    static constexpr float BOSS_BUFF_TRIGGER_INTERVAL_TIME = 10;
    // Count of enemies of the current wave whose ignore-hits time has run out.
    static inline std::int32_t EnemyIgnoreAtkFinishedCounter = 0;

    Enemy();
    ~Enemy() override;

    // ---- overrides, in slot order ----
    void SetDead(bool dead) override;
    void ChangeHp(int v, HpChangeTag tag) override;
    void SetAttackChangeValue(float v) override;
    void SetBeAttackChangeValue(float v) override;
    // The factor on the damage taken, never below 0: overlapping protect fields cannot make a hit heal.
    float GetBeAttackChangeValue() override { return mBeAttackChangeValue_ > 0 ? mBeAttackChangeValue_ : 0; }
    void AddBufEffectorByType(std::int32_t type, const BufEffector& be) override;
    void RemoveBufEffectorByType(std::int32_t type) override;
    bool IsBossFamily() override { return mIsBoss(); }
    void DoBeAttackLogic(AttackerAndAttackable* data) override;
    void Awake() override;
    void DoWhenDeadLogic() override {}

    // ---- IEnemy ----
    using AttackerAndAttackable::GetHp;
    using AttackerAndAttackable::GetMaxHp;
    int GetHp() const override { return mHp(); }
    int GetMaxHp() const override { return mMaxHp(); }
    void SetHp(int hp) override { SetmHp(hp); }
    DropTraits GetDropTraits() const override;

    // ---- data, stats and creation ----
    bool mIsBoss() const;
    // True without an info component or when it does not mark a boss; no game code asks it.
    bool ShowCanBeOntHitKill() const;
    static void ResetEnemyIgnoreAtkFinishedCounter() { EnemyIgnoreAtkFinishedCounter = 0; }
    void InitBaseEnemyProperties(int type, int index);
    void ReInitHpAndAtkVal(int hp, int atk);
    void ChangeAtkValue(int percent);
    void DoCheckBulletEmitterBindDataLogic();
    void CheckFXPos();
    void UpAttackValueOverTime(float dt);
    EnemyInfomation* Info() const { return mInfo_.get(); }
    // The be-attack factor as the fields and effects wrote it, before the clamp at 0.
    float RawBeAttackChangeValue() const { return mBeAttackChangeValue_; }
    int InfoType() const;

    // ---- activation ----
    void SetIsDelayDead(bool isDelay) { mIsDelayDead_ = isDelay; }
    void SetDalayTime(float time) { mDelayTime_ = time; }
    void SetDelayDeadTime() {
        mIsDelayDead_ = true;
        mDelayTime_ = 5;
    }
    void SetCollidersEnable(bool enable);
    void ActiveEnemyByParticlePlay();
    void ActiveEnemyByActiveZone(engine::Behaviour* controlObj);
    engine::Routine DelayActiveEnemyByActiveZone(float time, engine::Ref<Enemy> self);
    engine::Routine DelayActiveAIMachine();
    void InitWhenBossInScrollMap();
    void AddSpecialParticle();
    void FirstPauseAllBulletEmittersAndGroup(bool enable);
    void ShowBossWarning(int s);

    // ---- switches bound to timeline signals: 1 on, 0 off, 2 or more nothing ----
    void ControlBehaviourTree(int s);
    void ControlAllBulletEmitter(int s);
    void ControlAISystem(int s);
    void ControlAllColliders(int s);
    void ControlIgnoreAttack(int s);
    void ControlUpdateLiveTime(int s);

    // ---- freezing ----
    bool mIsFreezeMoveAction() const { return mIsFreezeMoveAction_; }
    void SetmIsFreezeMoveAction(bool f);
    bool mIsFreezeEmitAction() const { return mIsFreezeEmitAction_; }
    void SetmIsFreezeEmitAction(bool f);
    void SetPauseAdditionScript(bool isPause);
    void SetPauseAnimation(bool isPause);

    // ---- life ----
    int GetRemainScore() const;
    bool DoCheckYPosDestoryLogic();
    void ForceDestoryEnemy(bool clearCombo);
    void ForceDestoryEnemy() { ForceDestoryEnemy(true); }
    void DoHpBarHideLogic(float dt);
    void CheckSceneCanDestoryObjectLogic(float dt);
    void ShowEnemyHpBar(int curHp, int maxHp);
    void PoolStoreHpBar();

    // ---- death ----
    void DoDeadLogic();
    engine::Routine DoBossShakeAndKill(bool showBlur);
    void DoCheckStageSkillLogic();
    void AddBoomMarkObject(const engine::Vector3& pos);

    static void Reflect(engine::TypeBuilder<Enemy>& t);

    // ---- fields, in declaration order ----
    EnemyActiveType mEnemyActiveType_ = EnemyActiveType::eNormal;
    engine::Ref<engine::Transform> mEnemyActiveAddNode_;
    std::int32_t mDropExpCount_ = 0;
    bool mIsSceneCanDestoryObject_ = false;
    std::string mSceneCanDestoryObjectDeadChangeAniStateName_;
    float mSceneCanDestoryObjectDelayDestoryTime_ = 0;
    bool mCheckYPosDestory_ = false;
    bool mCheckYPosDestoryClearCombo_ = false;
    float mCheckYPos_ = 0;
    bool mGoldDropPossible_ = true;
    std::int32_t mGoldControlDropCount_ = 0;
    std::int32_t mGoldControlDropRandomCount_ = 0;
    std::int32_t mHpAdjustPercent_ = 100;
    std::int32_t mAtkAdjustPercent_ = 100;
    bool mCallReadyInitNextScrollMapOrEndScrollMap_ = false;
    bool mShowShakeEffectWhenBossDead_ = true;
    bool mCanBeOntHitKill_ = true;
    bool mDefendEnemyColliderEffect_ = true;
    bool mShowBossDeadAnimation_ = false;
    std::int32_t mBossDeadAnimationIndex_ = 0;
    bool mIsUseDoDropLogic_ = true;
    engine::Ref<EnemyInfomation> mInfo_;
    engine::Ref<BulletEmitterGroup> mEmitterGroup_;
    engine::Ref<EnemyAnimatorController> mEnemyAnimatorController_;
    engine::Ref<engine::Transform> mModelTransform_;
    float mModelRotationMaxV_ = 0;
    engine::Vector3 mLastWorldPos_{};
    bool mForceKillOtherEnemy_ = false;
    bool mCanShowFallOffEffect_ = true;
    bool mAddBoomMark_ = false;
    float mBoomMarkSize_ = 1;
    bool mCheckStageSkill_ = true;
    engine::Ref<PromoteFileld> mPromoteFileld_;
    std::vector<engine::Ref<engine::Collider2D>> mColliders_;
    engine::Ref<engine::GameObject> mActiveZoneCheckObject_;
    engine::Ref<engine::PlayableDirector> mPlayableDirector_;
    // The machine found before the first frame (the stat formula's, or the template's own).
    engine::Ref<AIMachine> mAICom_;
    engine::Ref<engine::Animator> mAnimator_;
    bool mCheckSceneCanDestoryObjectDestory_ = false;
    float mCheckSceneCanDestoryObjectDestoryTimer_ = 0;
    bool mIsDelayDead_ = false;
    float mDelayTime_ = 0;
    bool mIsBeginDelayTime_ = false;
    std::unique_ptr<std::vector<engine::Ref<engine::AudioClip>>> mBeAtkSoundList_;
    bool mUpdateLiveTime_ = false;
    float mLiveTime_ = 0;
    float mBaseScore_ = 1;
    engine::Ref<engine::GameObject> mDeadReplaceShowObject_;
    std::vector<engine::Ref<Enemy>> mDeadLinkPartEnemyList_;
    engine::Ref<engine::Animator> mAniCom_;
    engine::Ref<engine::Behaviour> mBumpCom_;
    engine::Ref<engine::Behaviour> mFSMCom_;
    engine::Ref<engine::Behaviour> mBTCom_;
    bool mIsFreezeEmitAction_ = false;
    bool mIsFreezeMoveAction_ = false;
    std::unique_ptr<std::map<int, float>> mBossBufCountDownTimeDict_;
    engine::Ref<EnemyFallOffZPosAdjust> mEnemyFallOffZPosAdjust_;
    std::vector<engine::Ref<ModelMaterialNode>> mModelMaterialNode_;
    float mBeHitTimer_ = 0;
    float mBeHitPlaySoundTImer_ = 0;
    engine::Vector3 mEnemyAnimatorControllerLocalPos_{};
    float mOriginAttackVal_ = 1;
    bool mTimeLineControlEmitter_ = false;
    std::int32_t mModelShaderTimer_ = 0;
    std::int32_t mUpAttackTimes_ = 0;
    float mUpAttackValTimeInterval_ = 20;
    engine::Ref<EnemyHpBar> mHpBar_;
    engine::Ref<engine::Transform> mHpPos_;
    float mLastHpPercent_ = 1;
    float hideTime = -1;
    engine::Ref<engine::GameObject> mSpecialParticle_;

    // Used by the AI
    int AI_GetHp() const override { return mHp(); }
    int AI_GetMaxHp() const override { return mMaxHp(); }
    int AI_GetInfoType() const override { return mInfo_ ? mInfo_->mType : -1; }
    bool AI_HasAnimatorController() const override;
    bool AI_IsAnimationPlayOver() const override;
    void AI_PlayAnimation(int action) override;
    void AI_PlayAnimation(int emitterIndex, int action) override;
    bool AI_SetLinkLaserLength(float length, float seconds) override;
    void AI_SetPromoteFieldActive(bool active) override;
    void AI_SetIgnoreAttackTime(float seconds, bool disableColliders) override {
        SetIgnoreAttackTime(seconds, disableColliders);
    }
    void AI_SetIgnoreAttackLogic(bool ignore, bool keepColliders) override {
        SetIgnoreAttackLogic(ignore, keepColliders);
    }
    void AI_DoDeadLogic() override { DoDeadLogic(); }
    void AI_SetCollidersEnable(bool enable) override { SetCollidersEnable(enable); }
    engine::Sequence* AI_MoveSequence() override { return &mAI_Use_MoveSequence_; }
    engine::Sequence* AI_RotateSequence() override { return &mAI_Use_RotateSequence_; }
    // The AI's current move and rotation: a new one stops the one before.
    engine::Sequence mAI_Use_MoveSequence_;
    engine::Sequence mAI_Use_RotateSequence_;

    // ---- IBattleAI: the hit formula's damage counters live in the machine's blackboard ----
    bool HasContext() const override { return static_cast<bool>(mAiMachine_); }
    int GetContextInt(std::string_view name) const override;
    void SetContextInt(std::string_view name, int value) override;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Hide();
    void Reveal();
    void StartBehaviourTree(bool start);
    void FallWreck();
    void LandWreck(engine::Ref<engine::GameObject> carrier, engine::Ref<engine::GameObject> smoke, int groundLayer);
    void PlaceGroundMark(const engine::Vector3& pos, float size);
    void KillOthersNearBossIfLast(bool& blur);
    // The activity level's stage-skill pickup of an enemy that drops one.
    void DropSkillPickup(const engine::Vector3& pos);
    // The AI machine's side (EnemyAI.cpp).
    AIMachine* FindAIMachine();
    void AddAIMachine(int aiIndex);
    // Switches the machine to its death state "_dead_"; false when it has none.
    bool ChangeAIToDeadGroup();
    // A kind-11 enemy spawns others (EnemyAI.cpp, beside the other seams).
    void AttachSpawner(int bulletGroup, int size);

    engine::Tween mActivateDelay_;
    // The machine the stat formula added (the base's `mAiCom_` names this enemy, which answers for it).
    engine::Ref<AIMachine> mAiMachine_;
    bool mPendingWreckFall_ = false;
    double mDeathTimelineTime_ = -1;
    std::vector<engine::Ref<BulletEmitterAsset>> mOwnEmitterAssets_;
};

}  // namespace game
