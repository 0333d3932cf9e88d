/*
 * Covers the gift whose contents the player puts together: three rows, a picker window for their
 * slots, and a store of picks in gm->mCustomGiftData_. Keys 0 and 1 of that store belong to the
 * first row and keys 2 and 3 to the second. A pick is first held by its row in mSelectNewData_,
 * goes into the store once both slots are filled, and is checked against the candidates again when
 * the row is bought. The tests enter this path at different points, either through the picker or
 * by writing the store before the window opens.
 */
#include "model/items/PlayerPlaneData.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "persistence/PlayerSnapshot.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/CustomGiftPicks.h"
#include "screens/offers/CustomGiftSAComponent.h"
#include "screens/offers/UI_OfferGift_Custom.h"
#include "screens/offers/UI_OfferGift_Custom_Selected.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

// Builds a pick from its three parts: reward table, row in that table and count. All three matter
// when picks are compared.
NewComerSign Sign(int table, int row, int count) {
    NewComerSign s;
    s.mRewardTypeIndex_ = table;
    s.mRewardDataIndex_ = row;
    s.mRewardCount_ = count;
    return s;
}

class CustomGiftTest : public testsupport::ShopFixture {
protected:
    // The gift runs from an hour ago until two days ahead, in milliseconds, so the window stays
    // open unless a test moves the end. The store is emptied so that no pick is left from
    // elsewhere.
    void SetUp() override {
        ShopFixture::SetUp();
        auto gift = std::make_shared<CustomGift>();
        gift->set_starttime(static_cast<std::uint64_t>(kNow - 3600) * 1000);
        gift->set_endtime(static_cast<std::uint64_t>(kNow + 2 * 86400) * 1000);
        Model().mCustomGift_ = gift;
        gm->mCustomGiftData_.clear();
    }
    UI_OfferGift_Custom* Open() {
        engine::GameObject* made = OpenWindow(UI_OfferGift_Custom::kName, "PopUp");
        RunFrames(2);  // the window's build, then its rows' start
        return made ? made->GetComponent<UI_OfferGift_Custom>() : nullptr;
    }
    static bool IsOpen(const char* name) { return UI_Manager::GetInstance()->GetWindow<UI_WindowBase>(name, "PopUp"); }
    static UI_OfferGift_Custom_Selected* Picker() {
        return UI_Manager::GetInstance()->GetWindow<UI_OfferGift_Custom_Selected>(UI_OfferGift_Custom_Selected::kName,
                                                                                  "PopUp");
    }
    // The buy button and its disabled twin have to agree; a state in which both or neither are
    // shown counts as not buyable.
    static bool BuyShown(CustomGiftSAComponent& row) {
        return row.transform()->Find("Btn_Buy")->gameObject()->activeSelf() &&
               !row.transform()->Find("Btn_Buy_Dis")->gameObject()->activeSelf();
    }
    // Opens the picker on `slot` of `row` and picks candidate `cell` there.
    UI_OfferGift_Custom_Selected* Pick(CustomGiftSAComponent& row, int slot, std::size_t cell) {
        // The row opens the picker itself, so the picker knows its slot. The result is null if no
        // picker came up or if it has no such cell, which the tests assert on. The choice is not
        // confirmed here; that is left to the caller.
        row.OpenPicker(slot);
        RunFrames(1);
        auto* picker = Picker();
        if (!picker || cell >= picker->mAllMaskSelect_.size()) return nullptr;
        picker->RefreshMaskUIAndSelectUI(picker->mAllMaskSelect_[cell].get());
        return picker;
    }
    static bool Has(const std::map<int, NewComerSign>& m, int key) { return m.count(key) != 0; }
};

