/*
 * Holds the out-of-line geometry of the rectangle: growing, moving, overlap testing and hashing,
 * worked out from the two corners one axis at a time.
 */
#include "framework/Bounds2i.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace game {

void Bounds2i::Validate() {
    // Each axis is swapped on its own, so corners (5,1) and (2,4) become (2,1) and (5,4).
    if (Max.x < Min.x) std::swap(Min.x, Max.x);
    if (Max.y < Min.y) std::swap(Min.y, Max.y);
}

bool Bounds2i::Intersects(const Bounds2i& a, const Bounds2i& b) {
    // Touching counts as overlap: x ranges 0..2 and 2..5 meet at 2.
    return a.Min.x <= b.Max.x && b.Min.x <= a.Max.x && a.Min.y <= b.Max.y && b.Min.y <= a.Max.y;
}

void Bounds2i::Encapsulate(const Bounds2i& b) {
    Encapsulate(b.Min);
    Encapsulate(b.Max);
}

void Bounds2i::Encapsulate(int x, int y) {
    Min = {std::min(Min.x, x), std::min(Min.y, y)};
    Max = {std::max(Max.x, x), std::max(Max.y, y)};
}

void Bounds2i::Expand(int width, int height) {
    Min = {Min.x - width, Min.y - height};
    Max = {Max.x + width, Max.y + height};
}

void Bounds2i::Translate(int x, int y) {
    Min = {Min.x + x, Min.y + y};
    Max = {Max.x + x, Max.y + y};
}

std::size_t Bounds2i::GetHashCode() const {
    std::size_t h = 17;
    for (int v : {Min.x, Min.y, Max.x, Max.y}) h = h * 31 + std::hash<int>{}(v);
    return h;
}

std::string Bounds2i::ToString() const {
    return "[" + Min.ToString() + "," + Max.ToString() + "]";
}

}  // namespace game
