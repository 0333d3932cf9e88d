#include "ui/actions/Action_Common_NotifyRemoveOwnedWindow.h"

#include "ui/UI_Window.h"
#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle Action_Common_NotifyRemoveOwnedWindow::GetAndLinkTween(engine::GameObject* obj,
                                                                           engine::Sequence* parent) {
    if (!obj || !parent) return {};
    auto* window = obj->GetComponentInParent<UI_Window>(true);
    if (!window) return {};
    PlaceCallback(
        *parent,
        [owner = engine::Ref<UI_Window>(window)] {
            if (owner) owner->RunOutAction();
        },
        false);
    return {};
}

std::unique_ptr<ActionBase> Action_Common_NotifyRemoveOwnedWindow::Clone() const {
    auto copy = std::make_unique<Action_Common_NotifyRemoveOwnedWindow>();
    copy->CopyBaseFrom(*this);
    return copy;
}

void Action_Common_NotifyRemoveOwnedWindow::Reflect(engine::TypeBuilder<Action_Common_NotifyRemoveOwnedWindow>& t) {
    ReflectBase(t);
}

GAME_REGISTER_ACTION_KIND(Action_Common_NotifyRemoveOwnedWindow);

}  // namespace game
