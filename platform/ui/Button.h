#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// Clicks when released over itself after a press without a drag, while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    // What a click does, for code that presses the button without a pointer.
    void Press();

    static void Reflect(TypeBuilder<Button>& t);

private:
    UiEvent<> onClick_;
};

}  // namespace engine
