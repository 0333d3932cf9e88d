#pragma once

#include "platform/engine/Vector2.h"

#include <cstdint>

namespace engine {

// One collider's shape in world space, as every 2D test sees it: a point (circle), a closed loop (box,
// polygon) or an open chain (edge), grown by a radius. Tests count touching as overlapping.
struct Shape2D {
    enum class Kind : std::uint8_t { Point, Loop, Chain };

    Kind kind = Kind::Point;
    const Vector2* vertices = nullptr;
    int count = 0;
    float radius = 0;

    bool closed() const { return kind == Kind::Loop && count >= 3; }
};

struct ShapeHit2D {
    float distance = 0;
    Vector2 point;     // on the shape
    Vector2 normal;    // the shape's surface normal there
    Vector2 centroid;  // where the cast circle's centre is at the hit (the point itself for a ray)
};

// The geometry of the 2D world: overlaps, containment, nearest points and casts.
class ShapeMath2D {
public:
    static bool Overlap(const Shape2D& a, const Shape2D& b);
    static bool ContainsPoint(const Shape2D& s, const Vector2& p);
    // The point of the shape nearest to p (p itself when inside).
    static Vector2 ClosestPoint(const Shape2D& s, const Vector2& p);
    // A circle of `castRadius` (0: a ray) from `origin` along the unit `direction` up to `maxDistance`.
    // Starting in contact answers distance 0, the closest point as the point and the reversed direction
    // as the normal.
    static bool Cast(const Shape2D& s, const Vector2& origin, const Vector2& direction, float maxDistance,
                     float castRadius, ShapeHit2D& hit);
    // The box around the shape.
    static void Bounds(const Shape2D& s, Vector2& min, Vector2& max);
};

}  // namespace engine
