/*
 * Checks the small windows that offer something for diamonds, tickets, videos or money: the two
 * lack shops, the gold popup, the chooser between video and ticket, the stamina popup and the
 * endless-run purchase. The tests set exact stocks of tickets and diamonds, click through a
 * window, and compare what was spent and granted and whether the window closed. Video outcomes are
 * sent by the test as ad events, so a click on a video button pays its reward after the matching
 * event. Windows share the model and the PopUp layer, so stocks are set again and leftover windows
 * cleared where a later step depends on them.
 */
#include "framework/sdk/NimboSdkListener.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/UI_Activity_BuyPlayTime.h"
#include "screens/offers/UI_BuyEnergy_Popup.h"
#include "screens/offers/UI_CoinLack_Popup.h"
#include "screens/offers/UI_LackShop_Coin.h"
#include "screens/offers/UI_LackShop_Gem.h"
#include "screens/offers/UI_Tips_SpendGem.h"
#include "screens/offers/UI_Tips_VideoTicket_Lack.h"
#include "screens/offers/UI_Video_AdOrTickets.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using T = NimboSdk::AdEventType;

class OfferWindowsTest : public testsupport::ShopFixture {
protected:
    // Looks for a window that is open on the PopUp layer; unlike the fixture's opening helper it
    // opens nothing.
    template <class W>
    static W* Find(const char* name) {
        return UI_Manager::GetInstance()->GetWindow<W>(name, "PopUp");
    }
    // Sets an exact count by using up what is held and then adding n. With 6 held and n = 3, six
    // are consumed and three added; amounts of zero are skipped on either side.
    void SetTickets(int n) {
        const int held = Model().GetMovieTicketCount();
        if (held > 0) Model().ConsumeMovieTicket(held, "");
        if (n > 0) Model().AddItemToStorage(ItemType::eMovieTicket, n, true);
    }
    // Empties the stock first, so the result is n whatever an earlier step left behind.
    void SetDiamonds(int n) {
        Model().ConsumeStorageItem(ItemType::eDiamond, Model().DiamondCount(), true, "");
        if (n > 0) Model().AddItemToStorage(ItemType::eDiamond, n, true);
    }
    // Counts the reported events by name and ignores the values that come with them.
    int Count(const std::string& event) const {
        const auto events = Events();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.first == event; }));
    }
    // Plays the part of the ad service, so that a test decides when a video is shown, fails or
    // finishes.
    static void Ad(T type) { NimboSdkListener::OnAdEvent.Invoke(type, 1, "freevideo", 2); }
};

// The flag set for the place the player came from lasts while the shop is open and is cleared by
// the back button. A paid row starts a payment, whereas the video row grants 30 diamonds once the
// video is finished.
TEST_F(OfferWindowsTest, TheDiamondLackShopSellsThePagesPacksAndClearsItsOriginFlag) {
    auto* shop = Open<UI_LackShop_Gem>(UI_LackShop_Gem::kName);
    ASSERT_NE(shop, nullptr);
    shop->SetComeFrom("fromLuckyTen");
    EXPECT_TRUE(gm->mShowLuckyTenShopTag_);
    ASSERT_EQ(shop->rows.widgets.size(), 6u);
    // The first of the six widgets is hidden, so the click below uses the widget at index 1.
    EXPECT_FALSE(shop->rows.widgets[0]->gameObject()->activeSelf());
    EXPECT_EQ(shop->rows.widgets[5]->Text_Price->text(), Model().GetChargeInfoByType(19)->price_real);
    EXPECT_FALSE(Shown(shop->Btn_BuyLoyaltyCard_LackShop));
    Click(shop->rows.widgets[1]->Btn);
    EXPECT_EQ(Pays(), 1u);
    // Taken after the payment click and before the video, so that the difference is the video's
    // reward alone.
    const int diamonds = Model().DiamondCount();
    Click(shop->rows.videoRow->Btn);
    Ad(T::RewardAdShowFinished);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 30);
    Click(shop->Btn_Back);
    RunFrames(2);
    EXPECT_FALSE(Window(UI_LackShop_Gem::kName));
    EXPECT_FALSE(gm->mShowLuckyTenShopTag_);
}

