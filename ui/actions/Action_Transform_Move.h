/*
 * Declares the move action and its settings; separateCoordinateAxis_ decides which target value
 * counts.
 */
#pragma once

#include "platform/engine/Vector3.h"
#include "ui/actions/ActionKind.h"

namespace game {

class Action_Transform_Move : public ActionKind<Action_Transform_Move> {
public:
    enum class AxisType : std::int32_t { X = 0, Y = 1, Z = 2 };
    bool useWorldCoordinate = false;
    // Read when separateCoordinateAxis_ is false; otherwise separateAxisValue_ along axisType_ is
    // used, so with Y and 2 the single-axis call gets 2 for the y axis.
    engine::Vector3 position_ = engine::Vector3::zero();
    float separateAxisValue_ = 0;
    float duration_ = 1;
    bool relative_ = true;
    bool from_ = false;
    bool separateCoordinateAxis_ = false;
    AxisType axisType_ = AxisType::X;
    bool ignoreTimeScale_ = true;
    static std::string GetActionTypeName() { return "Transform/移动行为(世界或本地坐标系)"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_Transform_Move>& t);
};

}  // namespace game
