/*
 * Keeps the enabled virtual cameras in one shared list, which the animation step walks to pose
 * them. The same list, in its order, is what Enabled returns to callers.
 */
#include "platform/anim/VirtualCamera.h"

#include "platform/anim/LiveList.h"
#include "platform/engine/Quaternion.h"

namespace engine {

namespace {

LiveList<VirtualCamera>& Cameras() {
    static LiveList<VirtualCamera> list("virtual cameras", 45, [](VirtualCamera& v) { v.UpdatePose(); });
    return list;
}

}  // namespace

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
    t.Field("priority", &VirtualCamera::priority);
    t.Field("follow", &VirtualCamera::follow);
    t.Field("lookAt", &VirtualCamera::lookAt);
    t.Field("followOffset", &VirtualCamera::followOffset);
    t.Field("lens", &VirtualCamera::lens);
}

std::vector<VirtualCamera*> VirtualCamera::Enabled() {
    return Cameras().Items();
}

void VirtualCamera::OnEnable() {
    Cameras().Add(this);
}

void VirtualCamera::OnDisable() {
    Cameras().Remove(this);
}

void VirtualCamera::UpdatePose() {
    // The move comes first because the look direction below is measured from the new position.
    if (const Transform* target = follow.get()) transform()->SetPosition(target->position() + followOffset);
    if (const Transform* target = lookAt.get()) {
        const Vector3 dir = target->position() - transform()->position();
        // The length is squared, so a target within about 0.00001 units gives no usable direction
        // and the old rotation stays.
        if (dir.sqrMagnitude() > 1e-10f) transform()->SetRotation(Quaternion::LookRotation(dir));
    }
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::VirtualCamera)