// One free row above the gold rows; five ticket uses hide the free row and the first paid row, and the ticket
// path reports no diamond spend.
TEST_F(OfferWindowsTest, TheGoldLackShopsFreeRowAndItsTickets) {
    auto* shop = Open<UI_LackShop_Coin>(UI_LackShop_Coin::kName);
    ASSERT_NE(shop, nullptr);
    const auto& rows = shop->goldSellItemList;
    ASSERT_EQ(rows.size(), 1 + Model().mGoldSellDataList_.size());
    // The free row shares gold index 0 with the first paid row. From there on the row at position
    // i shows the gold of index i - 1, so row 2 shows index 1.
    EXPECT_EQ(rows[0]->Text_Num->text(), std::to_string(shop->GetGoldCount(0)));
    EXPECT_EQ(rows[1]->Text_Num->text(), std::to_string(shop->GetGoldCount(0)));
    EXPECT_EQ(rows[2]->Text_Num->text(), std::to_string(shop->GetGoldCount(1)));
    EXPECT_TRUE(Shown(rows[0]->Text_VideoFree));
    EXPECT_FALSE(Shown(rows[0]->Text_Price));
    EXPECT_TRUE(Shown(rows[2]->Text_Offer10));
    EXPECT_TRUE(Shown(rows[3]->Text_Offer20));
    EXPECT_FALSE(Shown(rows[1]->Img_Offer));

    // Six tickets for five uses leave one over, so the rows hide because the uses are spent and
    // not because the tickets ran out.
    SetTickets(6);
    gm->mAdGetCoinTimesByLackCoin = 5;
    // Clears the calls recorded so far, so that the zero counts below cover just the steps from
    // here.
    sdk->ClearCalls();
    const int gold = Model().GoldCount();
    for (int i = 0; i < 5; ++i) Click(rows[0]->Btn);
    RunFrames(2);
    EXPECT_EQ(Model().GoldCount(), gold + 5 * shop->GetGoldCount(0));
    EXPECT_EQ(Model().GetMovieTicketCount(), 1);
    EXPECT_FALSE(rows[0]->gameObject()->activeSelf());
    EXPECT_FALSE(rows[1]->gameObject()->activeSelf());
    EXPECT_EQ(Count("buy_coins_gems"), 0);

    // Without a ticket and without a video: tip 41 and nothing else.
    SetTickets(0);
    sdk->Answer("hasRewardAd", false);
    // The free row is hidden by now, so its handler is called directly.
    shop->GoldSellBtnEvent(rows[0].get(), 0, 0, 0);
    EXPECT_EQ(sdk->CallCount("showRewardAd"), 0u);
    EXPECT_TRUE(Window("UI_Tips_Common"));
}

// The popup turns missing gold into a diamond price: 100 gold costs nothing and 1000 gold costs 6
// diamonds. A purchase grants the gold, runs the callback and closes the popup, even at price 0.
TEST_F(OfferWindowsTest, TheGoldPopupBuysTheMissingGold) {
    struct Case {
        int gold;
        int price;
    };
    for (const Case c : {Case{100, 0}, Case{1000, 6}}) {
        SetDiamonds(10);
        const int gold = Model().GoldCount();
        bool done = false;
        auto* popup = Open<UI_CoinLack_Popup>(UI_CoinLack_Popup::kName);
        ASSERT_NE(popup, nullptr);
        popup->Init(c.gold, [&done] { done = true; });
        EXPECT_EQ(popup->Text_GemNum->text(), "X" + std::to_string(c.price)) << c.gold;
        Click(popup->Btn_Buy);
        RunFrames(2);
        EXPECT_EQ(Model().DiamondCount(), 10 - c.price) << c.gold;
        EXPECT_EQ(Model().GoldCount(), gold + c.gold) << c.gold;
        EXPECT_TRUE(done);
        EXPECT_FALSE(Window(UI_CoinLack_Popup::kName));
    }
    // Five diamonds are one short of the price of 6. Nothing is spent and the popup stays open.
    SetDiamonds(5);
    auto* popup = Open<UI_CoinLack_Popup>(UI_CoinLack_Popup::kName);
    popup->Init(1000, {});
    Click(popup->Btn_Buy);
    EXPECT_EQ(Model().DiamondCount(), 5);
    EXPECT_TRUE(Window(UI_CoinLack_Popup::kName));
}

