/*
 * Opens the billing list window against prepared shop data and checks its rows: their order, which
 * of them depend on player state, and what is left after a rebuild or a purchase. The tests set
 * the model and gm fields first and call Open() afterwards, because the rows are built from that
 * state. They then read the row kinds back through Kinds() or call a row's Buy() directly, and
 * judge the outcome by the payload or by the number of payments.
 */
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "platform/ui/ScrollRect.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/UI_AllBilling_iOS.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

class AllBillingTest : public testsupport::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Each test begins with an empty payment record of its own.
        Model().mPaymentKAC_ = std::make_shared<PaymentKAC>();
    }
    UI_AllBilling_iOS* Open() {
        engine::GameObject* made = OpenWindow(UI_AllBilling_iOS::kName, "PopUp");
        RunFrames(1);
        return made ? made->GetComponent<UI_AllBilling_iOS>() : nullptr;
    }
    static std::vector<int> Kinds(const UI_AllBilling_iOS& w) {
        std::vector<int> kinds;
        for (const auto& row : w.mRows) kinds.push_back(row->mIndex_);
        return kinds;
    }
    // Six super-value packs: the first three normal, the rest small.
    void SuperValuePacks() {
        auto list = std::make_shared<std::vector<KAC>>();
        for (int i = 0; i < 6; ++i) {
            KAC kac;
            // Packs 0 to 2 take the product of kind 81 and packs 3 to 5 that of kind 92, so three
            // packs share each pay id.
            kac.set_payid(static_cast<std::uint32_t>(Model().GetPayIdFromChargeInfoByType(i < 3 ? 81 : 92)));
            kac.set_gold(100);
            list->push_back(kac);
        }
        Model().mSuperValueGiftsList = list;
    }
};

TEST_F(AllBillingTest, RowsFollowTheListOrderAndItsConditions) {
    SuperValuePacks();
    Model().mAchieveStage_ = 7;
    gm->mIsBoughtSuperValue = false;
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    std::vector<int> kinds = Kinds(*w);
    const std::vector<int> head = {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 0, 24, 1, 66};
    // std::equal below reads head.size() elements from kinds, so a shorter list has to stop the
    // test here.
    ASSERT_GE(kinds.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), kinds.begin()));
    EXPECT_EQ(kinds.back(), 94);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), 81), kinds.end());
    // The expected number comes from the loaded plane data: one row of kind 82 if plane 11 exists
    // there, otherwise none.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 82), Model().mAllPlaneDataDic_.count(11) ? 1 : 0);

    gm->mIsBoughtSuperValue = true;
    // LoadUI runs again on the open window, so this covers a rebuild as well as the flag: kind 81
    // goes while 94 stays last.
    w->LoadUI();
    kinds = Kinds(*w);
    EXPECT_EQ(std::find(kinds.begin(), kinds.end(), 81), kinds.end());
    EXPECT_EQ(kinds.back(), 94);
    // The rebuilt list holds only the new rows beside the hidden template.
    EXPECT_EQ(static_cast<std::size_t>(w->List_Item->transform()->parent()->childCount()), kinds.size() + 1);
}

TEST_F(AllBillingTest, OpeningTheListLeavesThePendingSupplyAsItIs) {
    gm->mEquipSupplyType_ = 2;
    // A pending entry that differs from what row 0 sells, so that a mix-up would show in the
    // fields and in the payload.
    gm->mSupplyEquipments_ = {{4, 5}};
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gm->mEquipSupplyType_, 2);
    EXPECT_EQ(gm->mSupplyEquipments_, (std::vector<std::pair<int, int>>{{4, 5}}));
    const auto blue = std::find_if(w->mRows.begin(), w->mRows.end(), [](const auto& r) { return r->mIndex_ == 0; });
    ASSERT_NE(blue, w->mRows.end());
    ASSERT_EQ((*blue)->mEquipDataList.size(), 1u);
    EXPECT_TRUE((*blue)->Buy());
    // The division drops the last three digits of the item id: 3002000 to 3002999 all give 3002.
    EXPECT_EQ(LastPayload().equipments(0).itemid() / 1000, 3002u);  // weapon table 3, row 2
}

TEST_F(AllBillingTest, AfterAPurchaseTheListKeepsItsScrollAndAPackWithoutProductIsRefused) {
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->mScrollRect);
    w->mScrollRect->SetVerticalNormalizedPosition(0.4f);
    // The position is read back and not taken as 0.4, so the later comparison holds whatever the
    // scroll rect made of the value.
    const float kept = w->mScrollRect->verticalNormalizedPosition();
    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(Model().GetPayIdFromChargeInfoByType(14)));
    RunFrames(1);
    EXPECT_FLOAT_EQ(w->mScrollRect->verticalNormalizedPosition(), kept);

    KAC stranger;
    stranger.set_payid(999'999);
    stranger.set_gold(10);
    auto* row = w->mRows.front().get();
    // An existing row is filled again with a pay id that belongs to no product, which spares the
    // test a list of its own.
    row->InitWithData(stranger, 3);
    EXPECT_FALSE(row->Buy());
    EXPECT_EQ(Pays(), 0u);
}

}  // namespace
}  // namespace game
