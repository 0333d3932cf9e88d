/*
 * Draws random numbers without repetition and items by weight. The weighted draw lays the weights
 * end to end as running sums and finds the one that a random number falls into. Drawing several
 * items repeats that single draw on a shrinking list, so the remaining weights are summed anew
 * each time.
 */
#include "battle/scenery/WeightRandom.h"

#include "platform/engine/Random.h"
#include "platform/engine/StringFormat.h"

#include <algorithm>

namespace game {

std::string WeightRandom::WeightItem::ToString() const {
    return engine::StringFormat::Format("ID:{0}_Weight:{1}", Id, WeightValue);
}

std::vector<int> WeightRandom::Random(int max, int count) {
    std::vector<int> out;
    const int rounds = std::min(max, count);
    if (rounds <= 0) return out;
    out.reserve(static_cast<std::size_t>(rounds));
    for (int i = 0; i < rounds; ++i) {
        int v = 0;
        // Draws again until the number is new. This ends because `rounds` is at most `max`, so a
        // free number is left in every round: max 3 and count 7 give three rounds and the numbers
        // 0, 1 and 2 in some order.
        do {
            v = engine::Random::Range(0, max);
        } while (std::find(out.begin(), out.end(), v) != out.end());
        out.push_back(v);
    }
    return out;
}

WeightRandom::WeightItem WeightRandom::Random(const std::vector<WeightItem>& items) {
    if (items.empty()) return {};
    std::vector<std::int64_t> sums(items.size());
    std::int64_t total = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        total += items[i].WeightValue;
        sums[i] = total;
    }
    const std::int64_t a = total > 0 ? engine::Random::Range(0, static_cast<int>(total)) : 0;
    // Finds the first sum not below the draw. Weights 1, 0, 2 give the sums 1, 1, 3: draws 0 and 1
    // stop at item 0 and draw 2 at item 2. Item 1 repeats the sum before it, so the search never
    // stops there.
    const auto it = std::lower_bound(sums.begin(), sums.end(), a);
    return items[it == sums.end() ? items.size() - 1 : static_cast<std::size_t>(it - sums.begin())];
}

std::vector<WeightRandom::WeightItem> WeightRandom::Random(std::vector<WeightItem>& items, int itrCount) {
    std::vector<WeightItem> out;
    for (int i = 0; i < itrCount && !items.empty(); ++i) {
        const WeightItem pick = Random(items);
        out.push_back(pick);
        // The pick is a copy of a listed item, so the search finds it. Among equal items the first
        // one goes, which makes no difference to the result.
        items.erase(std::find(items.begin(), items.end(), pick));
    }
    return out;
}

}  // namespace game
