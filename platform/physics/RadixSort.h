#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Stable sort of `items` by a 64-bit key, least significant byte first, skipping the bytes in which every key
// agrees (ids that fit in fewer bits cost fewer passes). `scratch` is kept for the next call, so a sort of
// a size seen before allocates nothing. Short lists are sorted by insertion.
template <class T, class Key>
void RadixSort(std::vector<T>& items, std::vector<T>& scratch, Key key) {
    const std::size_t n = items.size();
    if (n < 64) {
        for (std::size_t i = 1; i < n; ++i)
            for (std::size_t j = i; j > 0 && key(items[j]) < key(items[j - 1]); --j) std::swap(items[j], items[j - 1]);
        return;
    }
    std::uint64_t differs = 0;
    const std::uint64_t first = key(items[0]);
    for (const T& it : items) differs |= key(it) ^ first;
    scratch.resize(n);
    for (int shift = 0; shift < 64; shift += 8) {
        if (((differs >> shift) & 0xffu) == 0) continue;
        std::array<std::size_t, 256> at{};
        for (const T& it : items) ++at[(key(it) >> shift) & 0xffu];
        std::size_t sum = 0;
        for (std::size_t& c : at) {
            const std::size_t count = c;
            c = sum;
            sum += count;
        }
        for (const T& it : items) scratch[at[(key(it) >> shift) & 0xffu]++] = it;
        items.swap(scratch);
    }
}

}  // namespace engine
