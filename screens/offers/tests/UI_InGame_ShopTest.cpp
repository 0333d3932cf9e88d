/*
 * Tests the in-game shop window: its strip of gift cells, the diamond packs, and gold bought with
 * diamonds. The gift cells come from a factory held in a global slot, which the fixture swaps for
 * one that names each cell after its gift. The tests can then read the strip as a list of names in
 * order. Purchases of gifts are simulated by firing the payment result, after which the open shop
 * has to redraw its strip.
 */
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "platform/engine/Object.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/OfferSections.h"
#include "screens/offers/UI_InGame_Shop.h"
#include "screens/offers/tests/ShopFixture.h"
#include "tests/support/NeutralShopSections.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Gift cells as their screen would make them: a clone of the template under the strip, named by what it sells.
class CellMaker final : public testsupport::NeutralShopSections {
public:
    engine::GameObject* MakeSpecialGiftCell(const KAC& kac, engine::GameObject& cellTemplate,
                                            engine::Transform& content) override {
        // The name uses the payid field as it stands, so a gift with payid 25 becomes "special25".
        return Make("special" + std::to_string(kac.payid()), cellTemplate, content);
    }
    engine::GameObject* MakeStageGiftCell(const std::shared_ptr<ChargePointInfo>&, int position,
                                          engine::GameObject& cellTemplate, engine::Transform& content) override {
        // The position is the gift's place in the stage list, so the name stays the same when a
        // gift before it is gone.
        return Make("stage" + std::to_string(position), cellTemplate, content);
    }

private:
    static engine::GameObject* Make(const std::string& name, engine::GameObject& t, engine::Transform& content) {
        engine::GameObject* cell = engine::Object::Instantiate(&t, &content);
        if (cell) cell->SetName(name);
        return cell;
    }
};

class UI_InGame_ShopTest : public testsupport::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The slot outlives the test, so the earlier factory is kept and put back in TearDown. The
        // swap has to come before a shop is opened, as its cells are made through the slot.
        previous_ = ShopSectionsSlot::Exchange([] { return std::make_unique<CellMaker>(); });
        Model().IsCheckPayId = true;
        // Bought gifts, special packs and the chapter gift flag are cleared, because a leftover
        // would add or remove cells and spoil the exact counts below.
        Model().mHadPayIdForChapterGift_.clear();
        Model().mSpecialKAC2_ = Model().mSpecialKAC3_ = Model().mSpecialKAC4_ = nullptr;
        Model().mPaymentKAC_ = std::make_shared<PaymentKAC>();
        GameManager::isOpenChapterGift = false;
    }
    void TearDown() override {
        // The slot is restored before the base fixture takes the scene down.
        ShopSectionsSlot::Exchange(previous_);
        ShopFixture::TearDown();
    }
    UI_InGame_Shop* Open() {
        UI_InGame_Shop* shop = nullptr;
        OpenWindow<UI_InGame_Shop>(UI_InGame_Shop::kName, "PopUp", [&shop](UI_InGame_Shop& s) { shop = &s; });
        RunFrames(1);
        return shop;
    }
    // Lists active children from first to last, so the checks cover order as well as number.
    // Switched-off cells and templates are left out.
    std::vector<std::string> Cells(UI_InGame_Shop& shop) const {
        std::vector<std::string> names;
        for (int i = 0; i < shop.StageGiftContent->childCount(); ++i)
            if (shop.StageGiftContent->GetChild(i)->gameObject()->activeSelf())
                names.push_back(shop.StageGiftContent->GetChild(i)->name());
        return names;
    }

    ShopSectionsSlot::Factory previous_;
};

TEST_F(UI_InGame_ShopTest, StageGiftsFollowTheEditionAndWhatWasBought) {
    ASSERT_GE(Model().mStageLimitBuyGiftList_.size(), 3u);
    struct Case {
        GameRunningData::PurchaseType type;
        int stage;
        std::size_t cells;
    };
    const std::size_t all = Model().mStageLimitBuyGiftList_.size();
    // The common edition at stage 4 shows the gifts of the three stages before it. The
    // eIOS_Examine edition ignores the stage and shows up to eight, or the whole list if it is
    // shorter.
    for (const Case c : {Case{GameRunningData::PurchaseType::eCommon, 4, 3},
                         Case{GameRunningData::PurchaseType::eIOS_Examine, 1, std::min<std::size_t>(8, all)}}) {
        Model().mPurchaseType_ = c.type;
        Model().mAchieveStage_ = c.stage;
        UI_InGame_Shop* shop = Open();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(Cells(*shop).size(), c.cells) << c.stage;
        shop->Leave();
        RunFrames(1);
    }
    // A bought stage gift is gone at the purchase result.
    Model().mPurchaseType_ = GameRunningData::PurchaseType::eCommon;
    Model().mAchieveStage_ = 4;
    UI_InGame_Shop* shop = Open();
    const auto& bought = Model().mStageLimitBuyGiftList_[1];
    // No payment is sent here, so the test marks the gift as bought itself, and does so before the
    // event that makes the shop redraw.
    Model().mHadPayIdForChapterGift_.insert(bought->payID);
    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(bought->payID));
    RunFrames(1);
    // The gift at position 1 is missing and "stage2" keeps its number: positions are not counted
    // anew after a purchase.
    EXPECT_EQ(Cells(*shop), (std::vector<std::string>{"stage0", "stage2"}));
}

