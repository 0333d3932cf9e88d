#pragma once

#include "battle/BattleObject.h"
#include "battle/player/EquipExtraBuf.h"
#include "battle/player/Executor.h"
#include "battle/player/PlayerHpbar.h"
#include "battle/player/WingmanBase.h"
#include "bullets/BulletEmitterGroup.h"
#include "model/items/StageSkillType.h"
#include "model/links/IPlayer.h"
#include "model/records/FieldLaserData.h"
#include "model/records/HonorRoadEventData.h"
#include "model/records/RotateAttackData.h"
#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Image;
class TrackEntry;
}  // namespace engine

namespace game {

class BulletEmitterGroupAsset;
class GameManager;
class GameRunningData;
class ModelMaterialNode;
class Plantom;
class ReboundShield;
class StageSkill;

// The player's fighter: one per battle, the controller's `mPlayer_`. It takes its base values from the player
// model at its first frame and turns the model, the battle's stage skills, equipment abilities, talents, plane
// attributes, honor-road events and strengthen zones into the numbers its weapon groups and wingmen fire with
// (`RefreshPlayerData`, run after every change of those inputs).
class Player : public BattleObject, public IPlayer {
public:
    using EquipExtraBuf = game::EquipExtraBuf;

    Player();
    ~Player() override;

    // ---- IPlayer ----
    void SetControlMode(ControlMode mode) override;
    int GetPlayerBaseAttackValue() const override;
    int GetHp() const override;
    int GetMaxHp() const override;
    const HonorRoadEventData* GetHonorRoadEventDataByEventType(int type) const override;
    bool IsInitDone() const override;
    void SetPlayerCanControl(bool canControl) override;
    void SetIgnoreControlTimeScale(bool ignore) override;
    void SetEmitterPause(bool pause) override;
    void SetInvincible(bool invincible, float time) override;
    void SetPlayerHP(int hp) override;
    void RefreshPlayerData(bool resetEmitter, bool setEmitterResume) override;
    // A plane switch: `ReloadPlaneModel`.
    void ChangePlaneData(PlayerPlaneData& data) override;
    void revive() override;
    void DefenceInvincibleSheildExplode() override;
    void RefreshMaxHp() override { RefreshMaxHp(false); }
    void SetDestPos(const engine::Vector3& pos) override { mDestPos_ = pos; }
    void SetIsCanTimeLineSpeedUp(bool can) override { mIsCanTimeLineSpeedUp_ = can; }
    void SetDodgeChanceVal(float value) override { SetDodgeChanceValue(value); }

    // The battle object's hit points (both bases name them).
    int GetHp() override { return mHp(); }
    int GetMaxHp() override { return mMaxHp(); }

    static void Reflect(engine::TypeBuilder<Player>& t);

    // ---- creation, stats and loadout ----
    void RegisterToGameManager();
    void InitPlayerBaseData();
    void InitReduceHurtValues();
    // Max HP from the player model, HP kept consistent, then a full stat refresh.
    void RefreshMaxHp(bool init);
    // The wave-start fire-rate boost; a change of value refreshes (true, true).
    void SetAdditionEmitSpeed(float v);
    // `mAttackVal_`, and the main and side groups' attack.
    void SetAttackValue(float v) override;
    int GetBaseMaxHp() const { return mBaseMaxHp_; }
    // The honor-road attribute bonus (`eAttributeDamage`) in percent, 0 without the event.
    int GetBuffPropertyEnhanceValue() const;
    // The active honor-road event of that type, or null.
    const HonorRoadEventData* GetHonorRoadEvent(HonorRoadEventType type) const;
    // Activates an event of `mHonorRoadEventType_` when none of that type is active: a buff of 20 named by its
    // row of the second container's table 72.
    void AddHonorRoadEvent();
    // No event active any more.
    void ClearHonorRoadEvent();
    // Its signed percent, 0 without the event.
    int HonorRoadSignedPercent(HonorRoadEventType type) const;

