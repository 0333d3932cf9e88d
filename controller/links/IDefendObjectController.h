#pragma once

namespace game {

// The defended object of a defend-mode stage (enemies); the controller only keeps it while the battle runs.
class IDefendObjectController {
public:
    virtual ~IDefendObjectController() = default;

    // Moves the object to the value over `seconds` (the enemy AI's control action).
    virtual void SetPos(float value, float seconds) = 0;
};

}  // namespace game
