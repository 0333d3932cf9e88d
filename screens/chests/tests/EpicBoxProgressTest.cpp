/*
 * Checks the arithmetic of the epic box without a page: how opens, finished cycles and claimed
 * indexes become a slider value, icon animations and goal labels, and how Claim changes those
 * numbers in gm.
 */
#include "screens/chests/EpicBoxProgress.h"
#include "tests/support/ScreensTest.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

const std::vector<int> kGoals = {10, 20, 30, 40};

TEST(EpicBoxProgressTest, TheSliderAndTheBoxesFollowTheOpensOfTheCycle) {
    const EpicBoxProgress at25(kGoals, 25, 0, {});
    // Two of the four goals are passed, so the bar is at three quarters times 25/30, which is
    // 0.625.
    EXPECT_FLOAT_EQ(at25.Slider(), 0.625f);
    const char* expected[] = {"bx3", "bx3", "bx1", "bx1"};
    for (int m = 0; m < 4; ++m) EXPECT_STREQ(at25.Animation(m), expected[m]) << m;

    // A whole cycle claimed at 40 opens: the next one starts from nothing, shown at 0.05, goals 50 to 80.
    const EpicBoxProgress next(kGoals, 40, 1, {});
    EXPECT_EQ(next.Progress(), 0);
    EXPECT_FLOAT_EQ(next.Slider(), 0.05f);
    for (int m = 0; m < 4; ++m) EXPECT_EQ("x" + std::to_string(next.GoalLabel(m)), "x" + std::to_string(50 + 10 * m));
    EXPECT_FLOAT_EQ(EpicBoxProgress(kGoals, 0, 0, {}).Slider(), 0.0f);
    // Opens beyond the last goal of 40 leave the bar full at 1, never above it.
    EXPECT_FLOAT_EQ(EpicBoxProgress(kGoals, 55, 0, {}).Slider(), 1.0f);
    // Milestone 1 is reached at 20, but being claimed takes precedence, so it shows bx5 instead of
    // bx3.
    EXPECT_STREQ(EpicBoxProgress(kGoals, 25, 0, {1}).Animation(1), "bx5");
}

class EpicBoxClaimTest : public testsupport::ScreensTest {};

TEST_F(EpicBoxClaimTest, AMilestoneIsClaimedOnceAndTheLastStartsTheNextCycle) {
    gm->mLuckyEpicBoxOpenCount_ = 40;
    gm->mLuckyEpicBoxGetAllTimes_ = 0;
    gm->mLuckyEpicBoxRewardGettedIndexs_.clear();
    EXPECT_TRUE(EpicBoxProgress::Claim(*gm, kGoals, 1));
    EXPECT_FALSE(EpicBoxProgress::Claim(*gm, kGoals, 1)) << "a second confirm claims nothing";
    EXPECT_EQ(gm->mLuckyEpicBoxRewardGettedIndexs_, std::vector<int>{1});
    // The remaining three are claimed in turn. The fourth claim completes the set, which raises
    // the cycle count to 1 and empties the list of indexes, so the 40 opens are used up.
    for (int m : {0, 2, 3}) EXPECT_TRUE(EpicBoxProgress::Claim(*gm, kGoals, m));
    EXPECT_EQ(gm->mLuckyEpicBoxGetAllTimes_, 1);
    EXPECT_TRUE(gm->mLuckyEpicBoxRewardGettedIndexs_.empty());
    // The new cycle has no opens yet: nothing is reached.
    EXPECT_FALSE(EpicBoxProgress::Claim(*gm, kGoals, 0));
    // Index 7 lies past the four goals and is refused.
    EXPECT_FALSE(EpicBoxProgress::Claim(*gm, kGoals, 7));
}

}  // namespace
}  // namespace game