// The chooser: the ticket label, the two ticket outcomes, the no-ticket tip or toast, cancel, the video.
TEST_F(OfferWindowsTest, TheChooserReportsHowTheRewardWasPaid) {
    struct Call {
        int mode;
        bool action;
    };
    // Collects what the chooser reports: mode 1 for a ticket and 0 for a video, and whether an
    // action came with it. Only the presence of the action is kept, and it is not run here.
    std::vector<Call> results;
    int cancels = 0;
    const auto pop = [&] {
        gm->PopRewardAdOrTicket(
            [&results](int mode, std::function<void()> action) {
                results.push_back({mode, action != nullptr});
            },
            [&cancels] { ++cancels; }, 0);
        RunFrames(1);
        return Find<UI_Video_AdOrTickets>(UI_Video_AdOrTickets::kName);
    };
    SetTickets(3);
    auto* chooser = pop();
    ASSERT_NE(chooser, nullptr);
    // The label is the number held over the one needed; the number is yellow with tickets in hand
    // and red at zero.
    EXPECT_EQ(chooser->Text_VideoTicket_Count->text(), "<color=#FFDF04>3</color>/1");
    Click(chooser->Btn_Close);
    RunFrames(2);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(results.empty());

    SetTickets(2);
    chooser = pop();
    Click(chooser->Btn_VideoTicket);
    ASSERT_EQ(results.size(), 1u);
    // One ticket is left after this use, so an action is passed along and the chooser stays open.
    // The use of the last ticket reports no action and closes it.
    EXPECT_TRUE(results[0].mode == 1 && results[0].action);
    EXPECT_TRUE(Window(UI_Video_AdOrTickets::kName));
    RunSeconds(0.4);
    Click(chooser->Btn_VideoTicket);  // the last ticket
    RunFrames(2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].mode == 1 && !results[1].action);
    EXPECT_FALSE(Window(UI_Video_AdOrTickets::kName));

    chooser = pop();
    EXPECT_EQ(chooser->Text_VideoTicket_Count->text(), "<color=#FF0000>0</color>/1");
    Click(chooser->Btn_VideoTicket);
    RunFrames(1);
    EXPECT_TRUE(Window(UI_Tips_VideoTicket_Lack::kName));
    // The lack of a ticket leads to the tip and must not reach the reward callback, so the count
    // stays at two.
    EXPECT_EQ(results.size(), 2u);

    sdk->Answer("hasRewardAd", true);
    RunSeconds(0.4);
    Click(chooser->Btn_VideoAd);
    // A failed video keeps the chooser open and reports nothing, which is why the finished one
    // after it brings the third result and not a fourth.
    Ad(T::RewardAdShowFailed);
    EXPECT_TRUE(Window(UI_Video_AdOrTickets::kName));
    Click(chooser->Btn_VideoAd);
    Ad(T::RewardAdShowFinished);
    RunFrames(2);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[2].mode == 0 && !results[2].action);
    EXPECT_FALSE(Window(UI_Video_AdOrTickets::kName));
    // Still the one cancel from the start: closing after a reward does not count as cancelling.
    EXPECT_EQ(cancels, 1);
}

// The button closes both the tip and the gold shop beneath it, then asks for page 0 once.
TEST_F(OfferWindowsTest, TheNoTicketTipGoesToTheShop) {
    std::vector<std::string> pages;
    engine::GameObject* listener = engine::GameObject::Create("PageListener");
    UI_Manager::GetInstance()->RegisterRefreshEvent(
        listener, [&pages](const std::string& p) { pages.push_back(p); }, RefreshGroups::kTopbar_SkipToPage);
    // Opened first so that it lies under the tip and its closing can be checked.
    Open<UI_LackShop_Coin>(UI_LackShop_Coin::kName);
    auto* tip = Open<UI_Tips_VideoTicket_Lack>(UI_Tips_VideoTicket_Lack::kName);
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(tip->Text_Desc2->text().find(Model().GetChargeInfoByType(1)->price_real), std::string::npos);
    Click(tip->Btn_GoTo);
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Tips_VideoTicket_Lack::kName));
    EXPECT_FALSE(Window(UI_LackShop_Coin::kName));
    EXPECT_EQ(pages, (std::vector<std::string>{"0"}));
    // Destroyed at once and not at the end of a frame, while the local list that its handler
    // refers to still exists.
    engine::Object::DestroyImmediate(listener);
}

