/*
 * Computes the rectangle a camera sees at a given distance and outlines it with debug lines.
 * Update uses the assigned camera, or the main one when none is set, and does nothing without
 * either.
 */
#include "battle/enemies/TestCameraZone.h"

#include "platform/engine/DebugDraw.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"

#include <cmath>

namespace game {

std::array<engine::Vector3, 4> TestCameraZone::ViewCorners(const engine::Camera& camera, float distance) {
    const engine::Transform* t = camera.transform();
    // Half the vertical field of view gives half the height: 60 degrees at distance 5.64 gives
    // about 3.26, and aspect 0.5 then gives a half width of 1.63.
    const float halfH = distance * std::tan(camera.fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    const float halfW = halfH * camera.aspect();
    const engine::Vector3 centre = t->position() + t->forward() * distance;
    const engine::Vector3 up = t->up() * halfH;
    const engine::Vector3 right = t->right() * halfW;
    return {centre - right - up, centre - right + up, centre + right + up, centre + right - up};
}

void TestCameraZone::Update() {
    const engine::Camera* camera = theCamera ? theCamera.get() : engine::Camera::main();
    if (!camera) return;
    const auto c = ViewCorners(*camera, lowerDistance);
    // The modulo closes the outline by joining corner 3 to corner 0.
    for (std::size_t i = 0; i < c.size(); ++i) engine::DebugDraw::DrawLine(c[i], c[(i + 1) % c.size()]);
}

void TestCameraZone::Reflect(engine::TypeBuilder<TestCameraZone>& t) {
    t.Field("theCamera", &TestCameraZone::theCamera);
    t.Field("lowerDistance", &TestCameraZone::lowerDistance);
}

ENGINE_REGISTER_TYPE(TestCameraZone)

}  // namespace game
