#pragma once

#include "model/links/IPlayer.h"

namespace testsupport {

// A fighter that does nothing and has nothing: set-up done, no attack, no hit points, no honor-road event.
// Switching the weapons stops or restarts the emitters, as the game's plane does. Tests derive from it; the
// game's fighter is battle/player/Player.h.
class NeutralPlayer : public game::IPlayer {
public:
    void SetControlMode(ControlMode) override {}
    int GetPlayerBaseAttackValue() const override { return 0; }
    int GetHp() const override { return 0; }
    int GetMaxHp() const override { return 0; }
    const game::HonorRoadEventData* GetHonorRoadEventDataByEventType(int) const override { return nullptr; }
    bool IsInitDone() const override { return true; }
    void SetPlayerCanControl(bool) override {}
    void SetIgnoreControlTimeScale(bool) override {}
    void SetEmitterPause(bool) override {}
    void SetInvincible(bool, float) override {}
    void SetPlayerHP(int) override {}
    void RecoveryHp(int, bool) override {}
    void RefreshPlayerData(bool, bool) override {}
    void ChangePlaneData(game::PlayerPlaneData&) override {}
    void revive() override {}
    void DefenceInvincibleSheildExplode() override {}
    void ActiveOrUnActiveEmitters(bool active) override { SetEmitterPause(!active); }
    bool LevelupRecoverHp() override { return false; }
    void RefreshMaxHp() override {}
    void TransToSuperPlane() override {}
    void InitDefenceInvincibleSheild() override {}
    void SetDestPos(const engine::Vector3&) override {}
    void SetIsCanTimeLineSpeedUp(bool) override {}
    void SetDodgeChanceVal(float) override {}
};

}  // namespace testsupport
