/*
 * Removes the window that contains the object, through the UI manager, once the callback fires.
 */
#include "ui/actions/Action_Common_RemoveOwnedWindow.h"

#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"

namespace game {

engine::TweenHandle Action_Common_RemoveOwnedWindow::GetAndLinkTween(engine::GameObject* obj,
                                                                     engine::Sequence* parent) {
    if (!obj || !parent) return {};
    // The owner is resolved while linking, so moving obj under another window afterwards does not
    // change what gets removed; an object outside a window adds no callback.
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

void Action_Common_RemoveOwnedWindow::Reflect(engine::TypeBuilder<Action_Common_RemoveOwnedWindow>& t) {
    ReflectBase(t);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_Common_RemoveOwnedWindow)

}  // namespace game
