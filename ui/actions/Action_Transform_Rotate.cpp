/*
 * Builds a tween that rotates the object's transform by way of rotation_, in world or local space,
 * then configures it, places it in the parent sequence and returns it.
 */
#include "ui/actions/Action_Transform_Rotate.h"

#include "platform/tween/TransformTweens.h"

namespace game {

engine::TweenHandle Action_Transform_Rotate::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    using TT = engine::TransformTweens;
    engine::Tween tween = useWorldCoordinate
                              ? TT::Rotate(obj->transform(), rotation_, duration_, engine::RotateMode::Fast)
                              : TT::LocalRotate(obj->transform(), rotation_, duration_, engine::RotateMode::Fast);
    // relative_ and from_ take effect here, once the tween exists and before it joins the parent.
    tween = Configure(tween, relative_, from_, ignoreTimeScale_, false);
    Place(*parent, tween);
    return tween;
}

void Action_Transform_Rotate::Reflect(engine::TypeBuilder<Action_Transform_Rotate>& t) {
    ReflectBase(t);
    t.Field("useWorldCoordinate", &Action_Transform_Rotate::useWorldCoordinate);
    t.Field("rotation_", &Action_Transform_Rotate::rotation_);
    t.Field("duration_", &Action_Transform_Rotate::duration_);
    t.Field("relative_", &Action_Transform_Rotate::relative_);
    t.Field("from_", &Action_Transform_Rotate::from_);
    // The clock choice is not carried over to a clone, which starts with true.
    t.Field("ignoreTimeScale_", &Action_Transform_Rotate::ignoreTimeScale_, engine::OnClone::KeepDefault);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_Transform_Rotate)

}  // namespace game
