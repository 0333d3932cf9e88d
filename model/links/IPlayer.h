#pragma once

#include "platform/engine/Vector3.h"

namespace game {

class HonorRoadEventData;
class PlayerPlaneData;

// What the controller and the player model ask of the player's fighter (the controller's `mPlayer_`). The
// fighter component (battle/player/Player.h) implements it; the controller holds it as `engine::Ref<IPlayer>`.
class IPlayer {
public:
    enum class ControlMode { eFollowFinger = 0, eOffsetFinger = 1 };

    virtual ~IPlayer() = default;

    // Its `mControlMode_`.
    virtual void SetControlMode(ControlMode mode) = 0;
    // Its `mPlayerBaseAttackValue_`.
    virtual int GetPlayerBaseAttackValue() const = 0;
    virtual int GetHp() const = 0;
    virtual int GetMaxHp() const = 0;
    // The active honor-road event of that `HonorRoadEventType`, or null.
    virtual const HonorRoadEventData* GetHonorRoadEventDataByEventType(int type) const = 0;

    // `mInitDone_`: the plane has finished setting itself up.
    virtual bool IsInitDone() const = 0;
    // `mIsPlayerCanControl_`.
    virtual void SetPlayerCanControl(bool) = 0;
    // `mIgnoreControlTimeScale_`: touch control keeps working at time scale 0.
    virtual void SetIgnoreControlTimeScale(bool) = 0;
    // Stops (true) or restarts the emitters of the plane and its wingmen.
    virtual void SetEmitterPause(bool) = 0;
    virtual void SetInvincible(bool, float) = 0;
    // The hit-point setter a resumed battle uses.
    virtual void SetPlayerHP(int) = 0;
    // Heals by `hp`, with the recovery sound when asked.
    virtual void RecoveryHp(int hp, bool isPlaySound) = 0;
    virtual void RefreshPlayerData(bool, bool) = 0;
    virtual void ChangePlaneData(PlayerPlaneData&) = 0;
    // Back after death; the plane then calls GameManager::Revived().
    virtual void revive() = 0;
    virtual void DefenceInvincibleSheildExplode() = 0;

    // ---- what the battle's presentation asks of the plane ----
    // Switches the weapons of the plane and its wingmen on or off.
    virtual void ActiveOrUnActiveEmitters(bool active) = 0;
    // Heals by the level-up recovery talent; false when the talent gives nothing.
    virtual bool LevelupRecoverHp() = 0;
    // Recomputes the maximum hit points from the skills.
    virtual void RefreshMaxHp() = 0;
    // The first-play battle's super plane.
    virtual void TransToSuperPlane() = 0;
    // Starts the defend-mode shield.
    virtual void InitDefenceInvincibleSheild() = 0;
    // `mDestPos_`: the point the plane moves to.
    virtual void SetDestPos(const engine::Vector3&) = 0;
    // `mIsCanTimeLineSpeedUp_`: a tap may speed up the running cut scene.
    virtual void SetIsCanTimeLineSpeedUp(bool) = 0;
    // `mDodgeChanceVal_`.
    virtual void SetDodgeChanceVal(float) = 0;
};

}  // namespace game
