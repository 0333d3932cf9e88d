/*
 * Wires the buttons of one dialog panel to refresh events. The click handlers capture nothing, so
 * the panel holds no state and touches no save data itself.
 */
#include "screens/menu/Panel_SaveWarning_DeviceSAComponent.h"

#include "screens/menu/SaveWarningEvents.h"
#include "ui/RefreshGroups.h"

namespace game {

void Panel_SaveWarning_DeviceSAComponent::Start() {
    Panel_SaveWarning_DeviceSAComponent_Generated::Start();
    if (Btn_Confirm) {
        Btn_Confirm->onClick().AddListener([] {
            // The close is announced before the choice, so keep these two calls in this order.
            SaveWarningEvents::Fire(RefreshGroups::kCloseSaveWarning, "");
            SaveWarningEvents::Fire(RefreshGroups::kSaveCallback, "device");
        });
    }
    if (Btn_Cancel) {
        Btn_Cancel->onClick().AddListener([] { SaveWarningEvents::Fire(RefreshGroups::kCloseSaveWarning, ""); });
    }
}

void Panel_SaveWarning_DeviceSAComponent::Reflect(engine::TypeBuilder<Panel_SaveWarning_DeviceSAComponent>&) {}

ENGINE_REGISTER_TYPE(Panel_SaveWarning_DeviceSAComponent);

}  // namespace game
