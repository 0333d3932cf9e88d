/*
 * Answers containment, overlap, nearest point, casts and bounds for a point, an open chain or a
 * closed loop of vertices, each thickened by a radius. The tests measure distance to the bare
 * outline and compare it with the radius, so circles and rounded outlines share code. Loops add an
 * inside test, because a point deep within one can be far from its edges. The public functions
 * deal with empty shapes first, since the helpers read vertex 0 unchecked.
 */
#include "platform/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Positive when b lies counterclockwise of a, zero when they are parallel: (1, 0) with (0, 1)
// gives 1.
float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

// Segments of the outline: a loop closes back to its first vertex.
int SegmentCount(const Shape2D& s) {
    if (s.count < 2) return 0;
    return s.closed() ? s.count : s.count - 1;
}

void Segment(const Shape2D& s, int i, Vector2& a, Vector2& b) {
    a = s.vertices[i];
    // The modulo closes a loop: with four vertices, segment 3 runs from vertex 3 to vertex 0.
    b = s.vertices[(i + 1) % s.count];
}

Vector2 ClosestOnSegment(const Vector2& a, const Vector2& b, const Vector2& p) {
    const Vector2 e = b - a;
    const float len = Vector2::Dot(e, e);
    // Equal ends make a segment of no length, which must not reach the division.
    if (len <= 0) return a;
    // Clamping keeps the answer between the ends: for a (0, 0), b (4, 0), p (6, 1), 24 / 16 = 1.5
    // becomes 1, which is b.
    const float t = std::clamp(Vector2::Dot(p - a, e) / len, 0.0f, 1.0f);
    return a + e * t;
}

// The outline point nearest to p (the vertex for a point shape).
Vector2 ClosestOnOutline(const Shape2D& s, const Vector2& p) {
    const int n = SegmentCount(s);
    if (n == 0) return s.vertices[0];
    Vector2 best;
    float bestSq = std::numeric_limits<float>::max();
    for (int i = 0; i < n; ++i) {
        Vector2 a;
        Vector2 b;
        Segment(s, i, a, b);
        const Vector2 q = ClosestOnSegment(a, b, p);
        const float d = (q - p).sqrMagnitude();
        if (d < bestSq) bestSq = d, best = q;
    }
    return best;
}

// Even-odd rule over the loop (the crossing's x compared without a division).
bool InsideLoop(const Shape2D& s, const Vector2& p) {
    bool inside = false;
    for (int i = 0, j = s.count - 1; i < s.count; j = i++) {
        const Vector2& a = s.vertices[i];
        const Vector2& b = s.vertices[j];
        // A vertex exactly at p's height counts as not above it, so an outline passing through
        // that height there is crossed once, not twice. Horizontal edges drop out here too.
        if ((a.y > p.y) == (b.y > p.y)) continue;
        const float lhs = (p.x - a.x) * (b.y - a.y);
        const float rhs = (b.x - a.x) * (p.y - a.y);
        // Multiplying by b.y - a.y turns the comparison round when that is negative, hence the two
        // forms. For a (2, 0), b (2, 2), p (1, 1), -2 < 0 counts a crossing to the right of p.
        if (b.y > a.y ? lhs < rhs : lhs > rhs) inside = !inside;
    }
    return inside;
}

// Squared distance from p to the segment ab.
float DistanceSqToSegment(const Vector2& a, const Vector2& b, const Vector2& p) {
    const Vector2 e = b - a;
    const Vector2 ap = p - a;
    const float along = Vector2::Dot(ap, e);
    // Equal ends give 0 here and so never reach the division below.
    if (along <= 0) return ap.sqrMagnitude();
    const float len = Vector2::Dot(e, e);
    if (along >= len) return (p - b).sqrMagnitude();
    // Pythagoras, with rounding kept from going below zero: for a (0, 0), b (4, 0), p (1, 2) it is
    // 5 - 16 / 16 = 4.
    return std::max(0.0f, ap.sqrMagnitude() - along * along / len);
}

