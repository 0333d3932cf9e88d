/*
 * A click on the row's button fires ShowSaveWarning with "c", the argument that sets it apart from
 * the device row's "d".
 */
#include "screens/startup/Cloud_DataSAComponent.h"

#include "screens/startup/SaveWarningEvents.h"

namespace game {

void Cloud_DataSAComponent::Start() {
    Cloud_DataSAComponent_Generated::Start();
    if (Btn_Selected) {
        Btn_Selected->onClick().AddListener([] { SaveWarningEvents::Fire("ShowSaveWarning", "c"); });
    }
}

void Cloud_DataSAComponent::Reflect(engine::TypeBuilder<Cloud_DataSAComponent>&) {}

ENGINE_REGISTER_TYPE(Cloud_DataSAComponent);

}  // namespace game
