/*
 * Turns a click on the panel's one wired button into the finish event; the empty argument means
 * that no save is named to the listeners.
 */
#include "screens/menu/Panel_SaveWarning_FailedSAComponent.h"

#include "screens/menu/SaveWarningEvents.h"
#include "ui/RefreshGroups.h"

namespace game {

void Panel_SaveWarning_FailedSAComponent::Start() {
    Panel_SaveWarning_FailedSAComponent_Generated::Start();
    if (Btn_Confirm) {
        Btn_Confirm->onClick().AddListener([] { SaveWarningEvents::Fire(RefreshGroups::kSaveFinish, ""); });
    }
}

void Panel_SaveWarning_FailedSAComponent::Reflect(engine::TypeBuilder<Panel_SaveWarning_FailedSAComponent>&) {}

ENGINE_REGISTER_TYPE(Panel_SaveWarning_FailedSAComponent);

}  // namespace game
