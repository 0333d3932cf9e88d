#pragma once

#include "bullets/tasks/TransformTweenAction.h"
#include "platform/engine/Vector3.h"

namespace game {

// Turns the owner by or to Euler angles (degrees), about world or parent axes, the shortest way.
class TransformRotate : public TransformTweenAction {
public:
    engine::BBParameter<engine::Vector3> destinationRotation;
    engine::Vector3 toVector;

    static void Reflect(engine::TypeBuilder<TransformRotate>& t);

protected:
    explicit TransformRotate(bool blendable) : TransformTweenAction(0.25f), blendable_(blendable) {}
    engine::Tween StartTween(engine::Transform* target) override;

private:
    // Blendable turns running at once on one object add up.
    bool blendable_;
};

class FSM_RotateObjectEx_Action : public TransformRotate {
public:
    FSM_RotateObjectEx_Action() : TransformRotate(true) {}
    std::string name() const override { return "旋转对象"; }
    static void Reflect(engine::TypeBuilder<FSM_RotateObjectEx_Action>& t) { t.Base<TransformRotate>(); }
};

class FSM_RotateObjectExNotBlend_Action : public TransformRotate {
public:
    FSM_RotateObjectExNotBlend_Action() : TransformRotate(false) {}
    std::string name() const override { return "旋转对象[不可混合]"; }
    static void Reflect(engine::TypeBuilder<FSM_RotateObjectExNotBlend_Action>& t) { t.Base<TransformRotate>(); }
};

}  // namespace game
