/*
 * Hands the camera on its own object to the window manager on start; without a camera or a manager
 * it does nothing.
 */
#include "ui/extenders/UI_DefaultCameraRegister.h"

#include "platform/engine/Camera.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/UI_Manager.h"

namespace game {

void UI_DefaultCameraRegister::Start() {
    if (auto* camera = GetComponent<engine::Camera>())
        if (UI_Manager* ui = UI_Manager::GetInstance()) ui->SetUIDefaultCamera(camera);
}

ENGINE_REGISTER_TYPE(UI_DefaultCameraRegister);

}  // namespace game
