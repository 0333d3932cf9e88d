#pragma once

#include <cstdint>

namespace game {

class GameManager;

// The one in-memory model of the local player, owned by the controller.
class GameRunningData {
public:
    GameRunningData() = default;

    // Members the controller calls
    // Total play time in seconds; -1 stops the count.
    std::int64_t mTotalGameTime_ = 0;
};

}  // namespace game
