/*
 * Declares the common base of interactive controls together with the colours for its states.
 * Events feed three private flags, from which the current state is computed on demand, and the
 * protected UpdateTransition applies the matching tint. Derived controls that override OnEnable,
 * OnDisable or a handler need to call the base version, or the flags and the tint fall out of
 * step.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Graphic.h"

namespace engine {

// One tint per state. The multiplier scales the chosen tint before the fade, and the duration is
// passed on to the graphic's cross-fade.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    static void Reflect(TypeBuilder<ColorBlock>& t);
};

// Base of the controls. Non-interactable ones (own flag or a canvas group above) ignore pointers; the
// transition is reduced to the state and the tint it would show.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    // UpdateTransition acts on ColorTint alone; with another value the state is still tracked but
    // the graphic's colour is left as it is.
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    // The numbers serve as indices into the tint table in UpdateTransition, so a new or moved
    // value needs the same change there.
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Own flag and every canvas group above.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    // Stores the colours without starting a fade; they are picked up the next time
    // UpdateTransition runs.
    void SetColors(const ColorBlock& c) { colors_ = c; }
    // Computed at each call, so it follows a canvas group's change even when no event has reached
    // this control.
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void Select();

    static void Reflect(TypeBuilder<Selectable>& t);

protected:
    void Awake() override;
    // Brings the graphic to the state's tint on enabling, as the flags or the colours may have
    // changed while it was off.
    void OnEnable() override { UpdateTransition(); }
    void OnDisable() override;
    void UpdateTransition();

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;

private:
    // Private, so derived controls read the pointer flags through the accessors and change them by
    // calling the base handlers.
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
};

}  // namespace engine
