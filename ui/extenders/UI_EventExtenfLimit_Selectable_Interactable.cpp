/*
 * Registers a gate that compares a control's interactable flag with a wanted value; the check
 * itself sits in the header and reads the flag anew on each call.
 */
#include "ui/extenders/UI_EventExtenfLimit_Selectable_Interactable.h"

namespace game {

void UI_EventExtenfLimit_Selectable_Interactable::Reflect(
    engine::TypeBuilder<UI_EventExtenfLimit_Selectable_Interactable>& t) {
    t.Field("mSelectable_", &UI_EventExtenfLimit_Selectable_Interactable::mSelectable_);
    t.Field("mInteractableEnableUIEvent_", &UI_EventExtenfLimit_Selectable_Interactable::mInteractableEnableUIEvent_);
}

ENGINE_REGISTER_TYPE(UI_EventExtenfLimit_Selectable_Interactable);

}  // namespace game
