/*
 * Computes points of a cubic Bezier curve relative to its start, so Step adds the start back and
 * needs no term for it.
 */
#include "controller/battle/BezierDataGame.h"

#include <utility>

namespace game {

BezierDataGame::BezierDataGame(const engine::Vector3& start, const engine::Vector3& end,
                               const engine::Vector3& control1, const engine::Vector3& control2,
                               std::function<void(engine::Vector3)> callback)
    : mStartPosition(start),
      mEndPosition_(end - start),
      mControlPoint1_(control1 - start),
      mControlPoint2_(control2 - start),
      callback_(std::move(callback)),
      mCurState_(start) {}

void BezierDataGame::Step(float t) {
    const float u = 1 - t;
    // The four cubic weights sum to 1, which is why the start counts in full. At t = 0.5 the other
    // weights are 0.375, 0.375 and 0.125.
    mCurState_ = mStartPosition + mControlPoint1_ * (3 * t * u * u) + mControlPoint2_ * (3 * t * t * u) +
                 mEndPosition_ * (t * t * t);
    if (callback_) callback_(mCurState_);
}

float BezierDataGame::Bezierat(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace game
