/*
 * Exercises the gift entries on the shop page and in the in-game shop, then the popup windows that
 * sell such gifts. The base fixture clears the gift state in the model and Special points the
 * payment record at one product, so a page made afterwards holds a single special gift. Tests read
 * the entries back from the content's children, tap Btn and look at the payload. The window tests
 * reuse that set-up and fire payment results by pay id to see which windows close.
 */
#include "model/items/ItemData.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/GiftEntry.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"
#include "screens/offers/SpecialGiftSAComponent.h"
#include "screens/offers/SpecialGift_CometSAComponent.h"
#include "screens/offers/StageGiftSAComponent.h"
#include "screens/offers/StageGift_GameSAComponent.h"
#include "screens/offers/UI_InGame_Shop.h"
#include "screens/offers/UI_OfferGift_SpecialGift_Comet.h"
#include "screens/offers/UI_SpecialGift2.h"
#include "screens/offers/UI_SpecialGift_Popup.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

class GiftEntriesTest : public testsupport::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Model().IsCheckPayId = true;
        Model().mHadPayIdForChapterGift_.clear();
        // The three other records are emptied and the payment record is new, so the page has just
        // one special gift to show.
        Model().mSpecialKAC2_ = Model().mSpecialKAC3_ = Model().mSpecialKAC4_ = nullptr;
        Model().mPaymentKAC_ = std::make_shared<PaymentKAC>();
        Model().mPurchaseType_ = GameRunningData::PurchaseType::eCommon;
        // A static flag keeps its value from one test to the next, so it is reset here.
        GameManager::isOpenChapterGift = false;
    }
    // Changes the product of kind 25 in place and links the payment record to it by pay id. Call
    // it before MakePage. Without such a product it records a failure and returns null; EXPECT is
    // used since ASSERT cannot return from a non-void function.
    std::shared_ptr<ChargePointInfo> Special(int ratio, GiftRewardList rewards) {
        auto product = Model().GetChargeInfoByType(25);
        EXPECT_TRUE(product);
        if (!product) return nullptr;
        product->priceRatio = ratio;
        product->rewards = std::move(rewards);
        Model().mPaymentKAC_->mutable_specialgift()->set_payid(static_cast<std::uint32_t>(product->payID));
        return product;
    }
    template <class E>
    static std::vector<E*> Entries(engine::Transform* content) {
        std::vector<E*> found;
        for (int i = 0; content && i < content->childCount(); ++i)
            if (auto* e = content->GetChild(i)->GetComponent<E>()) found.push_back(e);
        return found;
    }
    // The active children of an entry's reward strip, as "cell" and "plus".
    static std::vector<std::string> Strip(GiftEntry& entry) {
        // An active child without a GiftItemCell counts as a plus sign. Hidden children, such as a
        // template, are left out.
        std::vector<std::string> kinds;
        engine::Transform* strip = entry.transform()->Find("Content");
        for (int i = 0; strip && i < strip->childCount(); ++i) {
            engine::Transform* c = strip->GetChild(i);
            if (c->gameObject()->activeSelf()) kinds.push_back(c->GetComponent<GiftItemCell>() ? "cell" : "plus");
        }
        return kinds;
    }
};

TEST_F(GiftEntriesTest, TheSpecialGiftShowsItsBadgeAndAlternatesCellsAndPlusSigns) {
    // A ratio of 8 selects Img_Offer_2 and 30 selects Img_Offer_1, so the two rounds cover both
    // badges.
    for (const int ratio : {8, 30}) {
        Special(ratio, {ItemData::CreateGoldItem(100), ItemData::CreateDiamondItem(20), ItemData::CreateGoldItem(5)});
        auto* page = MakePage();
        ASSERT_NE(page, nullptr);
        const auto entries = Entries<SpecialGiftSAComponent>(page->StageGiftContent.get());
        ASSERT_EQ(entries.size(), 1u);
        GiftEntry& entry = *entries[0];
        EXPECT_EQ(Shown(entry.Img_Offer_2), ratio == 8);
        EXPECT_EQ(Shown(entry.Img_Offer_1), ratio != 8);
        EXPECT_EQ(Strip(entry), (std::vector<std::string>{"cell", "plus", "cell", "plus", "cell"}));
        const std::string desc = entry.Text_Desc->text();
        // Three rewards are joined by two commas, one fewer than the items, like the two plus
        // signs in the strip.
        EXPECT_EQ(std::count(desc.begin(), desc.end(), ','), 2) << desc;
        EXPECT_NE(desc.find(" x100, "), std::string::npos) << desc;
        // The page goes at once, so the next round builds its own from the new ratio.
        engine::Object::DestroyImmediate(page->gameObject());
    }
}

