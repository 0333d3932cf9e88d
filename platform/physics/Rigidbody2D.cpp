/*
 * Reads a body's pose from its transform, and has the physics world refresh body lookups whenever
 * the body is enabled or disabled.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld2D.h"

#include <cmath>

namespace engine {

Rigidbody2D::Rigidbody2D() {
    SkipFrameCalls();
}

Vector2 Rigidbody2D::position() const {
    const Vector3 p = transform()->position();
    return Vector2(p.x, p.y);
}

float Rigidbody2D::rotation() const {
    // The turned x axis carries the angle: (0, 1) gives atan2(1, 0), 90 degrees. Results stay
    // within -180 to 180.
    const Vector3 x = transform()->rotation() * Vector3::right();
    return std::atan2(x.y, x.x) * Mathf::Rad2Deg;
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld2D::Get().RefreshBodies(*this);
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld2D::Get().RefreshBodies(*this);
}

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::bodyType_);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Rigidbody2D)
