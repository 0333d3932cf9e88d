#include "screens/chests/LuckyChestDraw.h"

#include <gtest/gtest.h>

#include <map>

namespace game {
namespace {

// A board with n boxes open: the grand prize among them when `grand`, then rewards 1, 2, ... in order.
std::map<int, int> Board(int n, bool grand) {
    std::map<int, int> records;
    for (int box = 0; box < n; ++box) records[box] = grand ? box : box + 1;
    return records;
}

// Every r in [0, total) lands on a reward not yet won, each as often as its weight, the grand prize `grandHits`.
void ExpectDraws(const std::map<int, int>& records, int total, int grandHits) {
    const auto weights = LuckyChestDraw::Weights(records);
    ASSERT_EQ(LuckyChestDraw::Total(weights), total) << records.size();
    std::map<int, int> hits;
    for (int r = 0; r < total; ++r) ++hits[LuckyChestDraw::Pick(weights, r)];
    EXPECT_EQ(hits[0], grandHits) << records.size();
    for (const auto& [box, reward] : records) {
        if (reward != 0) {
            EXPECT_EQ(hits.count(reward), 0u) << "reward " << reward << " drawn twice";
        }
    }
    for (const auto& [reward, weight] : weights) EXPECT_EQ(hits[reward], weight) << reward;
}

TEST(LuckyChestDrawTest, TheGrandPrizeGrowsLikelierWithEveryBoxUntilItIsWon) {
    const int totals[] = {96, 100, 95, 98, 98, 98, 100, 100, 100};
    const int grand[] = {0, 2, 5, 8, 10, 20, 30, 40, 100};
    for (int n = 0; n <= 8; ++n) ExpectDraws(Board(n, false), totals[n], grand[n]);
}

TEST(LuckyChestDrawTest, OnceWonTheRestAreEquallyLikely) {
    const int totals[] = {96, 98, 96, 100, 100, 99, 100, 100};
    for (int n = 1; n <= 8; ++n) ExpectDraws(Board(n, true), totals[n - 1], 0);
}

TEST(LuckyChestDrawTest, AFullBoardDrawsTheGrandPrizeIndex) {
    EXPECT_TRUE(LuckyChestDraw::Weights(Board(9, true)).empty());
    EXPECT_EQ(LuckyChestDraw::RandRewardIndex(Board(9, true)), 0);
}

}  // namespace
}  // namespace game
