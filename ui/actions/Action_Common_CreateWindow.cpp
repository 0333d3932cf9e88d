#include "ui/actions/Action_Common_CreateWindow.h"

#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle Action_Common_CreateWindow::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    PlaceCallback(
        *parent,
        [layer = layerName_, window = windowName_] {
            if (UI_Manager* ui = UI_Manager::GetInstance())
                ui->CreateAndAddWindowByName<UI_Window>(window, layer, UI_Manager::UIAddType::eSuperposition);
        },
        false);
    return {};
}

std::unique_ptr<ActionBase> Action_Common_CreateWindow::Clone() const {
    auto copy = std::make_unique<Action_Common_CreateWindow>();
    copy->CopyBaseFrom(*this);
    copy->layerName_ = layerName_;
    copy->windowName_ = windowName_;
    return copy;
}

void Action_Common_CreateWindow::Reflect(engine::TypeBuilder<Action_Common_CreateWindow>& t) {
    ReflectBase(t);
    t.Field("layerName_", &Action_Common_CreateWindow::layerName_);
    t.Field("windowName_", &Action_Common_CreateWindow::windowName_);
}

GAME_REGISTER_ACTION_KIND(Action_Common_CreateWindow);

}  // namespace game
