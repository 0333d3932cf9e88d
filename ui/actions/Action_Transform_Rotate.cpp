#include "ui/actions/Action_Transform_Rotate.h"

#include "platform/tween/TransformTweens.h"
#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle Action_Transform_Rotate::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    using TT = engine::TransformTweens;
    engine::Tween tween = useWorldCoordinate
                              ? TT::Rotate(obj->transform(), rotation_, duration_, engine::RotateMode::Fast)
                              : TT::LocalRotate(obj->transform(), rotation_, duration_, engine::RotateMode::Fast);
    tween = Configure(tween, relative_, from_, ignoreTimeScale_, false);
    Place(*parent, tween);
    return tween;
}

std::unique_ptr<ActionBase> Action_Transform_Rotate::Clone() const {
    auto copy = std::make_unique<Action_Transform_Rotate>();
    copy->CopyBaseFrom(*this);
    copy->useWorldCoordinate = useWorldCoordinate;
    copy->rotation_ = rotation_;
    copy->duration_ = duration_;
    copy->relative_ = relative_;
    copy->from_ = from_;
    return copy;
}

void Action_Transform_Rotate::Reflect(engine::TypeBuilder<Action_Transform_Rotate>& t) {
    ReflectBase(t);
    t.Field("useWorldCoordinate", &Action_Transform_Rotate::useWorldCoordinate);
    t.Field("rotation_", &Action_Transform_Rotate::rotation_);
    t.Field("duration_", &Action_Transform_Rotate::duration_);
    t.Field("relative_", &Action_Transform_Rotate::relative_);
    t.Field("from_", &Action_Transform_Rotate::from_);
    t.Field("ignoreTimeScale_", &Action_Transform_Rotate::ignoreTimeScale_);
}

GAME_REGISTER_ACTION_KIND(Action_Transform_Rotate);

}  // namespace game
