#include "framework/sdk/NimboSdkListener.h"
#include "model/items/ItemData.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/GoldSellInfo.h"
#include "online/net/HTTPSendClient.h"
#include "platform/engine/Clock.h"
#include "platform/engine/TimeZone.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/CurrencyPacks.h"
#include "screens/offers/OfferSections.h"
#include "screens/offers/UI_Tips_SpendGem.h"
#include "screens/offers/tests/ShopFixture.h"
#include "tests/support/NeutralShopSections.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using testsupport::ShopFixture;
using T = NimboSdk::AdEventType;

constexpr int kSuccess = 1;
constexpr int kFailed = 2;

class Page_ShopTest : public ShopFixture {
protected:
    std::string LastPayText() const {
        const auto calls = sdk->CallsTo("pay");
        return calls.empty() ? std::string() : std::get<std::string>(calls.back().args.at(1));
    }
    int Count(const std::string& event) const {
        const auto events = Events();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.first == event; }));
    }
    static void Ad(T type) { NimboSdkListener::OnAdEvent.Invoke(type, 1, "freevideo", 2); }
};

// The diamond road: six rows show the video row first, then rows 1 to 5 with the store's prices of types 15 to
// 19; an unbought pack pays twice its diamonds once, the result grants once and the badges go.
TEST_F(Page_ShopTest, ADiamondRowPaysOnceAndItsResultGrantsOnce) {
    gm->mBoughtDiamondTag_ = false;
    Page_ShopSAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    const auto& rows = page->diamondRows.widgets;
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_TRUE(page->diamondRows.videoRow);
    EXPECT_EQ(page->diamondRows.videoRow->transform()->GetSiblingIndex(), 0);
    EXPECT_FALSE(rows[0]->gameObject()->activeSelf());  // row 0 is never sold here
    for (std::size_t k = 1; k < rows.size(); ++k) {
        EXPECT_TRUE(rows[k]->gameObject()->activeSelf()) << k;
        EXPECT_TRUE(Shown(rows[k]->Bg_Extra)) << k;
        EXPECT_EQ(Shown(rows[k]->Bg_Extra2), k > 2) << k;
        EXPECT_EQ(rows[k]->Text_Price->text(), Model().GetChargeInfoByType(14 + static_cast<int>(k))->price_real);
    }

    const int diamonds = Model().DiamondCount();
    Click(rows[2]->Btn);
    Click(rows[2]->Btn);  // the double tap
    ASSERT_EQ(Pays(), 1u);
    int payId = -1;
    EXPECT_EQ(LastPayload(&payId).diamond(), 2u * static_cast<unsigned>(Model().mDiamondSellDataList_[2].mCount));
    EXPECT_EQ(payId, Model().mDiamondSellDataList_[2].mFeeIndex);
    EXPECT_TRUE(gm->IsPurchaseInFlight());

    const std::string text = LastPayText();
    gm->OnlineLink().OnPaymentResultWithPayload(kSuccess, payId, text);
    gm->OnlineLink().OnPaymentResultWithPayload(kSuccess, payId, text);  // the result twice
    RunFrames(2);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 2 * Model().mDiamondSellDataList_[2].mCount);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "PaymentResultWithPayload:" + std::to_string(payId)), 1);
    EXPECT_TRUE(gm->mBoughtDiamondTag_);
    for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_FALSE(Shown(rows[k]->Bg_Extra)) << k;

    // The next pack pays its plain count; a failure grants nothing, says so and gives the buttons back.
    Click(rows[1]->Btn);
    EXPECT_EQ(LastPayload().diamond(), static_cast<unsigned>(Model().mDiamondSellDataList_[1].mCount));
    gm->OnlineLink().OnPaymentResultWithPayload(kFailed, Model().mDiamondSellDataList_[1].mFeeIndex, "");
    RunFrames(2);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 2 * Model().mDiamondSellDataList_[2].mCount);
    EXPECT_TRUE(Window("UI_Tips_Common"));
    EXPECT_FALSE(gm->IsPurchaseInFlight());
    EXPECT_TRUE(rows[1]->Btn->interactable());
    EXPECT_EQ(page->IndexConvertToPayId(99), -1);
}

// A result for a pay id that nothing paid for grants nothing; a pay id that is no product sends nothing.
TEST_F(Page_ShopTest, UnpaidResultsAndUnknownProductsChangeNothing) {
    Page_ShopSAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    const int diamonds = Model().DiamondCount();
    gm->OnlineLink().OnPaymentResultWithPayload(kSuccess, Model().mDiamondSellDataList_[3].mFeeIndex, "");
    EXPECT_EQ(Model().DiamondCount(), diamonds);
    page->indexToPayIdDict_[4] = 9999;  // no such product
    Click(page->diamondRows.widgets[4]->Btn);
    EXPECT_EQ(Pays(), 0u);
    EXPECT_TRUE(log.Contains("PayWithPayload PayId:9999: no such product"));
}