TEST_F(OfferWindowsTest, StaminaForDiamondsTicketsAndVideos) {
    gm->mGemBuyEnergyLeftTimes_ = 1;
    Model().mGetStaminaFreeTimes_ = 5;
    // Each purchase costs 100 diamonds and gives 20 stamina. 250 pays for two and leaves 50, too
    // little for the third attempt below.
    SetDiamonds(250);
    for (int i = 0; i < 2; ++i) {  // the counter is read, never lowered
        auto* popup = Open<UI_BuyEnergy_Popup>(UI_BuyEnergy_Popup::kName);
        ASSERT_NE(popup, nullptr);
        const int stamina = Model().mStamina();
        Click(popup->Btn_GemBuy);
        RunFrames(2);
        EXPECT_EQ(Model().mStamina(), stamina + 20) << i;
        EXPECT_FALSE(Window(UI_BuyEnergy_Popup::kName));
    }
    EXPECT_EQ(Model().DiamondCount(), 50);
    auto* popup = Open<UI_BuyEnergy_Popup>(UI_BuyEnergy_Popup::kName);
    Click(popup->Btn_GemBuy);
    EXPECT_EQ(Model().DiamondCount(), 50);  // short: tip 7 and the diamond lack shop
    EXPECT_TRUE(Window(UI_LackShop_Gem::kName));

    struct Case {
        int tickets;
        bool staysOpen;
    };
    // A use costs one ticket and gives 5 stamina. From 3 tickets 2 remain and the popup stays
    // open; from 1 ticket none remain and it closes.
    for (const Case c : {Case{3, true}, Case{1, false}}) {
        // The popup and the diamond shop are still open from the step before, and a popup that
        // stays open would carry over into the next case.
        UI_Manager::GetInstance()->RemoveAllWindowByLayerName("PopUp");
        RunFrames(1);
        SetTickets(c.tickets);
        popup = Open<UI_BuyEnergy_Popup>(UI_BuyEnergy_Popup::kName);
        const int stamina = Model().mStamina();
        Click(popup->Btn_VideoBuy);
        RunFrames(2);
        EXPECT_EQ(Model().mStamina(), stamina + 5) << c.tickets;
        EXPECT_EQ(Model().GetMovieTicketCount(), c.tickets - 1);
        EXPECT_EQ(Window(UI_BuyEnergy_Popup::kName), c.staysOpen) << c.tickets;
    }

    UI_Manager::GetInstance()->RemoveAllWindowByLayerName("PopUp");
    RunFrames(1);
    SetTickets(0);
    sdk->Answer("hasRewardAd", true);
    popup = Open<UI_BuyEnergy_Popup>(UI_BuyEnergy_Popup::kName);
    const int stamina = Model().mStamina();
    Click(popup->Btn_VideoBuy);
    Ad(T::AdShown);
    Ad(T::RewardAdShowFinished);
    RunFrames(2);
    // The shown and finished events together bring 5 stamina, not 5 for each.
    EXPECT_EQ(Model().mStamina(), stamina + 5);
    EXPECT_FALSE(Window(UI_BuyEnergy_Popup::kName));
}

TEST_F(OfferWindowsTest, AnEndlessRunIsBoughtOnceADay) {
    gm->mEndlessDiamondBuyTimes_ = 1;
    const int runs = gm->mEndlessRemainingTimes_;
    // Enough for two purchases at 50, so the second one is refused because the day's purchase is
    // used up and not for want of diamonds: 120 - 50 leaves 70, and 70 it stays.
    SetDiamonds(120);
    auto* buy = Open<UI_Activity_BuyPlayTime>(UI_Activity_BuyPlayTime::kName);
    ASSERT_NE(buy, nullptr);
    buy->InitByEndless(50);
    EXPECT_EQ(buy->Text_GemNum->text(), "X50");
    Click(buy->Btn_BuyPlayTime);
    RunFrames(2);
    EXPECT_EQ(Model().DiamondCount(), 70);
    EXPECT_EQ(gm->mEndlessRemainingTimes_, runs + 1);
    EXPECT_EQ(gm->mEndlessDiamondBuyTimes_, 0);
    // The first window is not used again; the price has to be set on the newly opened one.
    buy = Open<UI_Activity_BuyPlayTime>(UI_Activity_BuyPlayTime::kName);
    buy->InitByEndless(50);
    Click(buy->Btn_BuyPlayTime);
    EXPECT_EQ(Model().DiamondCount(), 70);
    EXPECT_TRUE(Window("UI_Tips_Common"));
}

}  // namespace
}  // namespace game
