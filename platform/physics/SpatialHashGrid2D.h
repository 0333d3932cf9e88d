#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The broadphase: square cells hashed into buckets, each proxy listed in every cell its box touches, under
// its layer. Updates touch only proxies that change cells, so small movers mostly cost nothing here; the
// storage is reused and grows only when more entries are live than ever before.
class SpatialHashGrid2D {
public:
    struct Range {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool operator==(const Range&) const = default;
        long long cells() const { return static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1); }
    };

    // Rounded to the nearest power of two: scaling by it is exact, so a cell's edges and CellOf agree to the
    // last bit.
    void SetCellSize(float size);
    float cellSize() const { return cellSize_; }
    int CellOf(float v) const {
        // Far-away coordinates share the edge cells rather than overflow; NaN goes to the low edge.
        constexpr float kLimit = 1 << 28;
        const float c = v * inverse_;
        if (!(c >= -kLimit)) return static_cast<int>(-kLimit);
        if (c >= kLimit) return static_cast<int>(kLimit);
        const int t = static_cast<int>(c);  // floor without a library call
        return static_cast<float>(t) > c ? t - 1 : t;
    }
    Range RangeOf(float minX, float minY, float maxX, float maxY) const {
        return {CellOf(minX), CellOf(minY), CellOf(maxX), CellOf(maxY)};
    }

    // The proxy must not be listed yet.
    void Insert(int proxy, int layer, const Range& r);
    void Remove(int proxy);
    bool IsListed(int proxy) const {
        return static_cast<std::size_t>(proxy) < proxyHead_.size() && proxyHead_[static_cast<std::size_t>(proxy)] >= 0;
    }
    void Clear();

    // Calls f(proxy) for every proxy of `layer` listed in cell (x, y).
    template <class F>
    void ForEachInCell(int layer, int x, int y, F&& f) const {
        if (buckets_.empty()) return;
        for (int e = buckets_[Bucket(layer, x, y)]; e >= 0; e = entries_[static_cast<std::size_t>(e)].next) {
            const Entry& en = entries_[static_cast<std::size_t>(e)];
            if (en.x == x && en.y == y && en.layer == layer) f(en.proxy);
        }
    }

private:
    struct Entry {
        int proxy = -1;
        int layer = 0;
        int x = 0;
        int y = 0;
        int next = -1;  // in the bucket
        int prev = -1;
        int nextOfProxy = -1;
        std::uint32_t bucket = 0;
    };

    std::uint32_t Bucket(int layer, int x, int y) const {
        const std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                                static_cast<std::uint32_t>(layer) * 83492791u;
        return h & mask_;
    }
    void Link(int e);
    void Unlink(int e);
    void Grow();

    float cellSize_ = 1.0f;
    float inverse_ = 1.0f;
    std::vector<int> buckets_;
    std::vector<Entry> entries_;
    std::vector<int> proxyHead_;
    int freeEntry_ = -1;
    int live_ = 0;
    std::uint32_t mask_ = 0;
};

}  // namespace engine