// The packaged diamond packs: row k pays the product of charge type 14 + k, and the gold packs are three.
TEST_F(Page_ShopTest, PackagedPacksPayTheirOwnProducts) {
    const auto& rows = Model().mDiamondSellDataList_;
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t k = 0; k < rows.size(); ++k)
        EXPECT_EQ(rows[k].mFeeIndex, Model().GetPayIdFromChargeInfoByType(14 + static_cast<int>(k))) << k;
    EXPECT_EQ(Model().mGoldSellDataList_.size(), 3u);
}

TEST_F(Page_ShopTest, GoldRowsFollowTheIdleRateInSinglePrecision) {
    std::vector<GoldSellInfo> rows(3);
    EXPECT_EQ(CurrencyPacks::GoldCount(rows, 0, 0), 480);
    EXPECT_EQ(CurrencyPacks::GoldCount(rows, 1, 0), 1440);
    EXPECT_EQ(CurrencyPacks::GoldCount(rows, 2, 0), 4320);
    EXPECT_EQ(CurrencyPacks::GoldCount(rows, 0, 2.5f), 1680);
    rows[0].mCount = 7;
    EXPECT_EQ(CurrencyPacks::GoldCount(rows, 0, 2.5f), 1687);
    EXPECT_EQ(CurrencyPacks::GoldCount(rows, 3, 0), 0);
}

// A gold row for diamonds asks first; short of the price it shows tip 7 and the lack shop and spends nothing,
// with the price it spends once and grants the row's gold once.
TEST_F(Page_ShopTest, AGoldRowSpendsItsDiamondsOnlyWhenTheyAreThere) {
    Page_ShopSAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->goldSellItemList.size(), 2u);
    const int cost = Model().mGoldSellDataList_[1].mCost;
    Model().ConsumeStorageItem(ItemType::eDiamond, Model().DiamondCount(), true, "");
    Model().AddItemToStorage(ItemType::eDiamond, cost - 1, true);
    const int gold = Model().GoldCount();
    Click(page->goldSellItemList[1]->Btn);
    auto* tip = UI_Manager::GetInstance()->GetWindow<UI_Tips_SpendGem>(UI_Tips_SpendGem::kName, "PopUp");
    ASSERT_NE(tip, nullptr);
    RunFrames(1);
    EXPECT_EQ(tip->mSpendGem_, cost);
    Click(tip->Btn_Confirm);
    RunFrames(2);
    EXPECT_EQ(Model().DiamondCount(), cost - 1);
    EXPECT_EQ(Model().GoldCount(), gold);
    EXPECT_TRUE(Window("UI_LackShop_Gem"));

    Model().AddItemToStorage(ItemType::eDiamond, 1, true);
    sdk->ClearCalls();
    page->GoldSellBtnEvent(1, 0);
    RunFrames(2);
    EXPECT_EQ(Model().DiamondCount(), 0);
    EXPECT_EQ(Model().GoldCount(), gold + page->GetGoldCount(1));
    EXPECT_EQ(Count("gems_buy_coins"), 1);
    EXPECT_EQ(Count("buy_coins_gems"), 1);
}

// The video rows: a reward only on "finished" of a request still out, once each time.
TEST_F(Page_ShopTest, VideoRowsGrantOncePerFinishedVideo) {
    Page_ShopSAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    const int diamonds = Model().DiamondCount();
    Click(page->diamondRows.videoRow->Btn);
    Ad(T::RewardAdShowFinished);
    Ad(T::RewardAdShowFinished);
    RunFrames(2);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 30);
    Click(page->diamondRows.videoRow->Btn);
    Ad(T::RewardAdClosed);
    Ad(T::RewardAdShowFinished);
    RunFrames(2);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 60);
    Click(page->diamondRows.videoRow->Btn);
    Ad(T::RewardAdShowFailed);
    Ad(T::RewardAdShowFinished);
    RunFrames(2);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 60);

    const int gold = Model().GoldCount();
    Click(page->goldSellItemList[0]->Btn);
    Ad(T::RewardAdShowFinished);
    RunFrames(2);
    EXPECT_EQ(Model().GoldCount(), gold + page->GetGoldCount(0));
}

