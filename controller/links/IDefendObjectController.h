#pragma once

namespace game {

// The defended object of a defend-mode stage (enemies); the controller only keeps it while the battle runs.
class IDefendObjectController {
public:
    virtual ~IDefendObjectController() = default;
};

}  // namespace game
