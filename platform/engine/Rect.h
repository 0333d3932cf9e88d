/*
 * Describes 2D rectangles by a corner and a size, in floats or ints. In the float version the size
 * may be negative: the edge getters put the two edges in order, and the hit and overlap tests rely
 * on them, while position() and size() return the fields as stored. The int version holds plain
 * data with equality.
 */
#pragma once

#include "platform/engine/Vector2.h"

namespace engine {

// Axis-aligned 2D rectangle: position is the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(const Vector2& pos, const Vector2& size) : x(pos.x), y(pos.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {0, 0, 0, 0}; }
    // The corners are not sorted; an xmin above xmax is stored as a negative width.
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // With x 10 and width -4 the edges are 6 and 10.
    constexpr float xMin() const { return width < 0 ? x + width : x; }
    constexpr float xMax() const { return width < 0 ? x : x + width; }
    constexpr float yMin() const { return height < 0 ? y + height : y; }
    constexpr float yMax() const { return height < 0 ? y : y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    // Holds for a negative size too: x 10 and width -4 give 8.
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    void SetPosition(const Vector2& p) { x = p.x, y = p.y; }
    void SetSize(const Vector2& s) { width = s.x, height = s.y; }
    // Uses the current size, so when changing both, set the size first.
    void SetCenter(const Vector2& c) { x = c.x - width * 0.5f, y = c.y - height * 0.5f; }
    // Moving one edge keeps the opposite one.
    void SetXMin(float v) { width = xMax() - v, x = v; }
    // The height must be computed before y changes, because yMax() reads y. With y 2, height 6 and
    // v 5, the height becomes 3 and the far edge stays at 8.
    void SetYMin(float v) { height = yMax() - v, y = v; }
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }

    // Inclusive of the minimum edge, exclusive of the maximum, like the engine's hit tests of rects.
    constexpr bool Contains(const Vector2& p) const {
        // A rectangle of zero width or height contains no point, since its two edges coincide.
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    // The comparisons are strict, so rectangles that merely share an edge, such as 0 to 4 and 4 to
    // 8, do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Compares the stored fields, not the covered area: x 10 with width -4 differs from x 6 with
    // width 4.
    constexpr bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    // n is not limited to 0..1: for a rectangle from 10 to 20, an n.x of 1.5 gives 25.
    static Vector2 NormalizedToPoint(const Rect& r, const Vector2& n) {
        return {Mathf::LerpUnclamped(r.x, r.xMax(), n.x), Mathf::LerpUnclamped(r.y, r.yMax(), n.y)};
    }
    static Vector2 PointToNormalized(const Rect& r, const Vector2& p) {
        return {Mathf::InverseLerp(r.x, r.xMax(), p.x), Mathf::InverseLerp(r.y, r.yMax(), p.y)};
    }
};

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const RectInt& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

}  // namespace engine
