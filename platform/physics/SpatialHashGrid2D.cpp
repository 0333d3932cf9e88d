/*
 * Keeps a list of cell entries per proxy and threads the same entries through hash buckets. Insert
 * takes an entry from the free list or appends one, then links it into its bucket; Remove walks
 * the proxy's chain and hands its entries back. Free entries have proxy -1 and reuse nextOfProxy
 * as the free-list link, so an entry is on one of those two chains at a time.
 */
#include "platform/physics/SpatialHashGrid2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SpatialHashGrid2D::SetCellSize(float size) {
    const float wanted = size > 0 && std::isfinite(size) ? size : 1.0f;
    // The rounding is done on the exponent: 0.3 has log2 of about -1.74, which rounds to -2 and
    // gives 0.25. Entries already listed keep the cell numbers they were given.
    cellSize_ = std::ldexp(1.0f, std::clamp(static_cast<int>(std::lround(std::log2(wanted))), -20, 20));
    inverse_ = 1.0f / cellSize_;
}

void SpatialHashGrid2D::Grow() {
    const std::size_t size = std::max<std::size_t>(64, buckets_.size() * 2);
    // The old links need no undoing, because Link overwrites next, prev and bucket. Sizes run 64,
    // 128, 256, so size - 1 works as the bit mask.
    buckets_.assign(size, -1);
    mask_ = static_cast<std::uint32_t>(size - 1);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].proxy >= 0) Link(static_cast<int>(i));
}

void SpatialHashGrid2D::Link(int e) {
    Entry& en = entries_[static_cast<std::size_t>(e)];
    en.bucket = Bucket(en.layer, en.x, en.y);
    int& head = buckets_[en.bucket];
    en.prev = -1;
    en.next = head;
    if (head >= 0) entries_[static_cast<std::size_t>(head)].prev = e;
    head = e;
}

void SpatialHashGrid2D::Unlink(int e) {
    Entry& en = entries_[static_cast<std::size_t>(e)];
    if (en.prev >= 0)
        entries_[static_cast<std::size_t>(en.prev)].next = en.next;
    else
        buckets_[en.bucket] = en.next;
    if (en.next >= 0) entries_[static_cast<std::size_t>(en.next)].prev = en.prev;
}

void SpatialHashGrid2D::Insert(int proxy, int layer, const Range& r) {
    if (static_cast<std::size_t>(proxy) >= proxyHead_.size())
        proxyHead_.resize(static_cast<std::size_t>(proxy) + 1, -1);
    if (buckets_.empty()) Grow();
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
            int e = freeEntry_;
            if (e >= 0) {
                freeEntry_ = entries_[static_cast<std::size_t>(e)].nextOfProxy;
            } else {
                e = static_cast<int>(entries_.size());
                entries_.emplace_back();
            }
            Entry& en = entries_[static_cast<std::size_t>(e)];
            en.proxy = proxy;
            en.layer = layer;
            en.x = x;
            en.y = y;
            en.nextOfProxy = proxyHead_[static_cast<std::size_t>(proxy)];
            proxyHead_[static_cast<std::size_t>(proxy)] = e;
            ++live_;
            // The fields above must be set first, since Grow recognises live entries by their
            // proxy. With 64 buckets, the 65th live entry triggers it.
            if (static_cast<std::size_t>(live_) > buckets_.size())
                Grow();  // links every live entry, this one included
            else
                Link(e);
        }
}

void SpatialHashGrid2D::Remove(int proxy) {
    if (static_cast<std::size_t>(proxy) >= proxyHead_.size()) return;
    int e = proxyHead_[static_cast<std::size_t>(proxy)];
    while (e >= 0) {
        Entry& en = entries_[static_cast<std::size_t>(e)];
        // Read before nextOfProxy is overwritten with the free-list link.
        const int next = en.nextOfProxy;
        Unlink(e);
        en.proxy = -1;
        en.nextOfProxy = freeEntry_;
        freeEntry_ = e;
        --live_;
        e = next;
    }
    proxyHead_[static_cast<std::size_t>(proxy)] = -1;
}

void SpatialHashGrid2D::Clear() {
    std::fill(buckets_.begin(), buckets_.end(), -1);
    entries_.clear();
    std::fill(proxyHead_.begin(), proxyHead_.end(), -1);
    // The free list held indices into the entries just cleared.
    freeEntry_ = -1;
    live_ = 0;
}

}  // namespace engine
