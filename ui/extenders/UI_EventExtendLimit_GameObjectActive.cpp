/*
 * Registers the gate that depends on another object's active flag, with its target and the wanted
 * state as data.
 */
#include "ui/extenders/UI_EventExtendLimit_GameObjectActive.h"

namespace game {

void UI_EventExtendLimit_GameObjectActive::Reflect(engine::TypeBuilder<UI_EventExtendLimit_GameObjectActive>& t) {
    t.Field("mDestGO_", &UI_EventExtendLimit_GameObjectActive::mDestGO_);
    t.Field("mActiveEnableUIEvent_", &UI_EventExtendLimit_GameObjectActive::mActiveEnableUIEvent_);
}

ENGINE_REGISTER_TYPE(UI_EventExtendLimit_GameObjectActive);

}  // namespace game
