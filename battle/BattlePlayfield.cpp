/*
 * Maps fractions to points and tests points against the same trapezoid, moving each side edge
 * linearly with height.
 */
#include "battle/BattlePlayfield.h"

#include "controller/GameManager.h"

namespace game {

engine::Vector2 BattlePlayfield::Point(const GameManager& gm, float fx, float fy) {
    const float y = gm.mMinScreenY_ + (gm.mMaxScreenY_ - gm.mMinScreenY_) * fy;
    const float left = gm.mMinLeftScreenX_ + (gm.mMaxLeftScreenX_ - gm.mMinLeftScreenX_) * fy;
    // With a right edge running from 4 to 6, half height (fy 0.5) puts it at 5.
    const float right = gm.mMinRightScreenX_ + (gm.mMaxRightScreenX_ - gm.mMinRightScreenX_) * fy;
    return {left + fx * (right - left), y};
}

bool BattlePlayfield::IsOutside(const GameManager& gm, float x, float y) {
    const float low = gm.mMinScreenY_;
    const float high = gm.mMaxScreenY_;
    if (y < low || y > high) return true;
    // A playfield of zero height would divide by zero, so it uses the bottom corners.
    const float u = high > low ? (y - low) / (high - low) : 0;
    if (x < gm.mMinLeftScreenX_) return x < gm.mMinLeftScreenX_ + (gm.mMaxLeftScreenX_ - gm.mMinLeftScreenX_) * u;
    if (x > gm.mMinRightScreenX_) return x > gm.mMinRightScreenX_ + (gm.mMaxRightScreenX_ - gm.mMinRightScreenX_) * u;
    return false;
}

}  // namespace game
