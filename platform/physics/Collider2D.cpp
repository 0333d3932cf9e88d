/*
 * Links a 2D collider to the physics world: enabling adds it, disabling removes it, and setters
 * mark its shape dirty. Shape queries ask the world for the current shape and leave the geometry
 * to ShapeMath2D.
 */
#include "platform/physics/Collider2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace engine {

Collider2D::Collider2D() {
    SkipFrameCalls();
}

Collider2D::~Collider2D() {
    // A collider still registered here must leave the world, or the world would keep a pointer to
    // a dead object.
    if (proxy_ >= 0) PhysicsWorld2D::Get().Remove(this);
}

void Collider2D::SetOffset(const Vector2& o) {
    offset_ = o;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool v) {
    isTrigger_ = v;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // Without a proxy there is nothing to mark; changes made before enabling are just stored.
    if (proxy_ >= 0) PhysicsWorld2D::Get().MarkShapeDirty(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return PhysicsWorld2D::Get().BodyOf(this);
}

Bounds Collider2D::bounds() const {
    Vector2 min;
    Vector2 max;
    const Shape2D shape = PhysicsWorld2D::Get().ShapeOf(*this);
    // A shape without points has no extent, so it gives an empty box at the object's position.
    if (shape.count == 0) {
        const Vector3 p = transform()->position();
        return Bounds(p, Vector3::zero());
    }
    ShapeMath2D::Bounds(shape, min, max);
    Bounds b;
    // The box is flat: both corners take the object's z.
    b.SetMinMax(Vector3(min.x, min.y, transform()->position().z), Vector3(max.x, max.y, transform()->position().z));
    return b;
}

Vector2 Collider2D::ClosestPoint(const Vector2& position) const {
    return ShapeMath2D::ClosestPoint(PhysicsWorld2D::Get().ShapeOf(*this), position);
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    return ShapeMath2D::ContainsPoint(PhysicsWorld2D::Get().ShapeOf(*this), point);
}

void Collider2D::OnEnable() {
    PhysicsWorld2D::Get().Add(this);
}

void Collider2D::OnDisable() {
    PhysicsWorld2D::Get().Remove(this);
}

void Collider2D::OnDestroy() {
    PhysicsWorld2D::Get().ColliderDestroyed(this);
}

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
    t.Property("offset", &Collider2D::offset, &Collider2D::SetOffset);
    t.Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Collider2D)
