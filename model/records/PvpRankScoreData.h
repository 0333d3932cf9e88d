#pragma once

namespace game {

// One step of the PvP rank ladder (a row of the second container's table 80); the model keeps one per row,
// keyed 0, 1, 2 … in row order.
struct PvpRankScoreData {
    // The step's reward was taken.
    bool mGotTag_ = false;
};

}  // namespace game
