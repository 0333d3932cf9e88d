#pragma once

#include "bullets/tasks/TransformTweenAction.h"

#include <string>

namespace game {

// Moves the agent to a point of the playfield given in fractions: 0 is the left or bottom edge, 1 the right or
// top, the left and right edges taken at the point's height (the playfield is a trapezoid).
class FSM_ScreenMove_Action : public TransformMoveAction {
public:
    float destinationXPercent = 0;
    float destinationYPercent = 0;

    // The world point of the fractions on the controller's playfield (z 0).
    static engine::Vector3 PlayfieldPoint(float fx, float fy);

    static void Reflect(engine::TypeBuilder<FSM_ScreenMove_Action>& t);

protected:
    engine::Tween StartTween(engine::Transform* target) override;
};

}  // namespace game
