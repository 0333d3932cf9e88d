#pragma once

#include "controller/GameManager.h"

namespace testsupport {

// The controller's measured playfield, set by hand: its bottom and top heights and the left and right edges
// at the bottom and at the top (a trapezoid).
inline void SetPlayfield(game::GameManager& gm, float minY, float maxY, float minLeft, float maxLeft, float minRight,
                         float maxRight) {
    gm.mMinScreenY_ = minY;
    gm.mMaxScreenY_ = maxY;
    gm.mMinLeftScreenX_ = minLeft;
    gm.mMaxLeftScreenX_ = maxLeft;
    gm.mMinRightScreenX_ = minRight;
    gm.mMaxRightScreenX_ = maxRight;
}

}  // namespace testsupport