    // ---- weapons and emitter groups ----
    void InitPlayerEmitter();
    void SetMainEmitterGroupByIndex(int index);
    void SetSideEmitterGroupByIndex(int index);
    // The group attached for a stage skill; null when that skill type already has one.
    BulletEmitterGroup* AddEmitterGroupByStageSkillType(StageSkillType skillIndex, int emitterGroupIndex,
                                                        int atkPermilliage, int improveV);
    void AddFinalLaser();
    void AddVariedArms();
    void DoVariedArmsLogic();
    void ChangeAttachedBulletEmitterGroupDebufTimeRise();
    void ActiveOrUnActiveEmitters(bool active) override { SetEmitterPause(!active); }
    bool mIsFreezeEmitAction() const { return mIsFreezeEmitAction_; }
    void SetmIsFreezeEmitAction(bool freeze);
    // The electric effect freezes firing while it lasts.
    void AddBufEffectorByType(std::int32_t type, const BufEffector& be) override;
    void RemoveBufEffectorByType(std::int32_t type) override;
    void ResettAllEmitters();
    void SetMainAndSideBulletEmitterGroupBulletBounceEdge();
    // The packaged resource of a stage-skill group index ("" for none), with the improvement appended.
    static std::string StageSkillGroupPath(int emitterGroupIndex, int improveV);

    // ---- models, plane switch and world-boss planes (PlayerModels.cpp) ----
    // The current plane's model, its hit receiver, shadow, own skills and special group (resumes over frames).
    engine::Routine InitPlayerModel();
    // Swaps to another plane's model in battle (resumes over frames).
    engine::Routine ReloadPlaneModel(std::shared_ptr<PlayerPlaneData> planeData);
    // The tutorial's change into the red fighter's super form, run on the plane over frames.
    void TransToSuperPlane() override;
    engine::Routine SuperPlaneRoutine();
    // The armor's and the plane's effect objects.
    void InitPlayerFxEffect();
    void InitPlaneFxEffect(const PlayerPlaneData& planeData);
    // Loops the aiming-mark animation after a one-shot one ends.
    void SkeloCallBack(engine::TrackEntry* trackEntry);
    // Every owned plane of a world-boss battle beside the carrier (resumes over frames).
    engine::Routine InitAllPlaneInWorldBoss();
    // The model; looked up under the plane ("PlaneModelNode") when unset. Setting another destroys the old one.
    engine::GameObject* PlaneModel();
    void SetPlaneModel(engine::GameObject* model);

    // ---- plane and equipment abilities ----
    // The skills of the two skill-equipment slots, at battle start.
    void InitEquipmentSkill();

    // ---- wingmen and phantom copies (PlayerWingmen.cpp) ----
    // The two slot wingmen at start, left first (resumes over frames while models load).
    engine::Routine InitPlayerWingmanEmitterAndModel();
    void SetLeftWingmanEmitterGroupByIndex(int leftIndex);
    void SetRightWingmanEmitterGroupByIndex(int rightIndex);
    // The extra wingmen of index `mAddWingmanLv`, then the index moves on.
    void AddWingman();
    // Extra wingmen of that index beside each equipped wingman.
    virtual void AddWingmanEmitterGroupByIndex(int index);
    // One extra wingman (resumes over frames while its model loads).
    engine::Routine InitAddWingmanEmitterAndModel(int index);
    void SetAddWingmanEmitterGroupByIndex(int index);
    // Half the extra-wingman offsets, 3 without any.
    int MaxWingmanCount() const;
    // Moves and banks the wingmen that have no body of their own.
    void DoWingmanLogic(float dt);
    void DestroyAllPlantoms();

    // ---- equipment effects, executors and skill effects (PlayerEffects.cpp) ----
    void DoEquipBufLogic();
    // Death-event handler: the body is forgotten by the ice area.
    void OnAttackableDeadReleaseIceArea(engine::GameObject* obj);
    // A burning tick through the plane's defence, at least 1.
    int BurnTickDamage(const BufEffector& be) override;
    void EffectStageSkillShockWave(int type);
    void EffectStageSkillBulletReflect(engine::GameObject* srcBullet);
    virtual void InitSkillBulletReflect();
    void DoSyncBulletReflectLogic();
    // Every enemy of the current wave at 0 hit points (they die at their next check).
    void KillAllEnemy();

