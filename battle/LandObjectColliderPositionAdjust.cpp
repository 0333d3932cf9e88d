/*
 * Moves a ground object's colliders to where the camera sees the object on the battle plane. Awake
 * records how far each collider stands from the object, and Update projects the object's position
 * and adds those offsets back. GetLandObjectOffectInYAxis gives the y shift of the same
 * projection.
 */
#include "battle/LandObjectColliderPositionAdjust.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"

#include <cmath>

namespace game {

namespace {

// Where a ground point at depth z is seen on the battle plane, along one axis.
float Projected(float point, float camera, float dz, float cameraZ) {
    // The tangent of the arctangent is the slope (point - camera) / dz, scaled by the camera's
    // distance to z = 0. With the camera at 0 and z = -10, a point at 4 with z = 10 has dz = 20
    // and is seen at 0.2 * 10 = 2.
    return std::fabs(cameraZ) * std::tan(std::atan2(point - camera, dz));
}

}  // namespace

void LandObjectColliderPositionAdjust::Awake() {
    mCurrentTrans_ = transform();
    if (engine::Camera* camera = engine::Camera::main()) mCameraTrans_ = camera->transform();
    mColliderLocalPosDic_.clear();
    // Offsets must be taken before the first Update moves the colliders, or the projection would
    // be counted in them.
    const engine::Vector3 at = transform()->position();
    for (const auto& c : mColliders_)
        if (engine::Collider2D* collider = c.get())
            mColliderLocalPosDic_.emplace_back(c, collider->transform()->position() - at);
}

void LandObjectColliderPositionAdjust::Update() {
    if (!mCameraTrans_)
        if (engine::Camera* camera = engine::Camera::main()) mCameraTrans_ = camera->transform();
    const engine::Transform* cameraTrans = mCameraTrans_.get();
    if (!cameraTrans) return;
    const engine::Vector3 c = cameraTrans->position();
    const engine::Vector3 p = transform()->position();
    const float dz = p.z - c.z;
    const float x = Projected(p.x, c.x, dz, c.z);
    const float y = Projected(p.y, c.y, dz, c.z);
    // Each position is computed afresh from the object, so the shifts do not add up over the
    // frames.
    for (const auto& [ref, offset] : mColliderLocalPosDic_)
        if (engine::Collider2D* collider = ref.get())
            collider->transform()->SetPosition(engine::Vector3(x + offset.x, y + offset.y, p.z + offset.z));
}

// Negative when the point is seen lower: y = 4 seen at 2 gives -2.
float LandObjectColliderPositionAdjust::GetLandObjectOffectInYAxis(const engine::Vector3& transPos) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return 0;
    const engine::Vector3 c = camera->transform()->position();
    return Projected(transPos.y, c.y, transPos.z - c.z, c.z) - transPos.y;
}

void LandObjectColliderPositionAdjust::Reflect(engine::TypeBuilder<LandObjectColliderPositionAdjust>& t) {
    t.Field("mColliders_", &LandObjectColliderPositionAdjust::mColliders_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::LandObjectColliderPositionAdjust)
