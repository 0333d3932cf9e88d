/*
 * Checks the ladder reward window: which row it aims at, what claiming pays, and what is shown
 * when no tier is reached. The fixture marks each tier as unclaimed, and Open() sets the player's
 * points before it creates the window. Claim marks live in the shared model, so they outlast a
 * closed window. Rows run from the highest tier down, so the tier with key k stands at row Tiers()
 * - 1 - k.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/records/PvpRankScoreData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/social/UI_PvpReward.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"
#include "ui/links/ModelRecords.h"
#include "ui/widgets/PvpRankRewardCell.h"
#include "ui/widgets/UI_GotItem.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class PvpRewardTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The packaged ladder: 0, 300, 600, 900 … points; each tier gives gold and diamonds.
        ASSERT_GE(Model().mPvpRankScoreDataList_.size(), 4u);
        // Tests compare exact payouts, so no tier may start out claimed. The size check above
        // guarantees that the keys 0 to 3 used below exist.
        for (auto& [k, tier] : Model().mPvpRankScoreDataList_) tier.mGotTag_ = false;
    }
    UI_PvpReward* Open(int points) {
        // The points must be in place before the window is created, because its rows and its aim
        // are worked out from them.
        gm->mPvpRankScore_ = points;
        auto* w = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_PvpReward>(
            "UI_PvpReward", "PopUp", UI_Manager::UIAddType::eSuperposition);
        RunFrames(3);
        return w;
    }
    int Tiers() const { return static_cast<int>(Model().mPvpRankScoreDataList_.size()); }
    // at() throws for a key that does not exist, where operator[] would quietly add an empty tier
    // to the ladder.
    bool Got(int key) { return Model().mPvpRankScoreDataList_.at(key).mGotTag_; }
};

TEST_F(PvpRewardTest, RowsRunHighestFirstAndAimAtTheLowestReachedTierLeftToClaim) {
    UI_PvpReward* w = Open(650);
    ASSERT_NE(w, nullptr);
    const int n = Tiers();
    ASSERT_EQ(static_cast<int>(w->mAchievementDataList.size()), n);
    EXPECT_EQ(w->mAchievementDataList.front()->GetNeedScore(), Model().mPvpRankScoreDataList_.at(n - 1).mNeedScore_);
    EXPECT_EQ(w->Text_PointNum->text(), "650");
    // Tier 2 (600) is the highest reached; tier 0 the lowest unclaimed.
    EXPECT_EQ(w->mAchievedIndex, n - 3);
    // Tier 0 is the lowest one still unclaimed, and it stands on the last row.
    EXPECT_EQ(w->mAutoScrollIndex, n - 1);
    // 650 points are 50 past the 600 tier, and the next tier lies 300 further on, so the marker
    // stands 50/300 of the way between them.
    EXPECT_FLOAT_EQ(w->mLittleRatio, 50.0f / 300.0f);
    EXPECT_TRUE(w->updateTag);
}

TEST_F(PvpRewardTest, ClaimAllMergesLikeItemsPaysOnceAndTakesATierAtExactlyItsNeed) {
    UI_PvpReward* w = Open(600);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Btn_ClaimAll->gameObject()->activeSelf());
    const int gold = Model().GoldCount();
    const int diamonds = Model().DiamondCount();
    w->GetAllRewards();
    // The second call comes before any frame has run, so the claim marks must already be set by
    // the first call for the sums below to hold.
    w->GetAllRewards();
    RunFrames(1);
    EXPECT_TRUE(Got(0) && Got(1) && Got(2)) << "600 points reach the 600 tier";
    EXPECT_FALSE(Got(3));
    // Tiers 0, 1 and 2 pay 4500 gold and 45 diamonds together.
    EXPECT_EQ(Model().GoldCount(), gold + 1000 + 1500 + 2000);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 10 + 15 + 20);
    auto* got = UI_Manager::GetInstance()->GetWindow<UI_GotItem>("UI_GotItem");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->mAllDataList.size(), 2u) << "one gold and one diamond entry for three tiers";
    EXPECT_FALSE(w->Btn_ClaimAll->gameObject()->activeSelf());
    // With every reached tier claimed, the list aims at the highest reached one.
    UI_Manager::GetInstance()->RemoveWindowByName("UI_GotItem", true, 0);
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_PvpReward", true);
    RunFrames(1);
    // The claims are still marked in the model, so the new window has nothing left to claim and
    // aims at tier 2, the highest one that 600 points reach.
    UI_PvpReward* again = Open(600);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->mAutoScrollIndex, Tiers() - 3);
    EXPECT_FALSE(again->Btn_ClaimAll->gameObject()->activeSelf());
}

TEST_F(PvpRewardTest, ARowsClaimUnderADoubleTapPaysOnceAndHidesClaimAllWhenNothingIsLeft) {
    UI_PvpReward* w = Open(0);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Btn_ClaimAll->gameObject()->activeSelf());
    auto* cell = w->Achievement_RewardList->GetCellViewAtDataIndex(Tiers() - 1);
    ASSERT_NE(cell, nullptr) << "the list is aimed at the lowest tier";
    // The list hands out its general cell type. The cast gives null for any other kind of cell,
    // which the next check catches.
    auto* row = dynamic_cast<PvpRankRewardCell*>(cell);
    ASSERT_NE(row, nullptr);
    const int gold = Model().GoldCount();
    row->Btn_Claim->onClick().Invoke();
    // The second tap arrives without a frame in between. The row has to refuse it from the claim
    // mark and cannot count on the button being hidden yet.
    row->Btn_Claim->onClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(Model().GoldCount(), gold + 1000);
    EXPECT_TRUE(Got(0));
    // At 0 points only tier 0 is reached, so its claim leaves nothing for the claim-all button.
    EXPECT_FALSE(w->Btn_ClaimAll->gameObject()->activeSelf());
}

// The rows read the ladder points from the game's controller: at 500 points the 300 tier's own claim takes it,
// and the 600 tier stays out of reach.
TEST_F(PvpRewardTest, ALadderRowAt500PointsClaimsItsTier) {
    UI_PvpReward* w = Open(500);
    ASSERT_NE(w, nullptr);
    // Tier 1 stands one row above the last. Its need is checked before the claim, so a changed
    // ladder or row order fails there and not at the payout.
    auto* row = dynamic_cast<PvpRankRewardCell*>(w->Achievement_RewardList->GetCellViewAtDataIndex(Tiers() - 2));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->mData->GetNeedScore(), 300);
    EXPECT_EQ(row->mCurScore, 500);
    ASSERT_TRUE(row->Btn_Claim->gameObject()->activeSelf()) << "300 points are reached at 500";
    const int gold = Model().GoldCount();
    row->Btn_Claim->onClick().Invoke();
    RunFrames(1);
    EXPECT_TRUE(Got(1));
    EXPECT_FALSE(Got(2));
    EXPECT_EQ(Model().GoldCount(), gold + 1500);
    // The row above belongs to the 600 tier, which 500 points do not reach, so it must offer no
    // claim button.
    auto* higher = dynamic_cast<PvpRankRewardCell*>(w->Achievement_RewardList->GetCellViewAtDataIndex(Tiers() - 3));
    ASSERT_NE(higher, nullptr);
    EXPECT_FALSE(higher->Btn_Claim->gameObject()->activeSelf());
}

TEST_F(PvpRewardTest, WithNoTierReachedTheSliderIsEmptyAndTheMarkerAtTheBottom) {
    // The first tier normally needs 0 points and is therefore always reached. Raising its need to
    // 10 is what creates a player below the whole ladder.
    Model().mPvpRankScoreDataList_.at(0).mNeedScore_ = 10;
    UI_PvpReward* w = Open(0);
    ASSERT_NE(w, nullptr);
    // One past the last row stands for no tier reached.
    EXPECT_EQ(w->mAchievedIndex, Tiers());
    EXPECT_FALSE(w->Btn_ClaimAll->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(w->Slider_Achievement->value(), 0.0f);
    EXPECT_FLOAT_EQ(w->Icon_Rank_Point->transform()->position().y, w->PosY_Bottom_Point);
    const int gold = Model().GoldCount();
    // Claiming with nothing to claim must pay nothing and must not open an empty reward window.
    w->GetAllRewards();
    RunFrames(1);
    EXPECT_EQ(Model().GoldCount(), gold);
    EXPECT_EQ(UI_Manager::GetInstance()->GetWindow<engine::GameObject>("UI_GotItem"), nullptr);
}

}  // namespace
}  // namespace game
