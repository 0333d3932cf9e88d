// The move and turn actions, the integer remainder check, and their registration.
#include "bullets/tasks/FSM_ModInt_Condition.h"
#include "bullets/tasks/FSM_MoveObjectEx_Action.h"
#include "bullets/tasks/TaskFieldAttributes.h"
#include "bullets/tasks/TransformAxisMove.h"
#include "bullets/tasks/TransformRotate.h"
#include "platform/engine/StringFormat.h"
#include "platform/tween/TransformTweens.h"

namespace game {

namespace {

// Taken off the y of an absolute goal in the object move; a relative goal is a displacement and
// keeps its y.
constexpr float kAbsoluteDrop = 0.3f;

}  // namespace

engine::Tween FSM_MoveObjectEx_Action::StartTween(engine::Transform* target) {
    engine::GameObject* other = destination.value().get();
    // A set object takes precedence over destinationPosition, and its position is read once here,
    // so the move does not follow an object that goes elsewhere later.
    const bool fromObject = other != nullptr;
    engine::Vector3 goal = fromObject ? other->transform()->position() : destinationPosition.value();
    // Stored before the drop and before any change of frame: for an absolute goal at y = 5 this
    // keeps 5, while the tween heads for 4.7.
    toVector = goal;
    const bool relative = mRelativeMove_.value();
    // Comes before the conversion below, so for an object's position the drop is along world y. A
    // typed point in a local move is lowered along the parent's y instead.
    if (!relative) goal.y -= kAbsoluteDrop;
    engine::Tween tween;
    if (space == engine::Space::World) {
        tween = engine::TransformTweens::Move(target, goal, duration.value(), snapping.value());
    } else {
        // An object's position is a world point: into the parent's frame for a local move.
        engine::Transform* parent = target->parent();
        // The other cases need no conversion: a typed point is already in the parent's frame, a
        // relative goal is an offset, and without a parent local and world positions are the same.
        if (fromObject && !relative && parent) goal = parent->InverseTransformPoint(goal);
        tween = engine::TransformTweens::LocalMove(target, goal, duration.value(), snapping.value());
    }
    // The flag turns the goal into an offset from the start: with x at 2 and a goal of 3, a
    // relative move ends at 5 and an absolute one at 3.
    return tween.SetRelative(relative);
}

void FSM_MoveObjectEx_Action::Reflect(engine::TypeBuilder<FSM_MoveObjectEx_Action>& t) {
    using C = FSM_MoveObjectEx_Action;
    t.Base<TransformMoveAction>();
    t.Field("destination", &C::destination).With(Label("目标移动对象:"));
    t.Field("destinationPosition", &C::destinationPosition).With(Label("目标移动值:"));
    t.Field("toVector", &C::toVector);
}

engine::Tween TransformAxisMove::StartTween(engine::Transform* target) {
    const bool relative = mRelativeMove_.value();
    // The shift belongs to a position, not to a distance, so a relative move leaves it out: 5 with
    // a shift of -1 heads for 4 when absolute and moves by 5 when relative.
    const float goal = destinationPosition + (relative ? 0.0f : shift_);
    const engine::Tween tween =
        space == engine::Space::World
            ? engine::TransformTweens::MoveAxis(target, axis_, goal, duration.value(), snapping.value())
            : engine::TransformTweens::LocalMoveAxis(target, axis_, goal, duration.value(), snapping.value());
    return tween.SetRelative(relative);
}

engine::Tween TransformRotate::StartTween(engine::Transform* target) {
    toVector = destinationRotation.value();
    const bool world = space == engine::Space::World;
    engine::Tween tween;
    // The blendable calls take toVector as an amount to turn by, so other rotation tweens can add
    // to the result; the plain ones take it as the angles to reach, unless the relative flag below
    // is set.
    if (blendable_)
        tween = world ? engine::TransformTweens::BlendableRotateBy(target, toVector, duration.value())
                      : engine::TransformTweens::BlendableLocalRotateBy(target, toVector, duration.value());
    else
        tween = world ? engine::TransformTweens::Rotate(target, toVector, duration.value())
                      : engine::TransformTweens::LocalRotate(target, toVector, duration.value());
    return tween.SetRelative(mRelativeMove_.value());
}

void TransformRotate::Reflect(engine::TypeBuilder<TransformRotate>& t) {
    t.Base<TransformTweenAction>();
    t.Field("destinationRotation", &TransformRotate::destinationRotation).With(Label("目标旋转值:"));
    // The labels go in the order coordinate space, relative flag, duration.
    CommonFields(t, {"旋转坐标系:", "是否相对旋转:", "旋转时间:"});
    t.Field("toVector", &TransformRotate::toVector);
}

int FSM_ModInt_Condition::Mod(int src, int mod) {
    // A remainder by zero is undefined in C++, so it is caught first: 7 with 0 stays 7.
    if (mod == 0) return src;
    if (mod == -1) return 0;  // also keeps INT_MIN % -1 from overflowing
    // The sign follows the source: 7 with 3 gives 1, but -7 with 3 gives -1, not 2.
    return src % mod;
}

bool FSM_ModInt_Condition::OnCheck() {
    // With modulus 3, target 0 and EqualTo, this holds at 0, 3, 6 and so on, which picks out every
    // third count.
    return engine::OperationTools::Compare(Mod(mSrcInt.value(), mModInt.value()), mDestInt.value(), checkType);
}

std::string FSM_ModInt_Condition::info() const {
    return engine::StringFormat::Format("{0}与{1}取模后{2}{3}", mSrcInt.ToString(), mModInt.ToString(),
                                        engine::OperationTools::GetCompareString(checkType), mDestInt.ToString());
}

void FSM_ModInt_Condition::Reflect(engine::TypeBuilder<FSM_ModInt_Condition>& t) {
    using C = FSM_ModInt_Condition;
    t.Base<engine::ConditionTask<engine::GameObject>>();
    t.Field("mSrcInt", &C::mSrcInt).With(Label("原数据"));
    t.Field("mModInt", &C::mModInt).With(Label("取模数据"));
    t.Field("checkType", &C::checkType).With(Label("判断方式:"));
    t.Field("mDestInt", &C::mDestInt).With(Label("判断数据:"));
}

}  // namespace game

// The shared TransformAxisMove and TransformRotate code runs through the concrete axis and
// rotation tasks registered here.
ENGINE_REGISTER_TASK(game::FSM_MoveObjectEx_Action)
ENGINE_REGISTER_TASK(game::FSM_MoveX_Action)
ENGINE_REGISTER_TASK(game::FSM_MoveY_Action)
ENGINE_REGISTER_TASK(game::FSM_MoveZ_Action)
ENGINE_REGISTER_TASK(game::FSM_RotateObjectEx_Action)
ENGINE_REGISTER_TASK(game::FSM_RotateObjectExNotBlend_Action)
ENGINE_REGISTER_TASK(game::FSM_ModInt_Condition)