    // ---- field lasers, rotating attackers, shields and crosshair (PlayerSkillObjects.cpp) ----
    // A pooled field laser aimed from `serchTrans`; false when it found no target or the prototype is missing.
    bool AddFieldLaser(engine::Transform* serchTrans, engine::Transform* fatherTrans, float radius, int linkTime,
                       int atkVal, const engine::Color& c, int layerMask, const BufCreator& bc);
    // A field-laser ring element of that elemental effect.
    virtual void AddFieldLaserCreator(BufType bufType, StageSkill& ss);
    // Existing field lasers take the longer effect time of the debuff-time skill.
    virtual void ChangeExistFieldLaserHoldTime();
    void DoFieldLogic(float dt);
    // Every field laser's rate.
    void SetFieldLaserRate(float rate);
    // A pair of rotating attackers of that elemental effect.
    virtual void AddRotateAttacker(BufType bt, StageSkill& st);
    virtual void RefreshRotateAttacker();
    void DoRotateAttackerLogic(float dt);
    virtual void InitReboundShield(StageSkill& skill);
    void DoReboundShieldLogic(float dt);
    virtual void InitRotateShield(StageSkill& skill);
    void DoRotateSheildLogic();
    virtual void AddWipeBulletObject();
    virtual void AddForceShield();
    virtual void AddStrengthenZone(StageSkillType sType);
    virtual void AddCrosshairToPlayer();
    void DoCrosshairLogic();

    // ---- phantom copies ----
    // A phantom copy following `followObj` with that share of the attack, tagged as the plane's weapon; null
    // when the current plane's row names no model or the equipped weapon's row no start-level group.
    virtual Plantom* CreatePlantom(engine::GameObject* followObj, float atkRatio);
    // The copies in the order they were made; absent until the first.
    std::unique_ptr<std::vector<engine::Ref<Plantom>>> Plantoms;

    // The creation step, then the start-up sequence at the first frame.
    void Awake() override;
    void Start() override;

    // ---- fields: creation, stats and loadout ----
    engine::Ref<GameManager> mGameManager_;
    engine::Ref<engine::Transform> mCurTransform_;
    bool _isWorldBoss = false;
    int mBaseMaxHp_ = 0;
    int mPlayerLeftWingmanBaseAttackValue_ = 0;
    int mPlayerRightWingmanBaseAttackValue_ = 0;
    float mPlayerLeftWingmanCriValue_ = 0;
    float mPlayerRightWingmanCriValue_ = 0;
    float mPlayerLeftWingmanCriDmgValue = 0;
    float mPlayerRightWingmanCriDmgValue = 0;
    float mPlayerLeftWingmanInheritRate = 0;
    float mPlayerRightWingmanInheritRate = 0;
    float mLeftWingmanCumulativeDamagePercentValue = 0;
    float mRightWingmanCumulativeDamagePercentValue = 0;
    float mMainEmitterGroupCumulativeDamagePercentValue_ = 0;
    float mDodgeChanceBakVal_ = 0;
    float mAdditionEmitSpeed_ = 0;
    float SkillAdditionAtkChangeValue = 0;
    float zoneAtkRatio = 0;
    float zoneDefRatio = 0;
    float zoneAspRatio = 0;
    float zoneLockTime = 0;
    bool ZoneShowLockTag = false;
    int mReduceHurtValue_ = 0;
    float mReduceHurtPercentValue_ = 0;
    int mBulletAttackerReduceHurtValue_ = 0;
    float mBulletAttackerReduceHurtPercentValue_ = 0;
    int mObjectAttackerReduceHurtValue_ = 0;
    float mObjectAttackerReduceHurtPercentValue_ = 0;
    float mBossAttackerReduceHurtPercentValue_ = 0;
    float mMoveSpeedFactor = 1;
    float mFreezeEffectTime = 1;
    std::map<int, EquipExtraBuf> mEquipBufDict_;
    float mRemainingGenXing = 0;
    std::map<HonorRoadEventType, HonorRoadEventData> mAllHonorRoadEventTypeData_;
    // The type AddHonorRoadEvent adds.
    HonorRoadEventType mHonorRoadEventType_ = HonorRoadEventType::eAttack;
    engine::Vector3 mDestPos_;
    bool mVibrate_ = false;
    float mAttackValue_ = 0;
    float mRotateAttackerRotateSpeed_ = 1;
    float mMainFieldReloadTime_ = 0.5f;
    engine::Ref<PlayerHpbar> mHpBar_;

