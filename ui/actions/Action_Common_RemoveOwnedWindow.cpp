#include "ui/actions/Action_Common_RemoveOwnedWindow.h"

#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle Action_Common_RemoveOwnedWindow::GetAndLinkTween(engine::GameObject* obj,
                                                                     engine::Sequence* parent) {
    if (!obj || !parent) return {};
    auto* window = obj->GetComponentInParent<UI_Window>(true);
    if (!window) return {};
    PlaceCallback(
        *parent,
        [owner = engine::Ref<engine::GameObject>(window->gameObject())] {
            if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(owner.get(), true);
        },
        false);
    return {};
}

std::unique_ptr<ActionBase> Action_Common_RemoveOwnedWindow::Clone() const {
    auto copy = std::make_unique<Action_Common_RemoveOwnedWindow>();
    copy->CopyBaseFrom(*this);
    return copy;
}

void Action_Common_RemoveOwnedWindow::Reflect(engine::TypeBuilder<Action_Common_RemoveOwnedWindow>& t) {
    ReflectBase(t);
}

GAME_REGISTER_ACTION_KIND(Action_Common_RemoveOwnedWindow);

}  // namespace game