// Without a plane the payload says "-1"; gold is summed; a second tap while the purchase is out sends nothing.
TEST_F(GiftEntriesTest, BuyingTheSpecialGiftPaysTheShownListByParts) {
    auto product = Special(0, {ItemData::CreateGoldItem(100), ItemData::CreateGoldItem(200)});
    auto* page = MakePage();
    ASSERT_NE(page, nullptr);
    const auto entries = Entries<SpecialGiftSAComponent>(page->StageGiftContent.get());
    ASSERT_EQ(entries.size(), 1u);
    entries[0]->Btn->onClick().Invoke();
    entries[0]->Btn->onClick().Invoke();
    ASSERT_EQ(Pays(), 1u);
    const PaymentItems payload = LastPayload();
    EXPECT_EQ(payload.gold(), 300u);
    EXPECT_EQ(payload.getplaneindex(), "-1");
}

TEST_F(GiftEntriesTest, ACometCountOfOneHasNoLabelAndAPackWithoutProductSellsNothing) {
    auto product = Special(0, {ItemData::CreateGoldItem(1), ItemData::CreateGoldItem(7)});
    // This value makes the page build the comet entry, which the search below relies on.
    Model().mPaymentKAC_->mutable_specialgift()->set_planeindexes(2);
    auto* page = MakePage();
    ASSERT_NE(page, nullptr);
    const auto comets = Entries<SpecialGift_CometSAComponent>(page->StageGiftContent.get());
    ASSERT_EQ(comets.size(), 1u);
    std::vector<bool> labels;
    engine::Transform* strip = comets[0]->transform()->Find("Content");
    // Plus signs carry no GiftItemCell, so the labels come from the two rewards alone: a count of
    // 1 hides the label and 7 shows it.
    for (int i = 0; i < strip->childCount(); ++i)
        if (auto* cell = strip->GetChild(i)->GetComponent<GiftItemCell>()) labels.push_back(Shown(cell->Text_Count));
    EXPECT_EQ(labels, (std::vector<bool>{false, true}));
    engine::Object::DestroyImmediate(page->gameObject());

    // No product is expected under this pay id. The entry still appears, but with no charge data,
    // and the tap sends no request.
    Model().mPaymentKAC_->mutable_specialgift()->set_payid(999'999);
    page = MakePage();
    const auto entries = Entries<SpecialGift_CometSAComponent>(page->StageGiftContent.get());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0]->mChargeData);
    entries[0]->Btn->onClick().Invoke();
    EXPECT_EQ(Pays(), 0u);
}

TEST_F(GiftEntriesTest, StageGiftTitlesAndBackgroundsOnThePageAndInGame) {
    // Index 5 is read below, so at least six gifts are needed.
    ASSERT_GE(Model().mStageLimitBuyGiftList_.size(), 6u);
    Model().mAchieveStage_ = 7;
    auto* page = MakePage();
    ASSERT_NE(page, nullptr);
    const auto stages = Entries<StageGiftSAComponent>(page->StageGiftContent.get());
    ASSERT_GE(stages.size(), 6u);
    EXPECT_EQ(stages[0]->Text_Title->text(), "Stage gift 1");
    struct Case {
        int index;
        bool green, purple;
    };
    // The colours differ by position: neither at 0, green at 4, purple at 5. The cell inside must
    // follow its entry's green.
    for (const Case c : {Case{0, false, false}, Case{4, true, false}, Case{5, false, true}}) {
        EXPECT_EQ(Shown(stages[c.index]->Img_Green), c.green) << c.index;
        EXPECT_EQ(Shown(stages[c.index]->Img_Purple), c.purple) << c.index;
        const auto* cell = stages[c.index]->Cell->GetComponent<GiftItemCell>();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Shown(cell->Img_Green), c.green) << c.index;
    }

    UI_InGame_Shop* shop = nullptr;
    // The callback is where the window pointer is picked up; it stays null if the shop did not
    // open.
    OpenWindow<UI_InGame_Shop>(UI_InGame_Shop::kName, "PopUp", [&shop](UI_InGame_Shop& s) { shop = &s; });
    RunFrames(1);
    ASSERT_NE(shop, nullptr);
    const auto inGame = Entries<StageGift_GameSAComponent>(shop->StageGiftContent.get());
    ASSERT_FALSE(inGame.empty());
    EXPECT_EQ(inGame[0]->Text_Title->text(), "Stage 2 gift");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class SpecialGiftWindowsTest : public GiftEntriesTest {
protected:
    template <class W>
    W* Open(std::function<void(W&)> init) {
        // Stays null when the callback is not run. It is not cleared if the window closes during
        // the frame, so use IsOpen to ask whether the window is still there.
        W* window = nullptr;
        OpenWindow<W>(W::kName, "PopUp", [&](W& w) {
            window = &w;
            init(w);
        });
        RunFrames(1);
        return window;
    }
    static bool IsOpen(const char* name) { return UI_Manager::GetInstance()->GetWindow<UI_WindowBase>(name, "PopUp"); }
    int Tracked(const std::string& data) const {
        int n = 0;
        for (const auto& e : Events()) n += e.first == "ShowGameGift" && e.second == data;
        return n;
    }
    // Finding the text at position 0 makes this a prefix match, so whatever follows the saver's
    // name does not matter.
    int Saves(const std::string& saver) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(saver, 0) == 0; }));
    }
};

