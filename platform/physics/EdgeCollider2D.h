#pragma once

#include "platform/physics/Collider2D.h"

#include <vector>

namespace engine {

// An open chain of segments, thickened by `edgeRadius`.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    // Fewer than two points are refused (logged, false): a chain needs a segment.
    bool SetPoints(const std::vector<Vector2>& p);
    int pointCount() const { return static_cast<int>(points_.size()); }
    int edgeCount() const { return pointCount() - 1; }
    float edgeRadius() const { return edgeRadius_; }
    // Negative radii read as 0.
    void SetEdgeRadius(float r);

    Shape2D::Kind ReadShape(PointBuffer2D& points, float& radius) const override;
    static void Reflect(TypeBuilder<EdgeCollider2D>& t);

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
    float edgeRadius_ = 0;
};

}  // namespace engine
