#pragma once

#include <map>
#include <utility>
#include <vector>

namespace game {

// The lucky chest's draw of the next box's reward from the board's records (box -> reward): the grand prize
// (reward 0) grows likelier with every box opened until it is won, then the rest are equally likely.
class LuckyChestDraw {
public:
    static constexpr int kRewards = 9;

    // (reward, weight) in draw order: the grand prize first while not won, then the rewards 1..8 not yet won.
    static std::vector<std::pair<int, int>> Weights(const std::map<int, int>& records);
    static int Total(const std::vector<std::pair<int, int>>& weights);
    // The reward whose cumulative range holds r in [0, total); 0 when none does.
    static int Pick(const std::vector<std::pair<int, int>>& weights, int r);
    // `RandRewardIndex`: a uniform draw over the weights.
    static int RandRewardIndex(const std::map<int, int>& records);
};

}  // namespace game
