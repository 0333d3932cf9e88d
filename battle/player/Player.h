#pragma once

#include "battle/BattleObject.h"
#include "battle/player/Executor.h"
#include "controller/links/IPlayer.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
}  // namespace engine

namespace game {

class GameManager;

// The player's fighter: one per battle, the controller's `mPlayer_`.
class Player : public BattleObject, public IPlayer {
public:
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
    void RefreshPlayerData(bool isStart, bool resetHp) override;
    void ChangePlaneData(PlayerPlaneData& data) override;
    void revive() override;
    void DefenceInvincibleSheildExplode() override;

    // The battle object's hit points (both bases name them).
    int GetHp() override { return mHp(); }
    int GetMaxHp() override { return mMaxHp(); }

    static void Reflect(engine::TypeBuilder<Player>& t);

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
    void RecoveryHp(int hp, bool isPlaySound);
    bool LevelupRecoverHp();
    void SetBeAttackProtectTimer(float time, bool showBeAttackEffect);
    float GetBeAttackProtectTimer() const { return mBeAttackProtectTimer_; }
    bool IsInBeAttackProtectState() const { return mBeAttackProtectTimer_ > 0; }
    void SetCannotBeAttack(bool canNot, bool showCannotBeAttackEffect);
    void SetCannotBeAttack(bool canNot);
    void DisableBeAttackEffect();
    void InitInvincibleShield(float sTime);
    // With the shield object, or the plain long protect time.
    void SetInvincible(bool invincible, bool showShieldObj);
    void InitDefenceInvincibleSheild();
    void SetPlayerDodgeVal(float val) { SetDodgeChanceValue(val); }
    void SetVisible();
    void DoBeAttackProtectTimeLogic(float dt);

    // Steering.
    engine::Ref<GameManager> mGameManager_;
    bool mHadTouchScreen_ = false;
    engine::Ref<engine::Image> mTimeScaleBack_;
    engine::Vector3 mTouchModeUseVec_;
    float mOutScreenCheckThreshold_ = 0.05f;
    engine::Vector3 mPlayerTouchOffset_{0, 0.35f, 0};
    float mSlowMoveRate_ = 1;
    float mSlowRevertRate_ = 10;
    float mCurSlowMoveRate_ = 1;
    int mSlowMoveCounter_ = 0;
    // Weapons paused: no slow motion then.
    bool mEmitterPause_ = false;
    float mTimeScale_ = 1;
    engine::Color mTimeScaleBackColor_ = engine::Color::clear();
    float mTimeScaleEffectDelayTime_ = 0.5f;
    bool mIsCanTimeLineSpeedUp_ = false;
    engine::Vector3 mDestPos_;
    engine::Vector3 mDestPosBak_;
    float mMoveSpeedFactor = 1;
    float mMoveSpeed_ = 1;
    float mRotateSpeed_ = 1;
    float mPlayerStayPosZ_ = 0;
    engine::Ref<engine::Transform> mCurTransform_;
    bool mIsPlayerControl_ = false;
    float mPlayerControlTime_ = 0;
    bool mIsPlayerMoveSlow_ = false;
    float mPlayerMoveSlowTime_ = 0;
    bool ZoneShowLockTag = false;
    float zoneLockTime = 0;
    // Insertion order, so a seeded battle replays.
    std::vector<std::shared_ptr<PlayerExecutor>> mExecutors;

    // Hits and hit points.
    float mBeAttackProtectTimer_ = 0;
    float mBeAttackProtectTime_ = 1;
    bool mShowBeAttackEffect_ = false;
    engine::Ref<engine::Collider2D> mColliderCom_;
    bool mIsDodgeEffectRunning_ = false;
    bool mVibrate_ = false;
    bool mIsTriggerLowHpProtect_ = false;
    float mRemainingGenXing = 0;
    float mBeAtkShakeDuration_ = 0.2f;
    engine::Vector3 mBeAtkShakePositionOffset_{0.08f, 0.08f, 0};
    engine::Vector3 mBeAtkShakeRotationStrength_{0, 0, 2};
    bool mExistBeAtkShockWave_ = false;
    bool mReboundBullet_ = false;
    bool isReboundRecharge_ = false;
    engine::Ref<engine::GameObject> mInvincibleShieldObject_;
    bool isDefenceInvincible = false;
    int mReduceHurtValue_ = 0;
    int mBulletAttackerReduceHurtValue_ = 0;
    int mObjectAttackerReduceHurtValue_ = 0;
    float mReduceHurtPercentValue_ = 0;
    float mBulletAttackerReduceHurtPercentValue_ = 0;
    float mObjectAttackerReduceHurtPercentValue_ = 0;
    float mBossAttackerReduceHurtPercentValue_ = 0;
    float zoneDefRatio = 0;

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
    // Steps of neighbouring features the frame calls; they arrive with those features.
    void DoSyncBulletReflectLogic() {}
    void DoWingmanLogic() {}
    void DoFieldLaserLogic() {}
    void DoRotateAttackerLogic() {}
    void DoEquipBufLogic() {}
    void DoReboundShieldLogic() {}
    void DoRotateShieldLogic() {}
    void DoCrosshairLogic() {}
    void EffectStageSkillShockWave(int) {}
    void EffectStageSkillBulletReflect(engine::GameObject*) {}
};

}  // namespace game