    // ---- fields: weapons and emitter groups ----
    engine::Ref<BulletEmitterGroup> mMainEmitterGroup_;
    engine::Ref<BulletEmitterGroup> mSideEmitterGroup_;
    std::map<int, engine::Ref<BulletEmitterGroup>> mAttackedExtraEmitterGroups;
    std::map<StageSkillType, engine::Ref<BulletEmitterGroup>> mAttachedBulletEmitterGroupSaver_;
    std::map<engine::Ref<BulletEmitterGroup>, float> mSpecialBulletEmitterGroupSaver_;
    std::vector<engine::Ref<BulletEmitterGroup>> _ExPlaneBulletEmitterGroup;
    std::vector<engine::Vector3> _ExPlanePosList;
    std::unique_ptr<std::vector<engine::Ref<BulletEmitterGroupAsset>>> mBulletEmitterGroupAsset_;
    bool mEmitterPause_ = false;
    bool mIsFreezeEmitAction_ = false;

    // ---- fields of the wingmen ----
    engine::Vector3 mLeftWingmanOffset_;
    engine::Vector3 mRightWingmanOffset_;
    float mWingmanFollowRate_ = 1;
    engine::Ref<engine::Transform> mLeftWingmanTrans_;
    engine::Ref<engine::Transform> mRightWingmanTrans_;
    engine::Ref<BulletEmitterGroup> mLeftWingmanEmitterGroup_;
    engine::Ref<BulletEmitterGroup> mRightWingmanEmitterGroup_;
    engine::Ref<WingmanBase> mLeftWingmanBase_;
    engine::Ref<WingmanBase> mRightWingmanBase_;
    // The first half for the left slot's equipment, the second half for the right slot's.
    std::vector<engine::Vector3> mAddWingmanOffset_;
    std::map<int, engine::Ref<engine::Transform>> mAddWingmanTrans_;
    std::map<int, engine::Ref<BulletEmitterGroup>> mAddWingmanEmitterGroup_;
    std::map<int, engine::Ref<WingmanBase>> mAddWingmanBase_;
    int mAddWingmanLv = 0;

    // ---- fields of the models ----
    engine::Ref<engine::GameObject> mPlaneModel_;
    std::vector<engine::Ref<ModelMaterialNode>> mModelMaterialNodes_;
    engine::Ref<engine::GameObject> mSpecialEmitterGroupObj_;
    engine::Ref<engine::GameObject> mEquipArmorFxEffect;
    engine::Ref<engine::GameObject> mPlaneSpecialFxEffect;

    // ---- fields of the equipment effects ----
    std::map<engine::Ref<AttackerAndAttackable>, float> mIceAreaTargetDict;
    std::map<engine::Ref<AttackerAndAttackable>, float> mPreIceAreaTargetDict;
    // A set of at most 20 bodies, kept as a list: the per-frame walk allocates nothing.
    std::vector<engine::Ref<AttackerAndAttackable>> mIceAreaTargetTempSet;
    std::vector<engine::Ref<AttackerAndAttackable>> mIceAreaTempList;
    std::vector<engine::Ref<AttackerAndAttackable>> mIceAreaTempList2;
    engine::Ref<engine::GameObject> mReflectBulletObject_;
    engine::Ref<engine::GameObject> mReflectBulletShowObject_;

