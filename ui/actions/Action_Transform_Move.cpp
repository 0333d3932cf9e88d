/*
 * Builds a tween that moves the object's transform, along one axis or all three, in world or local
 * space. The tween is created first, then given its options by Configure, then placed in the
 * parent and returned, so the caller gets a handle to what was placed.
 */
#include "ui/actions/Action_Transform_Move.h"

#include "platform/engine/EnumNames.h"
#include "platform/tween/TransformTweens.h"

namespace game {

engine::TweenHandle Action_Transform_Move::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    using TT = engine::TransformTweens;
    engine::Transform* t = obj->transform();
    // The cast goes by number, so the 0, 1 and 2 of AxisType have to line up with the values of
    // TT::Axis.
    auto axis = static_cast<TT::Axis>(static_cast<int>(axisType_));
    engine::Tween tween;
    if (separateCoordinateAxis_)
        tween = useWorldCoordinate ? TT::MoveAxis(t, axis, separateAxisValue_, duration_, false)
                                   : TT::LocalMoveAxis(t, axis, separateAxisValue_, duration_, false);
    else
        tween = useWorldCoordinate ? TT::Move(t, position_, duration_, false)
                                   : TT::LocalMove(t, position_, duration_, false);
    tween = Configure(tween, relative_, from_, ignoreTimeScale_, false);
    Place(*parent, tween);
    return tween;
}

using MoveAxisType = Action_Transform_Move::AxisType;
// Ties each axis to a text name; an axis added to the enum needs its entry here too.
ENGINE_REGISTER_ENUM_NAMES(MoveAxisType, {{"X", MoveAxisType::X}, {"Y", MoveAxisType::Y}, {"Z", MoveAxisType::Z}});

void Action_Transform_Move::Reflect(engine::TypeBuilder<Action_Transform_Move>& t) {
    ReflectBase(t);
    t.Field("useWorldCoordinate", &Action_Transform_Move::useWorldCoordinate);
    t.Field("position_", &Action_Transform_Move::position_);
    t.Field("separateAxisValue_", &Action_Transform_Move::separateAxisValue_);
    t.Field("duration_", &Action_Transform_Move::duration_);
    t.Field("relative_", &Action_Transform_Move::relative_);
    t.Field("from_", &Action_Transform_Move::from_);
    t.Field("separateCoordinateAxis_", &Action_Transform_Move::separateCoordinateAxis_);
    t.Field("axisType_", &Action_Transform_Move::axisType_);
    // A clone starts from the default, true, instead of the source's value.
    t.Field("ignoreTimeScale_", &Action_Transform_Move::ignoreTimeScale_, engine::OnClone::KeepDefault);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_Transform_Move)

}  // namespace game
