/*
 * Declares the rotate action, with one rotation vector for both world and local space.
 */
#pragma once

#include "platform/engine/Vector3.h"
#include "ui/actions/ActionKind.h"

namespace game {

class Action_Transform_Rotate : public ActionKind<Action_Transform_Rotate> {
public:
    bool useWorldCoordinate = false;
    engine::Vector3 rotation_ = engine::Vector3::zero();
    float duration_ = 1;
    bool relative_ = true;
    // Starts as true, unlike the same flag of Action_Transform_Move, so a new rotate action is
    // configured as a from tween unless changed.
    bool from_ = true;
    bool ignoreTimeScale_ = true;
    static std::string GetActionTypeName() { return "Transform/旋转行为(世界或本地坐标系)"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_Transform_Rotate>& t);
};

}  // namespace game