    // ---- fields of the skill objects ----
    engine::Ref<engine::Transform> mFieldLaserRootTransform_;
    std::map<BufType, FieldLaserData> mFieldLaserDatasSaver_;
    float mMainFieldReloadTimer_ = 0;
    engine::Ref<engine::Transform> mRotateAttackerRootTransform_;
    std::map<BufType, std::pair<RotateAttackData, RotateAttackData>> mRotateAttackerSaver_;
    float mRotateAttackerZoneRadius_ = 0;
    float mReboundVaildTime_ = 0;
    float mReboundRechargeTime_ = 0;
    float mReboundTimer_ = 0;
    float mReboundAtkChangeV_ = 0;
    engine::Ref<ReboundShield> mReboundShieldObject_;
    engine::Ref<engine::Transform> mRotateSheildRootTransform_;
    engine::Ref<engine::Transform> mCrosshairTransform_;
    engine::Ref<engine::GameObject> mFireFocusObject_;
    bool mIsNearEnemy_ = false;
    bool mLastNearEnemyState_ = false;
    // Depth offset of the crosshair (set on the scene object).
    float mPosY_ = 0;

private:
    // V(k) and L(k) of the stat refresh: the held skill's value and level, 0 when not held.
    int SkillValue(StageSkillType type) const;
    int SkillLevel(StageSkillType type) const;
    void ApplyHonorRoadEventsAtStart();
    void SubscribeWaveStartBoost();
    void CreateEquipExtraBufs();
    void RefreshWorldBossNumbers();
    void RefreshBattleNumbers();
    void RefreshWingmen();
    float WeaponFactor() const;
    // A child group object of the plane at local zero, tagged as the plane's weapon.
    BulletEmitterGroup* CreateChildGroup(const std::string& name);
    // Gives the group the asset and makes its emitters, tagged as the plane's.
    static void GiveGroupAsset(BulletEmitterGroup& group, BulletEmitterGroupAsset* asset);
    // Column `column` of the equipped weapon's row of the second container's table 3; null (one log line)
    // when the row lacks the column or its path loads no group asset.
    BulletEmitterGroupAsset* LoadWeaponGroupAsset(int column) const;
    template <class Fn>
    void ForEachWingmanGroup(Fn&& fn);
    // The left, right and extra wingman bodies.
    template <class Fn>
    void ForEachWingmanBase(Fn&& fn) {
        if (WingmanBase* b = mLeftWingmanBase_.get()) fn(*b);
        if (WingmanBase* b = mRightWingmanBase_.get()) fn(*b);
        for (const auto& entry : mAddWingmanBase_)
            if (WingmanBase* b = entry.second.get()) fn(*b);
    }

public:
    ControlMode mControlMode_ = ControlMode::eOffsetFinger;
    int mPlayerBaseAttackValue_ = 0;
    bool mInitDone_ = false;
    bool mIsPlayerCanControl_ = true;
    bool mIgnoreControlTimeScale_ = false;

    // Per-frame step, touch control, damage and death
public:
    // A battle skill that acts on the frames the equipment effects act (the player is its argument).
    using PlayerExecutor = Executor<Player*>;

    // ---- per-frame step and steering (PlayerControl.cpp) ----
    void DoPlayerControlLogic();
    void DoPvpLogic(float dt);
    void DoZoneShowLogic(float dt);
    // Refresh-event handlers of "RefreshPlayerControlTime" and "RefreshPlayerMoveSlowTime": seconds of
    // reversed (slowed) steering.
    void RefreshPlayerControlTime(const std::string& controlTime);
    void RefreshPlayerMoveSlowTime(const std::string& controlTime);
    // Registers both handlers on the plane's object; the creation step runs it.
    void RegisterControlEvents();
    void PausePlayer();
    float GetMoveSpeedFactor() const { return mMoveSpeedFactor; }
    void SetMoveSpeedFactor(float factor) { mMoveSpeedFactor = factor; }
    // False when it was added already.
    bool AddExecutor(const std::shared_ptr<PlayerExecutor>& executor);
    void DoExecuteLogic();
    // The steering and hit values a scene object sets (part of Reflect).
    static void ReflectControlAndDamage(engine::TypeBuilder<Player>& t);

