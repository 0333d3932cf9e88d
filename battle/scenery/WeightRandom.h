#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Random choices of the enemy generation.
class WeightRandom {
public:
    struct WeightItem {
        std::int32_t Id = 0;
        std::int32_t WeightValue = 0;

        // "ID:{0}_Weight:{1}".
        std::string ToString() const;
        bool operator==(const WeightItem&) const = default;
    };

    // min(max, count) distinct whole numbers from 0 to max - 1, in the order drawn; none for max 0.
    static std::vector<int> Random(int max, int count);
    // One item by weight: item 0 wins for the draws 0 to its weight, item i > 0 for the next `weight` draws
    // after the running sum before it (the last one has one draw fewer). Needs a non-empty list.
    static WeightItem Random(const std::vector<WeightItem>& items);
    // `itrCount` draws by weight without repetition; each chosen item leaves `items`. Needs as many items.
    static std::vector<WeightItem> Random(std::vector<WeightItem>& items, int itrCount);
};

}  // namespace game
