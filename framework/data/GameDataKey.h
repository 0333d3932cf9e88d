#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace game {

// (table, row, column) address of a cell; the key of the container's caches.
struct GameDataKey {
    int group = 0;
    int data = 0;
    int value = 0;

    bool operator==(const GameDataKey&) const = default;
};

struct GameDataKeyHash {
    std::size_t operator()(const GameDataKey& k) const noexcept {
        std::uint64_t h = static_cast<std::uint32_t>(k.group);
        h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(k.data);
        h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(k.value);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

}  // namespace game
