/*
 * Shows or hides one window when the parent sequence reaches this step. The target is either the
 * window enclosing the object, looked up while the sequence is built, or one found through
 * UI_Manager by layer and name, looked up when the callback runs.
 */
#include "ui/actions/Action_Common_ChangeWindowVisibleStatus.h"

#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"

namespace game {

engine::TweenHandle Action_Common_ChangeWindowVisibleStatus::GetAndLinkTween(engine::GameObject* obj,
                                                                             engine::Sequence* parent) {
    if (!obj || !parent) return {};
    engine::Ref<UI_Window> taken;
    // If no enclosing window is found, taken stays empty and the callback falls back to the names.
    if (isCurrentWindow) taken = obj->GetComponentInParent<UI_Window>(true);
    PlaceCallback(
        *parent,
        [taken, active = isActive, layer = layerName_, window = windowName_] {
            engine::Ref<UI_Window> target = taken;
            // Both names must be set; the late lookup can find a window created by an earlier
            // step.
            if (!target && !layer.empty() && !window.empty())
                if (UI_Manager* ui = UI_Manager::GetInstance()) target = ui->GetWindow<UI_Window>(window, layer);
            if (target) UI_WindowBase::SetShown(target, active);
        },
        false);
    return {};
}

void Action_Common_ChangeWindowVisibleStatus::Reflect(engine::TypeBuilder<Action_Common_ChangeWindowVisibleStatus>& t) {
    ReflectBase(t);
    t.Field("isActive", &Action_Common_ChangeWindowVisibleStatus::isActive);
    t.Field("isCurrentWindow", &Action_Common_ChangeWindowVisibleStatus::isCurrentWindow, engine::OnClone::KeepDefault);
    t.Field("layerName_", &Action_Common_ChangeWindowVisibleStatus::layerName_);
    t.Field("windowName_", &Action_Common_ChangeWindowVisibleStatus::windowName_);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_Common_ChangeWindowVisibleStatus)

}  // namespace game
