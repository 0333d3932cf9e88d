#pragma once

#include "platform/engine/Vector2.h"

namespace game {

class GameManager;

// The visible playfield the controller measured for the battle (its six limits): a trapezoid on z = 0 whose
// left and right edges run from their bottom x to their top x.
class BattlePlayfield {
public:
    // The point at fractions of the playfield: `fy` 0 the bottom, 1 the top; `fx` 0 the left and 1 the right
    // edge at that height. Fractions outside 0..1 land outside accordingly.
    static engine::Vector2 Point(const GameManager& gm, float fx, float fy);
    // Outside: below or above the playfield, or past the left or right edge at its height.
    static bool IsOutside(const GameManager& gm, float x, float y);
};

}  // namespace game
