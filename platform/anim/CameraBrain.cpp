/*
 * Drives a real camera from the enabled virtual cameras, choosing afresh each frame. Its system
 * has order 50, behind the timelines at 40, so it copies poses and priorities that a timeline has
 * already changed in the same frame.
 */
#include "platform/anim/CameraBrain.h"

#include "platform/anim/LiveList.h"
#include "platform/anim/VirtualCamera.h"
#include "platform/engine/Camera.h"

namespace engine {

namespace {

LiveList<CameraBrain>& Brains() {
    static LiveList<CameraBrain> list("camera brains", 50, [](CameraBrain& b) { b.UpdateCamera(); });
    return list;
}

}  // namespace

void CameraBrain::OnEnable() {
    Brains().Add(this);
}

void CameraBrain::OnDisable() {
    Brains().Remove(this);
}

void CameraBrain::UpdateCamera() {
    VirtualCamera* live = nullptr;
    // Oldest enabled first: ">=" lets a later one of equal priority win.
    for (VirtualCamera* v : VirtualCamera::Enabled())
        if (!live || v->priority >= live->priority) live = v;
    // Stored even when null: ActiveVirtualCamera then reports none, while the pose and lens stay
    // as they were.
    active_ = live;
    if (!live) return;
    transform()->SetPositionAndRotation(live->transform()->position(), live->transform()->rotation());
    if (Camera* camera = GetComponent<Camera>()) {
        camera->fieldOfView = live->lens.fieldOfView;
        camera->orthographicSize = live->lens.orthographicSize;
        camera->nearClipPlane = live->lens.nearClipPlane;
        camera->farClipPlane = live->lens.farClipPlane;
    }
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::CameraBrain)
