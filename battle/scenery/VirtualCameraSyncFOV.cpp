/*
 * Copies the main camera's field of view to the virtual camera on the same object, once: later
 * changes are not followed, and nothing is written if either camera is missing or the switch is
 * off.
 */
#include "battle/scenery/VirtualCameraSyncFOV.h"

#include "platform/anim/VirtualCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace game {

void VirtualCameraSyncFOV::Start() {
    auto* vcam = GetComponent<engine::VirtualCamera>();
    const engine::Camera* main = engine::Camera::main();
    if (vcam && main && mSyncFOV_) vcam->lens.fieldOfView = main->fieldOfView;
}

void VirtualCameraSyncFOV::Reflect(engine::TypeBuilder<VirtualCameraSyncFOV>& t) {
    t.Field("mSyncFOV_", &VirtualCameraSyncFOV::mSyncFOV_);
}

ENGINE_REGISTER_TYPE(VirtualCameraSyncFOV)

}  // namespace game
