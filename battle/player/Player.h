#pragma once

#include "battle/BattleObject.h"
#include "controller/links/IPlayer.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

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
};

}  // namespace game
