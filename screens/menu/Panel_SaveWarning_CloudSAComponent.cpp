/*
 * Turns the two buttons of the cloud-save confirm panel into save-warning events and keeps no
 * state of its own.
 */
#include "screens/menu/Panel_SaveWarning_CloudSAComponent.h"

#include "screens/menu/SaveWarningEvents.h"
#include "ui/RefreshGroups.h"

namespace game {

void Panel_SaveWarning_CloudSAComponent::Start() {
    Panel_SaveWarning_CloudSAComponent_Generated::Start();
    if (Btn_Confirm) {
        Btn_Confirm->onClick().AddListener([] {
            // The close event goes out before the answer, so listeners handle the choice with the
            // warning already told to close. The handler captures nothing of the panel.
            SaveWarningEvents::Fire(RefreshGroups::kCloseSaveWarning, "");
            SaveWarningEvents::Fire(RefreshGroups::kSaveCallback, "cloud");
        });
    }
    if (Btn_Cancel) {
        Btn_Cancel->onClick().AddListener([] { SaveWarningEvents::Fire(RefreshGroups::kCloseSaveWarning, ""); });
    }
}

void Panel_SaveWarning_CloudSAComponent::Reflect(engine::TypeBuilder<Panel_SaveWarning_CloudSAComponent>&) {}

ENGINE_REGISTER_TYPE(Panel_SaveWarning_CloudSAComponent);

}  // namespace game
