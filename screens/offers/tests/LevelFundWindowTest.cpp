/*
 * Checks where the level fund's list opens, when the day's mark is announced and how a purchase
 * changes the open window. A test first writes its starting state into the shared flags and the
 * model's ladder, then opens the window through the fixture and runs a few frames before it looks
 * at the list or the buttons. The state has to be in place before opening, because the row to jump
 * to is read straight afterwards. Payment results are handed in by the test itself after the buy
 * click.
 */
#include "model/records/LevelFund.h"
#include "platform/ui/RecyclingScroller.h"
#include "screens/offers/UI_OfferGift_LevelUp.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"
#include "ui/widgets/LevelFundCell.h"
#include "ui/widgets/LevelFundScrollController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

constexpr int kSuccess = 1;

class LevelFundWindowTest : public testsupport::ShopFixture {
protected:
    UI_OfferGift_LevelUp* OpenFund() { return Open<UI_OfferGift_LevelUp>(UI_OfferGift_LevelUp::kName); }
    // Returns a reference to the model's own list, so edits made through it are what the window
    // reads.
    std::vector<LevelFund>& Ladder() { return Model().GetLevelFundList(); }
    // The two frames let the removal finish before a test opens the window again.
    void CloseFund() {
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", UI_OfferGift_LevelUp::kName, true);
        RunFrames(2);
    }
    // Matches on the index of the data a cell shows, since cells in a recycling list do not stay
    // tied to one row. Inactive cells and cells without data are passed over; the result is null
    // when no active cell shows rung i.
    LevelFundCell* Cell(int i) {
        for (auto* cell : engine::Object::FindObjectsOfType<LevelFundCell>())
            if (cell->gameObject()->activeInHierarchy() && cell->mData && cell->mData->GetIndex() == i) return cell;
        return nullptr;
    }
};

// The list opens at the first reached, unclaimed rung of a bought fund, as its third row.
TEST_F(LevelFundWindowTest, TheListJumpsToTheFirstClaimableRungOfABoughtFund) {
    // The case table below reads rungs 2 and 5, so a shorter ladder would be indexed past its end.
    ASSERT_GE(Ladder().size(), 6u);
    // Rungs out of reach, so that the list is longer than its viewport and can scroll.
    for (int i = 0; i < 10; ++i) Ladder().push_back(LevelFund{static_cast<int>(Ladder().size()), 999, 1, false});
    struct Case {
        const char* what;
        bool bought;
        int rank;     // the player's rank level
        int claimed;  // rungs 0 .. claimed-1 claimed
        int jump;
    };
    // The rank needed for a rung is its level minus one: a rung with level 10 counts as reached at
    // rank 9. With no claimable rung the jump falls back to 0.
    const Case cases[] = {
        {"not bought", false, 99, 0, 0},
        {"rung 0 claimable", true, 99, 0, 0},
        {"rung 1 claimable", true, 99, 1, 1},
        {"rung 5 claimable", true, Ladder()[5].mLevel_ - 1, 5, 5},
        {"every reached rung claimed, the next not reached", true, Ladder()[2].mLevel_ - 1, 3, 0},
    };
    for (const Case& c : cases) {
        gm->mBuyLevelFundTag_ = c.bought;
        Model().mRankLevel_ = c.rank;
        for (std::size_t i = 0; i < Ladder().size(); ++i) Ladder()[i].mGotTag_ = static_cast<int>(i) < c.claimed;
        UI_OfferGift_LevelUp* fund = OpenFund();
        ASSERT_NE(fund, nullptr) << c.what;
        EXPECT_EQ(fund->jumpIndex, c.jump) << c.what;
        RunFrames(2);
        ASSERT_TRUE(fund->LevelUp_List) << c.what;
        // A jump to rung 5 scrolls to the position of rung 3, which leaves rungs 3 and 4 above it.
        // Rungs 0 and 1 have no two rows above them, so the list stays at the top.
        const float expected = c.jump > 1 ? fund->LevelUp_List->GetScrollPositionForDataIndex(c.jump - 2) : 0.0f;
        EXPECT_FLOAT_EQ(fund->LevelUp_List->ScrollPosition(), expected) << c.what;
        CloseFund();
    }
}

// The day's mark is set and announced on the first opening only.
TEST_F(LevelFundWindowTest, TheDailyMarkIsSetOnTheFirstOpeningOfTheDay) {
    gm->mLevelFundDailyMarkTag_ = false;
    // Listening has to start before the window opens, as the announcement comes with the opening.
    Listen(RefreshGroups::kRefreshLevelFundMark);
    ASSERT_NE(OpenFund(), nullptr);
    EXPECT_TRUE(gm->mLevelFundDailyMarkTag_);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "RefreshLevelFundMark:"), 1);
    CloseFund();
    ASSERT_NE(OpenFund(), nullptr);
    // The list of heard events still holds the first announcement, so a count of 1 means that
    // reopening added none.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "RefreshLevelFundMark:"), 1);
}

// A purchase while the window is open hides the buy button and opens the reached rungs' claims at once.
TEST_F(LevelFundWindowTest, BuyingWhileOpenMakesTheReachedRungsClaimable) {
    gm->mBuyLevelFundTag_ = false;
    Model().mRankLevel_ = Ladder()[1].mLevel_ - 1;
    for (auto& rung : Ladder()) rung.mGotTag_ = false;
    UI_OfferGift_LevelUp* fund = OpenFund();
    ASSERT_NE(fund, nullptr);
    RunFrames(1);
    ASSERT_TRUE(Shown(fund->Btn_Buy));
    const auto product = Model().GetChargeInfoByType(UI_OfferGift_LevelUp::kChargeType);
    ASSERT_NE(product, nullptr);
    EXPECT_NE(fund->Text_Title1->text().find(product->price_real), std::string::npos);
    LevelFundCell* cell = Cell(0);
    ASSERT_NE(cell, nullptr);
    const int diamonds = Model().DiamondCount();
    Click(cell->BtnClaim);  // not bought: a tip, nothing granted
    EXPECT_FALSE(Ladder()[0].mGotTag_);

    Click(fund->Btn_Buy);
    EXPECT_EQ(Pays(), 1u);
    gm->OnlineLink().OnPaymentResultWithPayload(kSuccess, product->payID, "");
    gm->OnlineLink().OnPaymentResult(kSuccess, product->payID);
    RunFrames(1);
    EXPECT_TRUE(gm->mBuyLevelFundTag_);
    EXPECT_FALSE(Shown(fund->Btn_Buy));
    // Read again after the purchase, so that diamonds the purchase itself may bring are not
    // counted as part of the claim.
    const int afterPurchase = Model().DiamondCount();
    const auto marks = [this] { return std::count(calls.begin(), calls.end(), "SaveLevelFundData(true,false)"); };
    // The purchase may already have recorded the same call, so the claim is measured as a
    // difference of one.
    const auto marked = marks();
    Click(cell->BtnClaim);
    EXPECT_TRUE(Ladder()[0].mGotTag_);
    EXPECT_EQ(marks(), marked + 1) << "the claim marks the level-fund section";
    EXPECT_EQ(Model().DiamondCount(), afterPurchase + Ladder()[0].mGenCount_);
    EXPECT_GE(afterPurchase, diamonds);
}

}  // namespace
}  // namespace game
