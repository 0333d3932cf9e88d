/*
 * Places a callback that asks the UI manager, by name, to have a window play its out action. The
 * names are copied at link time, while the manager is looked up when the callback fires.
 */
#include "ui/actions/Action_Common_NotifyWindowRunOutAction.h"

#include "ui/UI_Manager.h"

namespace game {

engine::TweenHandle Action_Common_NotifyWindowRunOutAction::GetAndLinkTween(engine::GameObject* obj,
                                                                            engine::Sequence* parent) {
    if (!obj || !parent) return {};
    PlaceCallback(
        *parent,
        [layer = layerName_, window = windowName_] {
            UI_Manager* ui = UI_Manager::GetInstance();
            if (!ui) return;
            // An empty layer name selects the overload that takes the window name alone; the false
            // in both calls picks out rather than enter.
            if (layer.empty())
                ui->NotifyWindowRunEnterOrOutAction(window, false);
            else
                ui->NotifyWindowRunEnterOrOutAction(layer, window, false);
        },
        false);
    return {};
}

void Action_Common_NotifyWindowRunOutAction::Reflect(engine::TypeBuilder<Action_Common_NotifyWindowRunOutAction>& t) {
    ReflectBase(t, engine::OnClone::KeepDefault);  // a copy keeps the two names only
    t.Field("layerName_", &Action_Common_NotifyWindowRunOutAction::layerName_);
    t.Field("windowName_", &Action_Common_NotifyWindowRunOutAction::windowName_);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_Common_NotifyWindowRunOutAction)

}  // namespace game