TEST_F(CustomGiftTest, TheTimeTextShowsTheTwoLargestUnits) {
    // Units of zero are left out and at most two are shown: 2d 3h 5s loses its seconds, and 3600
    // gives "1h" and not "1h 0m". Only when no time is left does a zero appear, as "0s".
    const std::pair<std::int64_t, const char*> cases[] = {{2 * 86400 + 3 * 3600 + 5, "2d 3h"},
                                                          {86400, "1d"},
                                                          {3600, "1h"},
                                                          {3660, "1h 1m"},
                                                          {61, "1m 1s"},
                                                          {120, "2m"},
                                                          {59, "59s"},
                                                          {0, "0s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UI_OfferGift_Custom::TimeText(seconds), text) << seconds;
}

// A gold candidate's count is fixed at build; a stored gold pick of another day matches no cell.
TEST_F(CustomGiftTest, AGoldCandidateIsFixedAtBuildAndAnOldGoldPickMatchesNoCell) {
    const CustomGiftGroups groups = CustomGiftPicks::ReadRow(0);
    ASSERT_EQ(groups.count(1), 1u);
    const NewComerSign gold = groups.at(1).front();
    EXPECT_EQ(gold.mRewardTypeIndex_, 11);
    EXPECT_EQ(gold.mRewardDataIndex_, 4);
    // The amount depends on the player's state, so the expected value comes from the same
    // calculation and not from a fixed number.
    EXPECT_EQ(gold.mRewardCount_, PlayerSnapshot::CaculateGoldCount(*gm, 2000, 8));
    EXPECT_EQ(groups.at(0).front().mRewardCount_, 300);

    // Table and row match the gold candidate and the count is one lower, which is enough for the
    // pick to match no cell.
    gm->mCustomGiftData_[0] = Sign(11, 4, gold.mRewardCount_ - 1);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->mList.size(), 3u);
    window->mList[0]->OpenPicker(0);
    RunFrames(1);
    auto* picker = Picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(std::none_of(picker->mAllMaskSelect_.begin(), picker->mAllMaskSelect_.end(),
                             [](const auto& c) { return c->MaskShown(); }));
    EXPECT_FALSE(Shown(picker->Text_Title));
    EXPECT_EQ(picker->Text_Desc->text(), Model().GetShowText(74));
}

TEST_F(CustomGiftTest, OnePickStoresNothingAndTwoAreStoredAndPaidOnce) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    CustomGiftSAComponent& row = *window->mList[0];
    EXPECT_FALSE(BuyShown(row));
    auto* picker = Pick(row, 0, 1);  // the weapon material
    ASSERT_NE(picker, nullptr);
    // With the other slot still empty the picker offers the next step; once the second pick
    // completes the pair, it offers to confirm.
    EXPECT_TRUE(Shown(picker->Btn_Next));
    picker->Confirm();
    RunFrames(1);
    // A single pick lives in the row alone. The store stays empty, and Buy() starts no payment.
    EXPECT_EQ(row.mSelectNewData_.size(), 1u);
    EXPECT_TRUE(gm->mCustomGiftData_.empty());
    row.Buy();
    EXPECT_EQ(Pays(), 0u);

    picker = Pick(row, 1, 1);  // the gold keys (the plane of row 1 stays a candidate while not owned)
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(Shown(picker->Btn_Confirm));
    picker->Confirm();
    RunFrames(1);
    EXPECT_TRUE(BuyShown(row));
    // The second confirmation stores both picks together, under keys 0 and 1.
    ASSERT_TRUE(Has(gm->mCustomGiftData_, 0) && Has(gm->mCustomGiftData_, 1));
    EXPECT_TRUE(CustomGiftPicks::Same(gm->mCustomGiftData_[0], Sign(11, 0, 30)));

    row.transform()->Find("Btn_Buy")->GetComponent<engine::Button>()->onClick().Invoke();
    int payId = 0;
    ASSERT_EQ(Pays(), 1u);
    const PaymentItems payload = LastPayload(&payId);
    EXPECT_EQ(payId, Model().GetPayIdFromChargeInfoByType(30));
    // The 300 diamonds are no pick: they equal the count in group 0 of this row, which the buyer
    // gets in any case.
    EXPECT_EQ(payload.diamond(), 300u);
    EXPECT_EQ(payload.getplaneindex(), "");
    ASSERT_EQ(payload.goods_size(), 2);
    // The first good is the pick from slot 0: table 11, row 0 and count 30 become item 110000 with
    // count 30.
    EXPECT_EQ(payload.goods(0).itemid(), 110000u);
    EXPECT_EQ(payload.goods(0).count(), 30u);

    // The grant side removes the row's picks; the window reloads the row.
    gm->mCustomGiftData_.erase(0);
    gm->mCustomGiftData_.erase(1);
    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(payId));
    RunFrames(1);
    EXPECT_TRUE(row.mSelectNewData_.empty());
    EXPECT_FALSE(BuyShown(row));
}

