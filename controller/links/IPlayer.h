#pragma once

namespace game {

class HonorRoadEventData;

// What the controller and the player model ask of the player's fighter (the controller's `mPlayer_`). The
// fighter component implements it; the controller holds it as `engine::Ref<IPlayer>`.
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
};

}  // namespace game
