/*
 * Stores an open chain's points and radius and hands both to the physics world through ReadShape,
 * without adding the collider's offset. Each setter ends in ShapeChanged, since the world goes on
 * placing the shape it read last until it is told to read again.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/engine/Log.h"

namespace engine {

bool EdgeCollider2D::SetPoints(const std::vector<Vector2>& p) {
    if (p.size() < 2) {
        Log::Errorf("EdgeCollider2D '{}': {} point(s) make no edge; the points stay as they were", name(), p.size());
        return false;
    }
    points_ = p;
    ShapeChanged();
    return true;
}

void EdgeCollider2D::SetEdgeRadius(float r) {
    // NaN fails the comparison too and becomes 0, just as -1 does.
    edgeRadius_ = r > 0 ? r : 0;
    ShapeChanged();
}

Shape2D::Kind EdgeCollider2D::ReadShape(PointBuffer2D& points, float& radius) const {
    points.Assign(points_.data(), static_cast<int>(points_.size()));
    radius = edgeRadius_;
    return Shape2D::Kind::Chain;
}

void EdgeCollider2D::Reflect(TypeBuilder<EdgeCollider2D>& t) {
    t.Base<Collider2D>();
    t.Property("points", &EdgeCollider2D::points,
               [](EdgeCollider2D& e, const std::vector<Vector2>& p) { e.SetPoints(p); });
    t.Property("edgeRadius", &EdgeCollider2D::edgeRadius, &EdgeCollider2D::SetEdgeRadius);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::EdgeCollider2D)