TEST_F(SpecialGiftWindowsTest, TheCometWindowEndsTheComeBackSupplyOnlyForItsOwnKinds) {
    auto product = Special(0, {ItemData::CreateGoldItem(1), ItemData::CreateDiamondItem(30)});
    // Both fields start opposite to the expected outcome, so an unchanged value would show: 3 must
    // become 0 and false must become true.
    gm->mComeBackSupplyTag_ = 3;
    gm->mIsShowFirstPaymanetGift_ = false;
    const KAC kac = Model().mPaymentKAC_->specialgift();
    auto* comet =
        Open<UI_OfferGift_SpecialGift_Comet>([&](UI_OfferGift_SpecialGift_Comet& w) { w.InitWithKAC(kac, false); });
    ASSERT_NE(comet, nullptr);
    EXPECT_EQ(Tracked("text,discountpack_initiative"), 1);
    EXPECT_FALSE(Shown(comet->SpecialGiftCometPopup_ItemSAComponent));
    EXPECT_EQ(comet->Content->childCount(), 3);  // the hidden template and one copy per reward

    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(Model().GetPayIdFromChargeInfoByType(14)));
    RunFrames(1);
    EXPECT_TRUE(IsOpen(UI_OfferGift_SpecialGift_Comet::kName));
    // The purchase event is tracked even for this foreign product; closing and clearing the tag
    // wait for the window's own pay id.
    EXPECT_EQ(Tracked("text,discountpack_buy_initiative"), 1);
    EXPECT_EQ(gm->mComeBackSupplyTag_, 3);

    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(product->payID));
    RunFrames(2);
    EXPECT_FALSE(IsOpen(UI_OfferGift_SpecialGift_Comet::kName));
    EXPECT_EQ(gm->mComeBackSupplyTag_, 0);
    EXPECT_EQ(Saves("SaveSupplyInfo"), 1);
    EXPECT_TRUE(gm->mIsShowFirstPaymanetGift_);
}

TEST_F(SpecialGiftWindowsTest, ThePopupSellsItsProductAndClosesOnTheFirstTwoGiftsAndTheRowWindowOnTheSecond) {
    auto second = Model().GetChargeInfoByType(26);
    ASSERT_TRUE(second);
    second->rewards = {ItemData::CreateGoldItem(50)};
    auto* popup = Open<UI_SpecialGift_Popup>([&](UI_SpecialGift_Popup& w) { w.InitWithChargeInfo(*second); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Text_Price->text(), second->price_real);
    ASSERT_TRUE(popup->Btn_Buy);
    popup->Btn_Buy->onClick().Invoke();
    EXPECT_EQ(Pays(), 1u);
    EXPECT_EQ(LastPayload().gold(), 50u);
    ASSERT_NE(Open<UI_SpecialGift2>([](UI_SpecialGift2&) {}), nullptr);

    // Both windows are open here. Kind 25 closes the popup although it sells kind 26, and leaves
    // the row window alone until kind 26 is paid.
    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(Model().GetPayIdFromChargeInfoByType(25)));
    RunFrames(2);
    EXPECT_FALSE(IsOpen(UI_SpecialGift_Popup::kName));
    EXPECT_TRUE(IsOpen(UI_SpecialGift2::kName));
    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(second->payID));
    RunFrames(2);
    EXPECT_FALSE(IsOpen(UI_SpecialGift2::kName));
}

}  // namespace
}  // namespace game