    // ---- hits, hit points, death and revive (PlayerDamage.cpp) ----
    // The fighter's side of a hit: protect time, rebound shield, dodge roll, shake, counter-effects.
    void DoBeAttackLogic(AttackerAndAttackable* data) override;
    float CalculateFinalCostHp(float costHp, float ratio) override;
    int GetReduceHurtValue() override { return mReduceHurtValue_; }
    float GetReduceHurtPercentValue() override { return mReduceHurtPercentValue_ + zoneDefRatio * -0.01f; }
    int GetBulletAttackerReduceHurtValue() override { return mBulletAttackerReduceHurtValue_; }
    float GetBulletAttackerReduceHurtPercentValue() override { return mBulletAttackerReduceHurtPercentValue_; }
    int GetObjectAttackerReduceHurtValue() override { return mObjectAttackerReduceHurtValue_; }
    float GetObjectAttackerReduceHurtPercentValue() override { return mObjectAttackerReduceHurtPercentValue_; }
    float GetBossReduceHurtPercentValue() override { return mBossAttackerReduceHurtPercentValue_; }
    void ChangeHp(int v, HpChangeTag tag) override;
    void SetHp(int v) override { SetPlayerHP(v); }
    void SetDead(bool dead) override;
    void ShowHpReduceText(int reduceV) override;
    // A change of hit points (positive heals), death included.
    void ChangePlayerHp(int hp);
    void RecoveryHp(int hp, bool isPlaySound) override;
    bool LevelupRecoverHp() override;
    void SetBeAttackProtectTimer(float time, bool showBeAttackEffect);
    float GetBeAttackProtectTimer() const { return mBeAttackProtectTimer_; }
    bool IsInBeAttackProtectState() const { return mBeAttackProtectTimer_ > 0; }
    void SetCannotBeAttack(bool canNot, bool showCannotBeAttackEffect);
    void SetCannotBeAttack(bool canNot);
    void DisableBeAttackEffect();
    void InitInvincibleShield(float sTime);
    // With the shield object, or the plain long protect time.
    void SetInvincible(bool invincible, bool showShieldObj);
    void InitDefenceInvincibleSheild() override;
    void SetPlayerDodgeVal(float val) { SetDodgeChanceValue(val); }
    void SetVisible();
    void DoBeAttackProtectTimeLogic(float dt);

    // Steering.
    bool mHadTouchScreen_ = false;
    engine::Ref<engine::Image> mTimeScaleBack_;
    engine::Vector3 mTouchModeUseVec_;
    float mOutScreenCheckThreshold_ = 0.05f;
    engine::Vector3 mPlayerTouchOffset_{0, 0.35f, 0};
    float mSlowMoveRate_ = 1;
    float mSlowRevertRate_ = 10;
    float mCurSlowMoveRate_ = 1;
    int mSlowMoveCounter_ = 0;
    float mTimeScale_ = 1;
    engine::Color mTimeScaleBackColor_ = engine::Color::clear();
    float mTimeScaleEffectDelayTime_ = 0.5f;
    bool mIsCanTimeLineSpeedUp_ = false;
    engine::Vector3 mDestPosBak_;
    float mMoveSpeed_ = 1;
    float mRotateSpeed_ = 1;
    float mPlayerStayPosZ_ = 0;
    bool mIsPlayerControl_ = false;
    float mPlayerControlTime_ = 0;
    bool mIsPlayerMoveSlow_ = false;
    float mPlayerMoveSlowTime_ = 0;
    // Insertion order, so a seeded battle replays.
    std::vector<std::shared_ptr<PlayerExecutor>> mExecutors;

