/*
 * Finds the window that holds the object and has it run its out action when the sequence reaches
 * the callback.
 */
#include "ui/actions/Action_Common_NotifyRemoveOwnedWindow.h"

#include "ui/UI_Window.h"

namespace game {

engine::TweenHandle Action_Common_NotifyRemoveOwnedWindow::GetAndLinkTween(engine::GameObject* obj,
                                                                           engine::Sequence* parent) {
    if (!obj || !parent) return {};
    auto* window = obj->GetComponentInParent<UI_Window>(true);
    if (!window) return {};
    PlaceCallback(
        *parent,
        [owner = engine::Ref<UI_Window>(window)] {
            // The window may have been destroyed between linking and firing; the Ref then tests
            // false and nothing runs.
            if (owner) owner->RunOutAction();
        },
        false);
    return {};
}

void Action_Common_NotifyRemoveOwnedWindow::Reflect(engine::TypeBuilder<Action_Common_NotifyRemoveOwnedWindow>& t) {
    ReflectBase(t);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_Common_NotifyRemoveOwnedWindow)

}  // namespace game
