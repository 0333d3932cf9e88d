#pragma once

#include "platform/physics/Collider2D.h"

#include <vector>

namespace engine {

// A closed outline of one path (convex or not). Fewer than three points make no shape: the collider then
// touches nothing.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(const std::vector<Vector2>& p);
    int pathCount() const { return 1; }
    // Only path 0 exists; other indices log and do nothing (read empty).
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, const std::vector<Vector2>& p);

    Shape2D::Kind ReadShape(PointBuffer2D& points, float& radius) const override;
    static void Reflect(TypeBuilder<PolygonCollider2D>& t);

private:
    // A 1 x 1 square until set.
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
