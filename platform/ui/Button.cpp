/*
 * Pointer clicks and submit events both end in Press, which invokes the listeners only while the
 * button is active, enabled and interactable.
 */
#include "platform/ui/Button.h"

namespace engine {

ENGINE_REGISTER_TYPE(Button)

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Base<Selectable>();
    t.Field("onClick", &Button::onClick_);
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

}  // namespace engine
