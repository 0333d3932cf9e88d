/*
 * Keeps an integer rectangle as two corners that the value constructors put in order; the
 * overloads taking a vector forward to those taking separate ints.
 */
#pragma once

#include "framework/Vector2Int.h"

#include <cstddef>
#include <string>

namespace game {

// An integer rectangle kept normalised (min ≤ max on each axis); edges count as inside.
struct Bounds2i {
    // Both corners are public, so code that writes them directly must call Validate if their order
    // may have changed.
    Vector2Int Min;
    Vector2Int Max;

    Bounds2i() = default;
    Bounds2i(Vector2Int min, Vector2Int max) : Min(min), Max(max) { Validate(); }
    // A negative size is accepted: (10, 0, -4, 2) ends up as x 6..10, y 0..2.
    Bounds2i(int x, int y, int width, int height) : Min{x, y}, Max{x + width, y + height} { Validate(); }

    void Validate();
    bool Contains(Vector2Int p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Intersects(const Bounds2i& o) const { return Intersects(*this, o); }
    static bool Intersects(const Bounds2i& a, const Bounds2i& b);
    void Encapsulate(const Bounds2i& b);
    void Encapsulate(Vector2Int p) { Encapsulate(p.x, p.y); }
    void Encapsulate(int x, int y);
    void Expand(Vector2Int sizeOffset) { Expand(sizeOffset.x, sizeOffset.y); }
    void Expand(int width, int height);
    void Translate(Vector2Int offset) { Translate(offset.x, offset.y); }
    void Translate(int x, int y);

    bool operator==(const Bounds2i&) const = default;
    std::size_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace game