    // Hits and hit points.
    float mBeAttackProtectTimer_ = 0;
    float mBeAttackProtectTime_ = 1;
    bool mShowBeAttackEffect_ = false;
    engine::Ref<engine::Collider2D> mColliderCom_;
    bool mIsDodgeEffectRunning_ = false;
    bool mIsTriggerLowHpProtect_ = false;
    float mBeAtkShakeDuration_ = 0.2f;
    engine::Vector3 mBeAtkShakePositionOffset_{0.08f, 0.08f, 0};
    engine::Vector3 mBeAtkShakeRotationStrength_{0, 0, 2};
    bool mExistBeAtkShockWave_ = false;
    bool mReboundBullet_ = false;
    bool isReboundRecharge_ = false;
    engine::Ref<engine::GameObject> mInvincibleShieldObject_;
    bool isDefenceInvincible = false;

protected:
    void Update() override;

private:
    GameManager* GM();
    void DoUntouchSlowLogic(float s0, float dt);
    void ShowTimeScaleBack(bool show);
    void ApplyTimeScaleEffects(float scale);
    void DoTouchSteeringLogic();
    bool RaycastSteeringPlane(engine::Vector3& point) const;
    engine::Vector3 OffsetModeTarget(const engine::Vector3& hit) const;
    void DoMoveLogic(float s0);
    void DoBankingLogic(float dt);
    void StartDodgeRoll();
    void ContactCounterEffect(AttackerAndAttackable* data);
    void Die();
    void UpdateFirstDeathFlags();
    void BurstInvincibleShield();
    void SetModelColor(const engine::Color& color);
    void SetCompanionsActive(bool active);
    void RefreshHpBar();
    void SetHpBarVisible(bool visible);
    // False when the event was not active.
    bool RemoveHonorRoadEvent(int type);
    // ---- helpers of the loadout ----
    // A holder of a wingman under the plane's parent, tagged as the plane's weapon, at the plane + offset.
    engine::Transform* MakeWingmanHolder(const std::string& name, const engine::Vector3& offset);
    // Gives the holder's group the asset of `column` of the wingman's row, attack change its final damage.
    BulletEmitterGroup* GiveWingmanGroup(engine::Transform* holder, engine::Ref<BulletEmitterGroup>& group,
                                         const std::shared_ptr<class WingmanGoodData>& wingman, int column);
    // Builds one wingman of an equipment piece at a holder; false when its model failed to load.
    engine::Routine BuildWingman(engine::Ref<engine::Transform> holder, std::shared_ptr<class WingmanGoodData> wingman,
                                 engine::Vector3 offset, int slot, bool* loaded);
    // Hooks the model's receiver, collider and colour nodes to the plane.
    void TakeModelParts(engine::GameObject* model);
    // The plane's own stage skills (and row 58 when `selectSkill`).
    void GrantPlaneSkills(const PlayerPlaneData& plane, bool selectSkill);
    // The table-53 links of the plane's row into the special group; false when the row has none.
    bool LoadSpecialGroups(const PlayerPlaneData& plane);
    void ApplyShadow(engine::GameObject* model, const PlayerPlaneData& plane, bool addProjector);
    void DoIceAreaLogic(EquipExtraBuf& entry, const class BattleArea& area, const BufEffector& effect);
    // The effect of an equipment entry, its attack from the plane's.
    BufEffector EquipEffect(const EquipExtraBuf& entry) const;
    float DropCoinRate() const;
    template <class Fn>
    void ForEachWingmanHolder(Fn&& fn) {
        if (engine::Transform* t = mLeftWingmanTrans_.get()) fn(*t);
        if (engine::Transform* t = mRightWingmanTrans_.get()) fn(*t);
        for (const auto& entry : mAddWingmanTrans_)
            if (engine::Transform* t = entry.second.get()) fn(*t);
    }
    // One subscription a body in the ice area.
    std::map<engine::Ref<AttackerAndAttackable>, engine::Subscription> mIceAreaDeathSubscriptions_;
    engine::Coroutine mModelRoutine_;
    engine::Subscription mCrosshairComplete_;
    engine::Subscription mFocusComplete_;
};

}  // namespace game
