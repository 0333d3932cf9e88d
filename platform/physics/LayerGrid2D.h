#pragma once

#include "platform/engine/Vector2.h"

#include <cstdint>
#include <span>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// An axis-aligned box in the world. Touching boxes meet.
struct Box2D {
    Vector2 min;
    Vector2 max;

    // Without branches: most tests in a broadphase fail unpredictably.
    bool Meets(const Box2D& o) const {
        return (min.x <= o.max.x) & (o.min.x <= max.x) & (min.y <= o.max.y) & (o.min.y <= max.y);
    }
};

// One layer's colliders in square cells, built in one go from their boxes: each is listed in every cell its box
// touches, the lists packed in one array (a walk reads one run of memory, each entry with a copy of its box).
// Cells are indexed directly when the listed boxes cover a compact area, else hashed (cells may then share a
// bucket; each entry keeps its cell). Boxes over too many cells or not finite are kept in a list of their own.
// Building again reuses the storage: the grid allocates only when it holds more than it ever did.
class LayerGrid2D {
public:
    struct Range {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool empty() const { return x1 < x0 || y1 < y0; }
        long long cells() const { return empty() ? 0 : static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    struct Entry {
        Box2D box;
        int proxy;
        int x;
        int y;
        bool multi;  // its box covers more than one cell
    };
    // A box over more cells than this is kept apart.
    static constexpr long long kMaxCells = 256;
    // Cell coordinates are clamped to ±this.
    static constexpr float kLimit = 1 << 28;

    // Rounded to the nearest power of two: scaling by it is exact, so a cell's edges and CellOf agree to the
    // last bit.
    void SetCellSize(float size);
    float cellSize() const { return cellSize_; }
    int CellOf(float v) const {
        // Far-away coordinates share the edge cells rather than overflow; NaN goes to the low edge.
        const float c = v * inverse_;
        if (!(c >= -kLimit)) return static_cast<int>(-kLimit);
        if (c >= kLimit) return static_cast<int>(kLimit);
        const int t = static_cast<int>(c);  // floor without a library call
        return static_cast<float>(t) > c ? t - 1 : t;
    }
    Range RangeOf(const Box2D& b) const {
#if defined(__SSE2__)
        // CellOf of the four edges at once (a NaN takes the low limit in the max, as in CellOf).
        static_assert(sizeof(Box2D) == 4 * sizeof(float));
        const __m128 scaled = _mm_mul_ps(_mm_loadu_ps(&b.min.x), _mm_set1_ps(inverse_));
        const __m128 c = _mm_min_ps(_mm_max_ps(scaled, _mm_set1_ps(-kLimit)), _mm_set1_ps(kLimit));
        const __m128i t = _mm_cvttps_epi32(c);
        // Truncation went up for negatives: the comparison's all-ones lanes are -1.
        const __m128i floor = _mm_add_epi32(t, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(t), c)));
        alignas(16) int v[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(v), floor);
        return {v[0], v[1], v[2], v[3]};
#else
        return {CellOf(b.min.x), CellOf(b.min.y), CellOf(b.max.x), CellOf(b.max.y)};
#endif
    }
    // The part of `r` where cells hold entries (empty when none does).
    Range Clip(const Range& r) const {
        return {r.x0 > bounds_.x0 ? r.x0 : bounds_.x0, r.y0 > bounds_.y0 ? r.y0 : bounds_.y0,
                r.x1 < bounds_.x1 ? r.x1 : bounds_.x1, r.y1 < bounds_.y1 ? r.y1 : bounds_.y1};
    }

    // Lists `proxies` by their boxes (`boxes` is indexed by proxy).
    void Build(std::span<const int> proxies, const Box2D* boxes);
    // Calls f(entry) for every entry listed in cell (x, y), which must lie inside the cells of Clip.
    template <class F>
    void ForEachInCell(int x, int y, F&& f) const {
        const std::uint32_t b = Bucket(x, y);
        const Entry* e = entries_.data() + starts_[b];
        const Entry* end = entries_.data() + starts_[b + 1];
        if (dense_) {
            for (; e != end; ++e) f(*e);
        } else {
            for (; e != end; ++e)
                if (e->x == x && e->y == y) f(*e);
        }
    }
    // What the listed boxes cover together (nothing when none is listed).
    const Box2D& extent() const {
        return extent_;
    }
    // The proxies listed in cells, and those kept apart.
    std::span<const int> listed() const {
        return listed_;
    }
    std::span<const int> oversize() const {
        return oversize_;
    }
    // Whether a box over `cells` cells is cheaper to test against every listed proxy than through the cells.
    bool ScanIsCheaper(long long cells) const {
        return cells > static_cast<long long>(listed_.size());
    }

private:
    std::uint32_t Bucket(int x, int y) const {
        if (dense_)
            return static_cast<std::uint32_t>(y - bounds_.y0) * width_ + static_cast<std::uint32_t>(x - bounds_.x0);
        return (static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u) & mask_;
    }

    float cellSize_ = 1.0f;
    float inverse_ = 1.0f;
    bool dense_ = true;
    std::uint32_t width_ = 0;
    std::uint32_t mask_ = 0;
    Range bounds_;  // the cells any listed box touches
    Box2D extent_{{1, 1}, {-1, -1}};
    std::vector<std::uint32_t> starts_ = {0, 0};  // per bucket, where its entries begin; one past the last
    std::vector<Entry> entries_;
    std::vector<int> listed_;
    std::vector<Range> ranges_;  // parallel to listed_ while building
    std::vector<int> oversize_;
};

}  // namespace engine
