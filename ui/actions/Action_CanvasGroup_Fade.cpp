/*
 * Fades the object's CanvasGroup by building a tween and placing it in the parent sequence. The
 * component is looked up while the tween is built, and IsApplyToCreate makes the same lookup so
 * that debug output can tell beforehand whether the action can act.
 */
#include "ui/actions/Action_CanvasGroup_Fade.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace game {

engine::TweenHandle Action_CanvasGroup_Fade::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    auto* group = obj->GetComponent<engine::CanvasGroup>();
    // Without the component nothing is placed, so the step takes no time in the sequence.
    if (!group) return {};
    // The final true makes Configure use easeType_ even when actionEaseType_ is eAnimationCurve.
    engine::Tween tween =
        Configure(engine::UiTweens::Fade(group, opacity_, duration_), relative_, from_, ignoreTimeScale_, true);
    Place(*parent, tween);
    return tween;
}

bool Action_CanvasGroup_Fade::IsApplyToCreate(engine::GameObject* obj) const {
    return obj && obj->GetComponent<engine::CanvasGroup>() != nullptr;
}

void Action_CanvasGroup_Fade::Reflect(engine::TypeBuilder<Action_CanvasGroup_Fade>& t) {
    ReflectBase(t);
    t.Field("opacity_", &Action_CanvasGroup_Fade::opacity_);
    t.Field("duration_", &Action_CanvasGroup_Fade::duration_);
    t.Field("relative_", &Action_CanvasGroup_Fade::relative_);
    t.Field("from_", &Action_CanvasGroup_Fade::from_);
    t.Field("ignoreTimeScale_", &Action_CanvasGroup_Fade::ignoreTimeScale_, engine::OnClone::KeepDefault);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_CanvasGroup_Fade)

}  // namespace game
