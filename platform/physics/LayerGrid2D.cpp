/*
 * Builds the grid as a counting sort: one pass over the boxes sets aside the oversized ones and
 * sums the cells of the rest, a second counts entries per bucket, a third writes them. Bucket
 * depends on bounds_, dense_ and width_ or mask_, so these are set before the first count.
 * SetCellSize leaves the entries as they are, so a Build has to follow it before cells are walked
 * again.
 */
#include "platform/physics/LayerGrid2D.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// Neither infinite nor NaN (x - x is 0 exactly for finite x).
bool Finite(const Vector2& v) {
    return v.x - v.x == 0 && v.y - v.y == 0;
}

}  // namespace

void LayerGrid2D::SetCellSize(float size) {
    const float wanted = size > 0 && std::isfinite(size) ? size : 1.0f;
    // The exponent is rounded, not the size: 3 has a log2 of about 1.58 and becomes 4, 0.3 has
    // about -1.74 and becomes 0.25.
    cellSize_ = std::ldexp(1.0f, std::clamp(static_cast<int>(std::lround(std::log2(wanted))), -20, 20));
    inverse_ = 1.0f / cellSize_;
}

void LayerGrid2D::Build(std::span<const int> proxies, const Box2D* boxes) {
    listed_.clear();
    ranges_.clear();
    oversize_.clear();
    bounds_ = Range{};
    extent_ = Box2D{{1, 1}, {-1, -1}};
    std::size_t total = 0;
    Box2D extent{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    // Starts inside out and beyond the ±2^28 cell limit, so the first listed box sets all four
    // sides.
    Range all{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (const int p : proxies) {
        const Box2D& b = boxes[p];
        const Range r = RangeOf(b);
        // 16 x 16 cells are still listed; 16 x 17 make 272 and are kept apart.
        if (!Finite(b.min) || !Finite(b.max) || r.cells() > kMaxCells) {
            oversize_.push_back(p);
            continue;
        }
        listed_.push_back(p);
        ranges_.push_back(r);
        total += static_cast<std::size_t>(r.cells());
        all = {std::min(all.x0, r.x0), std::min(all.y0, r.y0), std::max(all.x1, r.x1), std::max(all.y1, r.y1)};
        extent = {Vector2::Min(extent.min, b.min), Vector2::Max(extent.max, b.max)};
    }
    if (listed_.empty()) {
        // One bucket without entries. bounds_ is still the empty range, so Clip answers an empty
        // range for any box.
        starts_.assign(2, 0);
        entries_.clear();
        dense_ = true;
        width_ = 0;
        return;
    }
    bounds_ = all;
    extent_ = extent;
    // Direct indexing while the covered area has not many more cells than entries; hashing past that (far-apart
    // colliders), about two buckets an entry.
    const long long area = all.cells();
    // Ten entries are indexed directly over up to 104 cells.
    dense_ = area <= static_cast<long long>(total) * 4 + 64;
    std::size_t buckets;
    if (dense_) {
        width_ = static_cast<std::uint32_t>(all.x1 - all.x0 + 1);
        buckets = static_cast<std::size_t>(area);
    } else {
        // A power of two lets Bucket mask instead of divide: ten entries get 32 buckets and the
        // mask 31.
        buckets = std::bit_ceil(std::max<std::size_t>(16, total * 2));
        mask_ = static_cast<std::uint32_t>(buckets - 1);
    }
    starts_.assign(buckets + 1, 0);
    for (const Range& r : ranges_)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) ++starts_[Bucket(x, y)];
    // Each bucket's end, then filled backwards down to its start.
    std::uint32_t sum = 0;
    // Counts 2, 0, 3 turn into ends 2, 2, 5; the filling below brings them down to the starts 0,
    // 2, 2, and the extra last slot stays at 5.
    for (std::size_t b = 0; b < buckets; ++b) {
        sum += starts_[b];
        starts_[b] = sum;
    }
    starts_[buckets] = sum;
    entries_.resize(total);
    for (std::size_t k = 0; k < listed_.size(); ++k) {
        const int p = listed_[k];
        const Range& r = ranges_[k];
        const bool multi = r.x1 > r.x0 || r.y1 > r.y0;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) entries_[--starts_[Bucket(x, y)]] = {boxes[p], p, x, y, multi};
    }
}

}  // namespace engine