// The login gift across local midnight in Tokyo: two cells with one separator, claimed once, counting down,
// claimable again at the first step after midnight.
TEST_F(Page_ShopTest, TheLoginGiftIsClaimedOnceADay) {
    engine::Clock::SetDeviceZone(*engine::TimeZone::FindSystemTimeZoneById("Asia/Tokyo"));
    const std::uint64_t midnight = ServerClock::DateTimeToTimestamp3(engine::CivilTime::Make(2026, 1, 2, 0, 0)) / 1000;
    SetNow(static_cast<std::int64_t>(midnight) - 10);  // 23:59:50
    auto gifts = std::make_shared<PaymentKAC>();
    gifts->mutable_logingift()->set_gold(500);
    gifts->mutable_logingift()->set_diamond(20);
    Model().mPaymentKAC_ = gifts;
    Page_ShopSAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mLoginGiftItems_.size(), 3u);  // cell, separator, cell
    EXPECT_TRUE(Shown(page->DailyGroup));
    EXPECT_TRUE(Shown(page->Mark_Hint_Daily));
    EXPECT_NE(page->Text_DailyDesc->text().find(" x500, "), std::string::npos);

    Fire(RefreshGroups::kCheckOpen);  // built again: still one claim per tap
    const int gold = Model().GoldCount();
    const int diamonds = Model().DiamondCount();
    Click(page->Btn_Daily);
    Click(page->Btn_Daily);
    RunFrames(2);
    EXPECT_EQ(Model().GoldCount(), gold + 500);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 20);
    EXPECT_FALSE(page->Btn_Daily->interactable());
    EXPECT_TRUE(page->updateLoginGiftTag);
    EXPECT_EQ(page->Text_DailyEndTime->text(), GameManager::FormatTimeHMS(ServerClock::TodayReamaingSeconds()));
    // A 3-s frame on the server clock shows 3 s less.
    SetNow(static_cast<std::int64_t>(midnight) - 7);
    page->Step(3.0f);
    EXPECT_EQ(page->Text_DailyEndTime->text(), "00:00:07");
    EXPECT_EQ(Count("daily_shop_gems"), 1);

    SetNow(static_cast<std::int64_t>(midnight) + 5);  // 00:00:05
    page->Step(1.5f);
    EXPECT_TRUE(page->Btn_Daily->interactable());
    EXPECT_TRUE(Shown(page->Mark_Hint_Daily));
}

// Scrolling to a section: "5" stops at the diamond packs or the end of the content, text that is no number
// scrolls to the top, an index past the list does nothing.
TEST_F(Page_ShopTest, ScrollingStopsAtTheSectionOrTheEnd) {
    Page_ShopSAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mScrollItems.size(), 9u);
    float sum = 0;
    for (int i = 0; i < Page_ShopSAComponent::kDiamondSection; ++i)
        if (page->mScrollItems[static_cast<std::size_t>(i)]->activeSelf())
            sum += dynamic_cast<engine::RectTransform*>(page->mScrollItems[static_cast<std::size_t>(i)]->transform())
                       ->sizeDelta()
                       .y;
    const float limit = page->ShopContent->sizeDelta().y - 1280;
    Fire(RefreshGroups::kUpdateShopUI_ScrollTo, "5");
    RunSeconds(0.6);
    EXPECT_NEAR(page->ShopContent->anchoredPosition().y, std::min(sum, limit), 0.5);
    Fire(RefreshGroups::kUpdateShopUI_ScrollTo, "x");
    RunSeconds(0.6);
    EXPECT_NEAR(page->ShopContent->anchoredPosition().y, 0, 0.5);
    Fire(RefreshGroups::kUpdateShopUI_ScrollTo, "40");
    RunSeconds(0.6);
    EXPECT_NEAR(page->ShopContent->anchoredPosition().y, 0, 0.5);
}

// Sections that answer nothing stay hidden; the month card is never shown.
TEST_F(Page_ShopTest, UnbuiltSectionsStayHidden) {
    const auto program =
        ShopSectionsSlot::Exchange([] { return std::make_unique<testsupport::NeutralShopSections>(); });
    Page_ShopSAComponent* page = MakePage();
    ShopSectionsSlot::Exchange(program);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->StageGiftGroup));
    EXPECT_FALSE(Shown(page->FighterGroup));
    EXPECT_FALSE(Shown(page->SuperValueGroup));
    EXPECT_FALSE(Shown(page->TreasureGroup));
    EXPECT_FALSE(Shown(page->Btn_BuyLoyaltyCard));
    Fire(RefreshGroups::kRefreshMonthCard);
    EXPECT_FALSE(Shown(page->Btn_BuyLoyaltyCard));
}

}  // namespace
}  // namespace game
