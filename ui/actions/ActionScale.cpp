#include "ui/actions/ActionScale.h"

#include "platform/tween/TransformTweens.h"
#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle ActionScale::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    engine::Tween t = Configure(engine::TransformTweens::Scale(obj->transform(), scale_, duration_), relative_, from_,
                                ignoreTimeScale_, false);
    Place(*parent, t);
    return t;
}

std::unique_ptr<ActionBase> ActionScale::Clone() const {
    auto copy = std::make_unique<ActionScale>();
    copy->CopyBaseFrom(*this);
    copy->scale_ = scale_;
    copy->duration_ = duration_;
    copy->relative_ = relative_;
    copy->from_ = from_;
    return copy;
}

void ActionScale::Reflect(engine::TypeBuilder<ActionScale>& t) {
    ReflectBase(t);
    t.Field("scale_", &ActionScale::scale_);
    t.Field("duration_", &ActionScale::duration_);
    t.Field("relative_", &ActionScale::relative_);
    t.Field("from_", &ActionScale::from_);
    t.Field("ignoreTimeScale_", &ActionScale::ignoreTimeScale_);
}

GAME_REGISTER_ACTION_KIND(ActionScale);

}  // namespace game
