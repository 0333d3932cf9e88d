/*
 * Checks the total-pay event in two layers. The rules are tested as plain calculations on
 * hand-made tiers: thresholds in cents, segment lengths of the progress bar and its fill. The
 * window is tested against an event that the fixture writes into the model and a spent total set
 * by the test before opening. Claims are followed from the button to storage, the saved index list
 * and the later dialog.
 */
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/TotalPayRules.h"
#include "screens/offers/TotalPayTier.h"
#include "screens/offers/UI_OfferGift_TotalPay.h"
#include "screens/offers/tests/ShopFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

class TotalPayTest : public testsupport::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        auto event = std::make_shared<TotalPay>();
        // Event times are in milliseconds while kNow is in seconds. The event began an hour ago
        // and ends in a day, so it is running in each test that doesn't move its end.
        event->set_starttime(static_cast<std::uint64_t>(kNow - 3600) * 1000);
        event->set_endtime(static_cast<std::uint64_t>(kNow + 86400) * 1000);
        for (int i = 0; i < 5; ++i) {
            RewardItems* tier = event->add_totalpayrewards();
            // Tier i gives 1000 × (i + 1) gold and 10 × (i + 1) diamonds, so the amount received
            // tells which tier was claimed.
            tier->set_gold(static_cast<std::uint32_t>(1000 * (i + 1)));
            tier->set_diamond(static_cast<std::uint32_t>(10 * (i + 1)));
        }
        Model().mTotalPayData = event;
        gm->mTotalPayRewardGettedIndexs_.clear();
        // With the gold supply at 99 cents, the thresholds equal the table prices, so 4.99 means
        // 499 cents.
        Model().GetChargeInfoByType(1)->price_cents = 99;
    }
    UI_OfferGift_TotalPay* Open() {
        engine::GameObject* made = OpenWindow(UI_OfferGift_TotalPay::kName, "PopUp");
        RunFrames(2);
        return made ? made->GetComponent<UI_OfferGift_TotalPay>() : nullptr;
    }
    // The reward lines stay blank, because the segment lengths depend only on how many there are.
    static TotalPayTier Tier(std::int64_t cents, int rewards) {
        TotalPayTier t;
        t.thresholdCents = cents;
        t.data.mAwardList_.resize(static_cast<std::size_t>(rewards));
        return t;
    }
    static bool IsOpen(const char* name) { return UI_Manager::GetInstance()->GetWindow<UI_WindowBase>(name, "PopUp"); }
};

TEST_F(TotalPayTest, ThresholdsFollowTheGoldSupplysLocalPriceToTheCent) {
    struct Case {
        float table;
        std::int64_t supply, cents;
    };
    // The table price scales with supply / 99 and is rounded to the nearest cent: 499 × 700 / 99 =
    // 3528.3 gives 3528, and 999 × 700 / 99 = 7063.6 gives 7064.
    const Case cases[] = {
        {4.99f, 99, 499}, {9.99f, 99, 999}, {99.99f, 99, 9999}, {4.99f, 700, 3528}, {9.99f, 700, 7064}};
    for (const Case& c : cases)
        EXPECT_EQ(TotalPayRules::ThresholdCents(c.table, c.supply), c.cents) << c.table << " at " << c.supply;
}

TEST_F(TotalPayTest, SegmentsGrowWithTheRewardLinesOfTheTierBefore) {
    const std::vector<TotalPayTier> tiers = {Tier(100, 4), Tier(200, 3), Tier(300, 0), Tier(400, 7)};
    // The first segment is 70. Four lines in the tier before stretch the second to 233, while
    // three lines and none both give 129. The seven lines of the last tier affect nothing, as no
    // segment follows it.
    const std::vector<float> expected = {70, 233, 129, 129};
    EXPECT_EQ(TotalPayRules::Segments(tiers), expected);
}

