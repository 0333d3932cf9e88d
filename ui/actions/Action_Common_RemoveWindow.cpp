/*
 * Removes a window by name through the UI manager from a callback in the parent sequence, copying
 * both names when it is linked.
 */
#include "ui/actions/Action_Common_RemoveWindow.h"

#include "ui/UI_Manager.h"

namespace game {

engine::TweenHandle Action_Common_RemoveWindow::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    PlaceCallback(
        *parent,
        [layer = layerName_, window = windowName_] {
            UI_Manager* ui = UI_Manager::GetInstance();
            if (!ui) return;
            // Without a layer name the manager gets the window name alone and takes it from
            // whichever layer holds it; with one, the layer goes first, then the window.
            if (layer.empty())
                ui->RemoveWindowByName(window, true, 0.0f);
            else
                ui->RemoveWindowByName(layer, window, true);
        },
        false);
    return {};
}

void Action_Common_RemoveWindow::Reflect(engine::TypeBuilder<Action_Common_RemoveWindow>& t) {
    ReflectBase(t);
    t.Field("layerName_", &Action_Common_RemoveWindow::layerName_);
    t.Field("windowName_", &Action_Common_RemoveWindow::windowName_);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_Common_RemoveWindow)

}  // namespace game
