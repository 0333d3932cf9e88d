#include "ui/actions/Action_Common_RemoveWindow.h"

#include "ui/UI_Manager.h"
#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle Action_Common_RemoveWindow::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    PlaceCallback(
        *parent,
        [layer = layerName_, window = windowName_] {
            UI_Manager* ui = UI_Manager::GetInstance();
            if (!ui) return;
            if (layer.empty())
                ui->RemoveWindowByName(window, true, 0.0f);
            else
                ui->RemoveWindowByName(layer, window, true);
        },
        false);
    return {};
}

std::unique_ptr<ActionBase> Action_Common_RemoveWindow::Clone() const {
    auto copy = std::make_unique<Action_Common_RemoveWindow>();
    copy->CopyBaseFrom(*this);
    copy->layerName_ = layerName_;
    copy->windowName_ = windowName_;
    return copy;
}

void Action_Common_RemoveWindow::Reflect(engine::TypeBuilder<Action_Common_RemoveWindow>& t) {
    ReflectBase(t);
    t.Field("layerName_", &Action_Common_RemoveWindow::layerName_);
    t.Field("windowName_", &Action_Common_RemoveWindow::windowName_);
}

GAME_REGISTER_ACTION_KIND(Action_Common_RemoveWindow);

}  // namespace game