TEST_F(UI_InGame_ShopTest, ArrowsShowFromThreeCellsAndTheSpecialGiftGoesWhenBought) {
    Model().mPurchaseType_ = GameRunningData::PurchaseType::eCommon;
    Model().mAchieveStage_ = 3;  // two stage gifts
    UI_InGame_Shop* shop = Open();
    ASSERT_EQ(Cells(*shop).size(), 2u);
    EXPECT_FALSE(Shown(shop->Btn_StageGift_L));
    EXPECT_FALSE(Shown(shop->Btn_StageGift_R));
    shop->Leave();
    RunFrames(1);

    // The special gift brings the strip from two cells to three, which is where the arrows begin
    // to show. It is set before the shop is opened again, since the strip is filled at opening.
    Model().mPaymentKAC_->mutable_specialgift()->set_payid(25);
    shop = Open();
    ASSERT_EQ(Cells(*shop), (std::vector<std::string>{"special25", "stage0", "stage1"}));
    // The strip opens at its left end, so only the right arrow has somewhere to go.
    EXPECT_FALSE(Shown(shop->Btn_StageGift_L));
    EXPECT_TRUE(Shown(shop->Btn_StageGift_R));
    // The gift's payid field holds the kind 25, while the payment result carries the pay id looked
    // up for that kind. A negative id would mean there is no such product.
    const int payId = Model().GetPayIdFromChargeInfoByType(25);
    ASSERT_GE(payId, 0);
    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(payId));
    RunFrames(1);
    EXPECT_EQ(Cells(*shop), (std::vector<std::string>{"stage0", "stage1"}));
}

TEST_F(UI_InGame_ShopTest, EveryDiamondPackAndGoldForDiamonds) {
    UI_InGame_Shop* shop = Open();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->DiamondSellItemList.size(), Model().mDiamondSellDataList_.size());
    EXPECT_TRUE(shop->DiamondSellItemList[0]->gameObject()->activeSelf());  // row 0 is sold here
    // Row 0 shows the price of kind 14.
    EXPECT_EQ(shop->DiamondSellItemList[0]->Text_Price->text(), Model().GetChargeInfoByType(14)->price_real);
    shop->DiamondSellItemList[0]->Btn->onClick().Invoke();
    EXPECT_EQ(Pays(), 1u);

    const int cost = Model().mGoldSellDataList_[0].mCost;
    // All diamonds are spent first, so the balance is exactly one short of the cost whatever the
    // test save held.
    Model().ConsumeStorageItem(ItemType::eDiamond, Model().DiamondCount(), true, "");
    Model().AddItemToStorage(ItemType::eDiamond, cost - 1, true);
    const int gold = Model().GoldCount();
    shop->goldSellItemList[0]->Btn->onClick().Invoke();  // no confirmation here
    // One diamond short, the gold must stay the same and the window for lacking diamonds opens
    // instead.
    EXPECT_EQ(Model().GoldCount(), gold);
    EXPECT_TRUE(Window("UI_LackShop_Gem"));
    // One more diamond makes the balance equal to the cost, so the purchase must succeed and leave
    // exactly 0.
    Model().AddItemToStorage(ItemType::eDiamond, 1, true);
    shop->goldSellItemList[0]->Btn->onClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(Model().DiamondCount(), 0);
    EXPECT_EQ(Model().GoldCount(), gold + shop->GetGoldCount(0));

    bool left = false;
    // The callback has to run when the back button closes the shop; the flag shows that it did.
    shop->SetCallBack([&left] { left = true; });
    shop->Btn_Back->onClick().Invoke();
    RunFrames(1);
    EXPECT_TRUE(left);
    EXPECT_FALSE(Window(UI_InGame_Shop::kName));
}

}  // namespace
}  // namespace game