TEST_F(CustomGiftTest, OwnedPlanePicksLeaveTheStoreOneOpeningAtATime) {
    // Planes 1 and 2 are owned, so both stored picks name a plane that can no longer be offered.
    for (const int plane : {1, 2}) Model().mAllPlaneDataDic_.at(plane)->mGotTag_ = true;
    gm->mCustomGiftData_[0] = Sign(1, 2, 1);
    gm->mCustomGiftData_[1] = Sign(1, 1, 1);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    // The row shows neither pick, yet the first opening takes just key 1 out of the store; key 0
    // follows at the second opening.
    EXPECT_TRUE(window->mList[0]->mSelectNewData_.empty());
    EXPECT_TRUE(Has(gm->mCustomGiftData_, 0));
    EXPECT_FALSE(Has(gm->mCustomGiftData_, 1));
    // The window has to be closed and gone, since the picks are looked at when it is opened.
    window->Leave();
    RunFrames(2);
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Has(gm->mCustomGiftData_, 0));
}

TEST_F(CustomGiftTest, AStoredPickThatIsNoCandidateIsDroppedAndNothingIsPaid) {
    gm->mCustomGiftData_[0] = Sign(11, 0, 30);
    gm->mCustomGiftData_[1] = Sign(11, 5, 99'999);  // diamonds the table never offered
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    CustomGiftSAComponent& row = *window->mList[0];
    // Two stored picks are enough to show the buy button; whether they are still candidates is
    // checked on buying.
    ASSERT_TRUE(BuyShown(row));
    // Earlier calls are dropped, so that the save found below comes from Buy().
    calls.clear();
    EXPECT_FALSE(row.Buy());
    EXPECT_EQ(Pays(), 0u);
    // The valid pick stays in the row and in the store, so the player has just the second slot to
    // fill again.
    EXPECT_EQ(row.mSelectNewData_.size(), 1u);
    EXPECT_FALSE(Has(gm->mCustomGiftData_, 1));
    EXPECT_TRUE(Has(gm->mCustomGiftData_, 0));
    EXPECT_FALSE(BuyShown(row));
    // rfind with position 0 tests whether the call begins with this name, whatever arguments
    // follow it.
    EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                           [](const std::string& c) { return c.rfind("SaveCustomGiftData", 0) == 0; }),
              calls.end());
}

TEST_F(CustomGiftTest, UnderOneSecondLeftTheWindowClosesAtItsFirstTick) {
    // 500 milliseconds are left, which is 0 in whole seconds, although the end itself has not been
    // reached.
    Model().mCustomGift_->set_endtime(static_cast<std::uint64_t>(kNow) * 1000 + 500);
    Open();
    RunFrames(1);
    EXPECT_FALSE(IsOpen(UI_OfferGift_Custom::kName));
}

TEST_F(CustomGiftTest, AnUnknownProductDisablesEveryRowAndAnotherProductTouchesNone) {
    // Complete pairs for the first two rows, so that both start out buyable.
    gm->mCustomGiftData_[0] = Sign(11, 0, 30);
    gm->mCustomGiftData_[1] = Sign(11, 7, 2);
    gm->mCustomGiftData_[2] = Sign(11, 1, 60);
    gm->mCustomGiftData_[3] = Sign(11, 7, 5);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(BuyShown(*window->mList[0]) && BuyShown(*window->mList[1]));
    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(Model().GetPayIdFromChargeInfoByType(14)));
    EXPECT_TRUE(BuyShown(*window->mList[0]) && BuyShown(*window->mList[1]));
    // An id without a product cannot be matched to a row, so both buy buttons go. The picks
    // remain, as the check on mSelectNewData_ shows.
    Fire(RefreshGroups::kPaymentResultWithPayload, "999999");
    EXPECT_FALSE(BuyShown(*window->mList[0]));
    EXPECT_FALSE(BuyShown(*window->mList[1]));
    EXPECT_EQ(window->mList[0]->mSelectNewData_.size(), 2u);
}

}  // namespace
}  // namespace game
