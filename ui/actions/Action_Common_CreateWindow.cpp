/*
 * Adds a callback that asks UI_Manager to create a window by name on a layer once playback reaches
 * it.
 */
#include "ui/actions/Action_Common_CreateWindow.h"

#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"

namespace game {

engine::TweenHandle Action_Common_CreateWindow::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    // Both names are copied into the callback, which is appended even when isParallel_ is set.
    PlaceCallback(
        *parent,
        [layer = layerName_, window = windowName_] {
            // The manager is fetched at call time; without one the step does nothing.
            if (UI_Manager* ui = UI_Manager::GetInstance())
                ui->CreateAndAddWindowByName<UI_Window>(window, layer, UI_Manager::UIAddType::eSuperposition);
        },
        false);
    return {};
}

void Action_Common_CreateWindow::Reflect(engine::TypeBuilder<Action_Common_CreateWindow>& t) {
    ReflectBase(t);
    t.Field("layerName_", &Action_Common_CreateWindow::layerName_);
    t.Field("windowName_", &Action_Common_CreateWindow::windowName_);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_Common_CreateWindow)

}  // namespace game
