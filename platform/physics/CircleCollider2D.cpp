/*
 * Describes a circle as a single point with a radius, and reports radius changes to the base.
 */
#include "platform/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float r) {
    // Written as r > 0 so that NaN also ends up as 0.
    radius_ = r > 0 ? r : 0;
    ShapeChanged();
}

Shape2D::Kind CircleCollider2D::ReadShape(PointBuffer2D& points, float& radius) const {
    points.Resize(1);
    points[0] = Vector2::zero();
    radius = radius_;
    return Shape2D::Kind::Point;
}

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
    t.Base<Collider2D>();
    t.Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::CircleCollider2D)
