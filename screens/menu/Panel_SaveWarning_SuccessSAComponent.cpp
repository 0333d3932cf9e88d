/*
 * Turns a click on confirm into the finish event, with an empty argument; if the button is
 * missing, Start simply wires nothing.
 */
#include "screens/menu/Panel_SaveWarning_SuccessSAComponent.h"

#include "screens/menu/SaveWarningEvents.h"
#include "ui/RefreshGroups.h"

namespace game {

void Panel_SaveWarning_SuccessSAComponent::Start() {
    Panel_SaveWarning_SuccessSAComponent_Generated::Start();
    if (Btn_Confirm) {
        Btn_Confirm->onClick().AddListener([] { SaveWarningEvents::Fire(RefreshGroups::kSaveFinish, ""); });
    }
}

void Panel_SaveWarning_SuccessSAComponent::Reflect(engine::TypeBuilder<Panel_SaveWarning_SuccessSAComponent>&) {}

ENGINE_REGISTER_TYPE(Panel_SaveWarning_SuccessSAComponent);

}  // namespace game