// True only when each segment's ends lie strictly on opposite sides of the other. Touching or
// collinear segments answer false; the end distances in SegmentDistanceSq cover them.
bool SegmentsCross(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    const float d1 = Cross(b - a, c - a);
    const float d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c);
    const float d4 = Cross(d - c, b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Segments that do not cross are nearest at an end of one of them, so four end distances are
// enough.
float SegmentDistanceSq(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    if (SegmentsCross(a, b, c, d)) return 0;
    const float d1 = (ClosestOnSegment(c, d, a) - a).sqrMagnitude();
    const float d2 = (ClosestOnSegment(c, d, b) - b).sqrMagnitude();
    const float d3 = (ClosestOnSegment(a, b, c) - c).sqrMagnitude();
    const float d4 = (ClosestOnSegment(a, b, d) - d).sqrMagnitude();
    return std::min(std::min(d1, d2), std::min(d3, d4));
}

// Smallest distance between the two outlines (segments, or the lone vertex of a point shape).
float OutlineDistanceSq(const Shape2D& a, const Shape2D& b) {
    const int na = SegmentCount(a);
    const int nb = SegmentCount(b);
    if (na == 0 && nb == 0) return (a.vertices[0] - b.vertices[0]).sqrMagnitude();
    if (na == 0) return (ClosestOnOutline(b, a.vertices[0]) - a.vertices[0]).sqrMagnitude();
    if (nb == 0) return (ClosestOnOutline(a, b.vertices[0]) - b.vertices[0]).sqrMagnitude();
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < na; ++i) {
        Vector2 a0;
        Vector2 a1;
        Segment(a, i, a0, a1);
        for (int j = 0; j < nb; ++j) {
            Vector2 b0;
            Vector2 b1;
            Segment(b, j, b0, b1);
            best = std::min(best, SegmentDistanceSq(a0, a1, b0, b1));
            if (best == 0) return 0;
        }
    }
    return best;
}

// Ray o + t d (unit d) against a circle; the entry distance, if any at or beyond 0.
bool RayCircle(const Vector2& o, const Vector2& d, const Vector2& c, float r, float& t) {
    const Vector2 m = o - c;
    const float b = Vector2::Dot(m, d);
    const float k = Vector2::Dot(m, m) - r * r;
    // The origin is outside the circle and the ray does not approach its centre.
    if (k > 0 && b > 0) return false;
    const float disc = b * b - k;
    if (disc < 0) return false;
    // An origin inside has its entry behind it, so the distance becomes 0. From (0, 0) along (1,
    // 0) to a circle of radius 1 at (5, 0): b = -5, k = 24, disc = 1, t = 4.
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

bool RaySegment(const Vector2& o, const Vector2& d, const Vector2& a, const Vector2& b, float& t) {
    const Vector2 e = b - a;
    const float denom = Cross(d, e);
    if (std::fabs(denom) < 1e-12f) return false;  // parallel: the end caps or neighbours catch it
    const Vector2 ao = a - o;
    // tt is the distance along the ray, as d is unit length; u is the fraction of the way from a
    // to b.
    const float tt = Cross(ao, e) / denom;
    const float u = Cross(ao, d) / denom;
    if (tt < 0 || u < 0 || u > 1) return false;
    t = tt;
    return true;
}

}  // namespace

bool ShapeMath2D::ContainsPoint(const Shape2D& s, const Vector2& p) {
    if (s.count == 0) return false;
    if (s.closed() && InsideLoop(s, p)) return true;
    return (ClosestOnOutline(s, p) - p).sqrMagnitude() <= s.radius * s.radius;
}

