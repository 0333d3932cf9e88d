#pragma once

#include "bullets/tasks/TransformTweenAction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace game {

// Moves the owner to another object's world position or to a point, in world or parent space.
class FSM_MoveObjectEx_Action : public TransformMoveAction {
public:
    engine::BBParameter<engine::Ref<engine::GameObject>> destination;
    engine::BBParameter<engine::Vector3> destinationPosition;
    engine::Vector3 toVector;

    std::string name() const override { return "移动对象"; }
    static void Reflect(engine::TypeBuilder<FSM_MoveObjectEx_Action>& t);

protected:
    engine::Tween StartTween(engine::Transform* target) override;
};

}  // namespace game
