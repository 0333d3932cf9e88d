/*
 * Builds a scale tween on the object's transform, lets Configure apply ease, delay, direction and
 * clock, and places it in the parent sequence. A null object or parent adds nothing and yields an
 * empty handle.
 */
#include "ui/actions/ActionScale.h"

#include "platform/tween/TransformTweens.h"

namespace game {

engine::TweenHandle ActionScale::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    engine::Tween t = Configure(engine::TransformTweens::Scale(obj->transform(), scale_, duration_), relative_, from_,
                                ignoreTimeScale_, false);
    Place(*parent, t);
    return t;
}

void ActionScale::Reflect(engine::TypeBuilder<ActionScale>& t) {
    ReflectBase(t);
    t.Field("scale_", &ActionScale::scale_);
    t.Field("duration_", &ActionScale::duration_);
    t.Field("relative_", &ActionScale::relative_);
    t.Field("from_", &ActionScale::from_);
    // A clone gets the default true here, even if its source held false.
    t.Field("ignoreTimeScale_", &ActionScale::ignoreTimeScale_, engine::OnClone::KeepDefault);
}

ENGINE_REGISTER_RECORD(ActionBase, ActionScale)

}  // namespace game
