/*
 * Turns pointer and selection events into one visible state and fades the target graphic to that
 * state's tint. Each handler changes a single flag and then calls UpdateTransition, which works
 * the state out afresh from all flags and the interactable check. No state is stored, so any code
 * that changes a flag has to call UpdateTransition afterwards for the change to show.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER_TYPE(Selectable)

void ColorBlock::Reflect(TypeBuilder<ColorBlock>& t) {
    t.Field("normalColor", &ColorBlock::normalColor);
    t.Field("highlightedColor", &ColorBlock::highlightedColor);
    t.Field("pressedColor", &ColorBlock::pressedColor);
    t.Field("selectedColor", &ColorBlock::selectedColor);
    t.Field("disabledColor", &ColorBlock::disabledColor);
    t.Field("colorMultiplier", &ColorBlock::colorMultiplier);
    t.Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable_);
    t.Field("targetGraphic", &Selectable::targetGraphic_);
    t.Field("transition", &Selectable::transition_);
    t.Field("colors", &Selectable::colors_);
}

void Selectable::Awake() {
    // Only a fallback: a graphic that was already assigned is kept, and a control without any
    // graphic simply shows no tint.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Cleared together so that a control disabled while hovered or pressed does not come back in
    // that state.
    pointerInside_ = pointerDown_ = selected_ = false;
    UpdateTransition();
}

void Selectable::SetInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    // A press must not outlive the loss of interactivity. Hover and selection are kept, so a
    // control switched on again under the pointer shows Highlighted at once.
    if (!v) pointerDown_ = false;
    UpdateTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a control that is hovered, selected and pressed shows Pressed,
    // and after the release it shows Selected rather than Highlighted.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateTransition() {
    Graphic* g = targetGraphic_.get();
    if (!g || transition_ != Transition::ColorTint) return;
    // Indexed by the numeric value of SelectionState, so the entries must stay in that enum's
    // order.
    const Color* tints[] = {&colors_.normalColor, &colors_.highlightedColor, &colors_.pressedColor,
                            &colors_.selectedColor, &colors_.disabledColor};
    const Color tint = *tints[static_cast<int>(currentSelectionState())] * colors_.colorMultiplier;
    g->CrossFadeColor(tint, colors_.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    pointerDown_ = true;
    UpdateTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Interactivity is not checked here, unlike on press, so a release always clears the flag.
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    UpdateTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Recorded even while the control is not interactable, so the right state appears once it
    // becomes so.
    pointerInside_ = true;
    UpdateTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    UpdateTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    UpdateTransition();
}

void Selectable::Select() {
    // Does not set selected_ itself; that happens in OnSelect. Without a current event system the
    // call does nothing.
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

}  // namespace engine
