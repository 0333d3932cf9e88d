#pragma once

#include "bullets/tasks/TaskFieldAttributes.h"
#include "bullets/tasks/TransformTweenAction.h"
#include "platform/tween/TransformTweens.h"

namespace game {

// Moves one coordinate of the owner, in world or parent space, to `destinationPosition` (by it when
// relative).
class TransformAxisMove : public TransformMoveAction {
public:
    float destinationPosition = 0;

    static void Reflect(engine::TypeBuilder<TransformAxisMove>& t) {
        t.Base<TransformMoveAction>();
        t.Field("destinationPosition", &TransformAxisMove::destinationPosition).With(Label("目标移动值:"));
    }

protected:
    TransformAxisMove(engine::TransformTweens::Axis axis, float absoluteShift) : axis_(axis), shift_(absoluteShift) {}
    engine::Tween StartTween(engine::Transform* target) override;

private:
    engine::TransformTweens::Axis axis_;
    // Added to an absolute goal: the y move lands slightly low, as the authored graphs expect.
    float shift_;
};

// x of the owner.
class FSM_MoveX_Action : public TransformAxisMove {
public:
    FSM_MoveX_Action() : TransformAxisMove(engine::TransformTweens::Axis::X, 0) {}
    std::string name() const override { return "移动坐标x"; }
    static void Reflect(engine::TypeBuilder<FSM_MoveX_Action>& t) { t.Base<TransformAxisMove>(); }
};

// y of the owner, 0.3 below an absolute goal.
class FSM_MoveY_Action : public TransformAxisMove {
public:
    FSM_MoveY_Action() : TransformAxisMove(engine::TransformTweens::Axis::Y, -0.3f) {}
    std::string name() const override { return "移动坐标y"; }
    static void Reflect(engine::TypeBuilder<FSM_MoveY_Action>& t) { t.Base<TransformAxisMove>(); }
};

// z of the owner.
class FSM_MoveZ_Action : public TransformAxisMove {
public:
    FSM_MoveZ_Action() : TransformAxisMove(engine::TransformTweens::Axis::Z, 0) {}
    std::string name() const override { return "移动坐标z"; }
    static void Reflect(engine::TypeBuilder<FSM_MoveZ_Action>& t) { t.Base<TransformAxisMove>(); }
};

}  // namespace game
