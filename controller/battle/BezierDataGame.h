#pragma once

#include "platform/engine/Vector3.h"

#include <functional>

namespace game {

// A point moving along a cubic curve: the start and the three other points (kept relative to the start), the
// action each computed point goes to, and the last point computed.
class BezierDataGame {
public:
    BezierDataGame(const engine::Vector3& start, const engine::Vector3& end, const engine::Vector3& control1,
                   const engine::Vector3& control2, std::function<void(engine::Vector3)> callback);

    // The point at t in 0..1, kept in mCurState_ and handed to the action.
    void Step(float t);
    // The scalar cubic (1-t)^3 a + 3t(1-t)^2 b + 3t^2(1-t) c + t^3 d.
    static float Bezierat(float a, float b, float c, float d, float t);

    engine::Vector3 mStartPosition;
    engine::Vector3 mEndPosition_;
    engine::Vector3 mControlPoint1_;
    engine::Vector3 mControlPoint2_;
    std::function<void(engine::Vector3)> callback_;
    float elapsed_ = 0;
    engine::Vector3 mCurState_;
};

}  // namespace game
