/*
 * Draws the reward for the next box in three steps: Weights builds the table from the boxes
 * already opened, Total sums it, and Pick finds the entry that a roll falls into. Nothing is
 * stored here, so the caller must add the result to the records before the next draw.
 */
#include "screens/chests/LuckyChestDraw.h"

#include "platform/engine/Random.h"

#include <algorithm>
#include <array>
#include <set>

namespace game {

namespace {

// Indexed by the number of boxes already opened: the first box can never hold the grand prize, and
// the ninth must if it is still closed.
constexpr std::array<int, LuckyChestDraw::kRewards> kGrandWeight = {0, 2, 5, 8, 10, 20, 30, 40, 100};

}  // namespace

std::vector<std::pair<int, int>> LuckyChestDraw::Weights(const std::map<int, int>& records) {
    const int n = static_cast<int>(records.size());
    std::vector<std::pair<int, int>> weights;
    if (n >= kRewards) return weights;
    std::set<int> won;
    for (const auto& [box, reward] : records) won.insert(reward);
    int each = 0;
    if (won.count(0)) {
        // Integer division: with 3 boxes opened each of the 6 left weighs 16, 96 in all. The roll
        // therefore uses Total, not 100.
        each = 100 / (kRewards - n);
    } else {
        const int grand = kGrandWeight[static_cast<std::size_t>(n)];
        // After 4 boxes the grand prize weighs 10 and the other four 90 / 4 = 22 each. With one
        // box left no others remain, and the check avoids dividing by zero.
        each = n == kRewards - 1 ? 0 : (100 - grand) / (kRewards - 1 - n);
        weights.emplace_back(0, grand);
    }
    for (int reward = 1; reward < kRewards; ++reward)
        if (!won.count(reward)) weights.emplace_back(reward, each);
    return weights;
}

int LuckyChestDraw::Total(const std::vector<std::pair<int, int>>& weights) {
    int total = 0;
    for (const auto& [reward, weight] : weights) total += weight;
    return total;
}

int LuckyChestDraw::Pick(const std::vector<std::pair<int, int>>& weights, int r) {
    int from = 0;
    for (const auto& [reward, weight] : weights) {
        if (r >= from && r < from + weight) return reward;
        from += weight;
    }
    return 0;
}

int LuckyChestDraw::RandRewardIndex(const std::map<int, int>& records) {
    const auto weights = Weights(records);
    const int total = Total(weights);
    // A full board gives no weights, so the result is 0 without a roll.
    return total > 0 ? Pick(weights, engine::Random::Range(0, total)) : 0;
}

}  // namespace game
