/*
 * A click on the row's button fires ShowSaveWarning with "d", where the cloud row sends "c"
 * through the same event.
 */
#include "screens/startup/Device_DataSAComponent.h"

#include "screens/startup/SaveWarningEvents.h"

namespace game {

void Device_DataSAComponent::Start() {
    Device_DataSAComponent_Generated::Start();
    if (Btn_Selected) {
        Btn_Selected->onClick().AddListener([] { SaveWarningEvents::Fire("ShowSaveWarning", "d"); });
    }
}

void Device_DataSAComponent::Reflect(engine::TypeBuilder<Device_DataSAComponent>&) {}

ENGINE_REGISTER_TYPE(Device_DataSAComponent);

}  // namespace game
