/*
 * Stores a size without sign and hands it out as a four-point loop around the origin, reporting
 * each change to the base.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(const Vector2& s) {
    size_ = Vector2(std::fabs(s.x), std::fabs(s.y));
    ShapeChanged();
}

Shape2D::Kind BoxCollider2D::ReadShape(PointBuffer2D& points, float& radius) const {
    const Vector2 h = size_ * 0.5f;
    points.Resize(4);
    // Counter-clockwise from the lower left, the corner order that IsBox promises; size (2, 1)
    // starts at (-1, -0.5).
    points[0] = Vector2(-h.x, -h.y);
    points[1] = Vector2(h.x, -h.y);
    points[2] = Vector2(h.x, h.y);
    points[3] = Vector2(-h.x, h.y);
    radius = 0;
    return Shape2D::Kind::Loop;
}

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
    t.Base<Collider2D>();
    t.Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::BoxCollider2D)
