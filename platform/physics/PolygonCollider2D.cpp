/*
 * Keeps one closed outline and hands it to the physics code as a loop of vertices with no radius.
 * Changes to the points, whether by path or by reflection, go through SetPoints, which stores them
 * before reporting the new shape.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/engine/Log.h"

namespace engine {

namespace {
// GetPath returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<Vector2> kNoPath;
}  // namespace

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& p) {
    points_ = p;
    ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    if (index == 0) return points_;
    Log::Errorf("PolygonCollider2D '{}': path {} does not exist (pathCount 1)", name(), index);
    return kNoPath;
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& p) {
    if (index != 0) {
        Log::Errorf("PolygonCollider2D '{}': path {} does not exist (pathCount 1)", name(), index);
        return;
    }
    SetPoints(p);
}

Shape2D::Kind PolygonCollider2D::ReadShape(PointBuffer2D& points, float& radius) const {
    // Fewer than three points outline nothing.
    points.Assign(points_.data(), points_.size() >= 3 ? static_cast<int>(points_.size()) : 0);
    radius = 0;
    return Shape2D::Kind::Loop;
}

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
    t.Base<Collider2D>();
    // Registered with the setter, so a reflected write also reaches ShapeChanged.
    t.Property("points", &PolygonCollider2D::points, &PolygonCollider2D::SetPoints);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::PolygonCollider2D)