TEST_F(TotalPayTest, TheFillCountsAThresholdMetExactlyAndStopsAtTheFirstOneMissed) {
    const std::vector<TotalPayTier> tiers = {Tier(499, 2), Tier(999, 2), Tier(1999, 2)};
    const auto segments = TotalPayRules::Segments(tiers);  // 70, 129, 129: 328 in all
    struct Case {
        std::int64_t sum;
        float fill;
        int next;
    };
    const Case cases[] = {{0, 0.0f, -1},
                          {499, 70.0f / 328, 1},
                          {749, (70.0f + 0.5f * 129) / 328, 1},
                          {1999, 1.0f, -1},
                          {50'000, 1.0f, -1}};
    for (const Case& c : cases) {
        // -2 is a value the cases never expect, so a call that leaves the index unwritten fails.
        int next = -2;
        EXPECT_NEAR(TotalPayRules::Fill(tiers, segments, c.sum, &next), c.fill, 1e-5) << c.sum;
        EXPECT_EQ(next, c.next) << c.sum;
    }
}

TEST_F(TotalPayTest, WithNothingSpentTheDescriptionShowsAndEveryTierIsLocked) {
    gm->mTotalPayValue_ = 0;
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->mRows.size(), 5u);
    EXPECT_TRUE(Shown(w->Text_Desc));
    EXPECT_FALSE(Shown(w->Text_TotalPay_NextNum));
    EXPECT_FLOAT_EQ(w->Slider_TotalPay->value(), 0.0f);
    EXPECT_FALSE(w->mRows[0]->IsReached());
    EXPECT_EQ(w->mRows[0]->mBoxAnimation, "bx1");
    EXPECT_FALSE(w->mRows[0]->Claim());
}

// The rewards are in storage with the claim; the dialog 1.5 s later only shows them; a second claim gives nothing.
TEST_F(TotalPayTest, AClaimStoresAtOnceShowsLaterAndHappensOnce) {
    gm->mTotalPayValue_ = 700;  // tier 0 (4.99) reached, tier 1 (9.99) not
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->Text_TotalPay_NextNum));
    // 700 cents are spent and the next threshold is 999, so 299 cents remain.
    EXPECT_NE(w->Text_TotalPay_NextNum->text().find("2.99"), std::string::npos) << w->Text_TotalPay_NextNum->text();
    auto& row = *w->mRows[0];
    EXPECT_EQ(row.mBoxAnimation, "bx3");
    const int gold = Model().GoldCount();
    // Cleared so that the SaveTotalPayData found below belongs to this claim and not to opening
    // the window.
    calls.clear();
    row.transform()->Find("Btn_Claim")->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(Model().GoldCount(), gold + 1000);
    EXPECT_EQ(gm->mTotalPayRewardGettedIndexs_, std::vector<int>{0});
    EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                           [](const std::string& c) { return c.rfind("SaveTotalPayData", 0) == 0; }),
              calls.end());
    EXPECT_EQ(row.mBoxAnimation, "bx5");
    // The gold is already in storage here while the dialog is still absent, so storing doesn't
    // wait for it.
    EXPECT_FALSE(IsOpen("UI_GotItem"));
    RunFrames(100);  // 1.67 s
    EXPECT_TRUE(IsOpen("UI_GotItem"));
    EXPECT_EQ(Model().GoldCount(), gold + 1000) << "the dialog only shows";
    EXPECT_FALSE(row.Claim());
    EXPECT_EQ(Model().GoldCount(), gold + 1000);
    EXPECT_EQ(gm->mTotalPayRewardGettedIndexs_.size(), 1u);
}

TEST_F(TotalPayTest, TheWindowClosesWhenTheEventEnds) {
    // The end lies 300 ms after the set server time. Only three frames run, so the window has to
    // close with less than a second left.
    Model().mTotalPayData->set_endtime(static_cast<std::uint64_t>(kNow) * 1000 + 300);
    Open();
    RunFrames(1);
    EXPECT_FALSE(IsOpen(UI_OfferGift_TotalPay::kName));
}

}  // namespace
}  // namespace game
