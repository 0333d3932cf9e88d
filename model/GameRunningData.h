#pragma once

namespace game {

class GameManager;

// The one in-memory model of the local player, owned by the controller.
class GameRunningData {
public:
    GameRunningData() = default;
};

}  // namespace game