bool ShapeMath2D::Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.count == 0 || b.count == 0) return false;
    // The gap between outlines is compared with both radii together, and touching counts: circles
    // of radius 1 and 2 overlap at distance 3.
    const float r = a.radius + b.radius;
    if (a.kind == Shape2D::Kind::Point && b.kind == Shape2D::Kind::Point)
        return (a.vertices[0] - b.vertices[0]).sqrMagnitude() <= r * r;
    // A circle against an outline (a bullet against a body): the nearest edge, else inside.
    if (a.kind == Shape2D::Kind::Point || b.kind == Shape2D::Kind::Point) {
        const Shape2D& point = a.kind == Shape2D::Kind::Point ? a : b;
        const Shape2D& other = a.kind == Shape2D::Kind::Point ? b : a;
        const Vector2 c = point.vertices[0];
        const int n = SegmentCount(other);
        if (n == 0) return (other.vertices[0] - c).sqrMagnitude() <= r * r;
        for (int i = 0; i < n; ++i) {
            Vector2 s0;
            Vector2 s1;
            Segment(other, i, s0, s1);
            if (DistanceSqToSegment(s0, s1, c) <= r * r) return true;
        }
        return other.closed() && InsideLoop(other, c);
    }
    // One inside the other: any vertex of the inner one lies inside the outer loop.
    if (a.closed() && InsideLoop(a, b.vertices[0])) return true;
    if (b.closed() && InsideLoop(b, a.vertices[0])) return true;
    // One vertex of each is enough above: if the outlines never meet, all of one lies on the same
    // side of the other, and if they cross, the distance here is 0.
    return OutlineDistanceSq(a, b) <= r * r;
}

Vector2 ShapeMath2D::ClosestPoint(const Shape2D& s, const Vector2& p) {
    if (s.count == 0 || ContainsPoint(s, p)) return p;
    const Vector2 q = ClosestOnOutline(s, p);
    if (s.radius <= 0) return q;
    // p is farther than the radius from q here, so the step has a direction and cannot pass p.
    return q + (p - q).normalized() * s.radius;
}

// Casting a circle equals casting its centre against the shape grown by castRadius. A nonzero
// direction must be unit length, because ray parameters are used as distances.
bool ShapeMath2D::Cast(const Shape2D& s, const Vector2& origin, const Vector2& direction, float maxDistance,
                       float castRadius, ShapeHit2D& hit) {
    if (s.count == 0) return false;
    Shape2D grown = s;
    grown.radius = s.radius + castRadius;
    if (ContainsPoint(grown, origin)) {
        hit.distance = 0;
        hit.centroid = origin;
        // Measured on the shape before growing, so an origin already inside it is its own contact
        // point.
        hit.point = ClosestPoint(s, origin);
        hit.normal = -direction;
        return true;
    }
    if (direction.sqrMagnitude() == 0) return false;
    const float r = grown.radius;
    float best = std::numeric_limits<float>::max();
    bool found = false;
    Vector2 normal;
    auto consider = [&](float t, const Vector2& n) {
        if (!found || t < best) best = t, normal = n, found = true;
    };
    float t = 0;
    const int n = SegmentCount(s);
    // With no radius the corners have no arcs, and the normal's division by r must be avoided.
    if (r > 0)
        for (int i = 0; i < s.count; ++i)
            if (RayCircle(origin, direction, s.vertices[i], r, t))
                consider(t, (origin + direction * t - s.vertices[i]) / r);
    for (int i = 0; i < n; ++i) {
        Vector2 a;
        Vector2 b;
        Segment(s, i, a, b);
        Vector2 side = Vector2::Perpendicular(b - a).normalized();
        // The side facing the origin.
        if (Vector2::Dot(side, origin - a) < 0) side = -side;
        // Only the edge shifted towards the origin matters: a ray from outside reaches the far one
        // after entering the grown shape.
        if (RaySegment(origin, direction, a + side * r, b + side * r, t)) consider(t, side);
    }
    if (!found || best > maxDistance) return false;
    hit.distance = best;
    hit.centroid = origin + direction * best;
    hit.normal = normal;
    // Stepping back by castRadius alone leaves the point on the shape's own rounded surface: with
    // a shape radius of 1 and a cast radius of 0.5, the centre stops 1.5 from the outline and the
    // point lies 1 from it.
    hit.point = hit.centroid - normal * castRadius;
    return true;
}

void ShapeMath2D::Bounds(const Shape2D& s, Vector2& min, Vector2& max) {
    // An empty shape has no vertex to read, so its box starts at the origin.
    min = max = s.count > 0 ? s.vertices[0] : Vector2::zero();
    for (int i = 1; i < s.count; ++i) {
        min = Vector2::Min(min, s.vertices[i]);
        max = Vector2::Max(max, s.vertices[i]);
    }
    const Vector2 r(s.radius, s.radius);
    min -= r;
    max += r;
}

}  // namespace engine
