/*
 * Covers the month card from its sale or free come-back gift to its start, and the places that
 * show it. A claim or purchase pays its diamonds at once, while the start date depends on the
 * server clock: with a clock the date is written directly, without one the start is counted as
 * pending until the clock arrives. The tests follow that path through the windows, the payment
 * callbacks and the mails, and read the result from the shared card state. Dates are kept in
 * milliseconds, whereas the fixture's current time is in seconds.
 */
#include "model/RefreshEvent.h"
#include "model/ServerClock.h"
#include "online/VipMails.h"
#include "persistence/config/ServerConfig.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/UI_LackShop_Gem.h"
#include "screens/offers/UI_LoyaltyCard.h"
#include "screens/offers/UI_LoyaltyCard_CN.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/BackKeyControl.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

constexpr int kSuccess = 1;

class MonthCardWindowsTest : public testsupport::ShopFixture {
protected:
    // The come-back tag is set inside the opening callback, before the frame that follows, so the
    // window is already in that mode when the frame runs. The result stays null if the callback is
    // not run.
    UI_LoyaltyCard* OpenComeBack() {
        UI_LoyaltyCard* card = nullptr;
        OpenWindow<UI_LoyaltyCard>(UI_LoyaltyCard::kName, "PopUp", [&card](UI_LoyaltyCard& w) {
            w.SetComeBackTag();
            card = &w;
        });
        RunFrames(1);
        return card;
    }
    // Looks the mail up by its id among the model's local mails.
    bool HasMail(const std::string& id) const {
        const auto& mails = Model().mLocalEmails_;
        return std::any_of(mails.begin(), mails.end(), [&](const Email& e) { return e.id() == id; });
    }
    static void BackKey() {
        if (BackKeyControl* back = BackKeyControl::GetInstance()) back->removeMostTopUIWindow();
    }
};

// Come-back mode has one way out: the free claim, which starts the card and grants its 300 diamonds once.
TEST_F(MonthCardWindowsTest, TheComeBackGiftIsTheOnlyWayOutAndGrantsOnce) {
    // Three bits are set beforehand, so that the reset to 0 by the claim can be seen.
    gm->MonthCardRewardIndexes = 0b100110;
    UI_LoyaltyCard* card = OpenComeBack();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->Btn_Free));
    EXPECT_FALSE(Shown(card->Btn_Buy));
    EXPECT_FALSE(Shown(card->Btn_Close));
    // Both the back key and a tap on the panel must leave the window open. The panel may have no
    // click handler at all in this mode, which serves equally well, hence the check before the
    // call.
    BackKey();
    engine::PointerEventData tap;
    if (card->Panel && card->Panel->OnClick) card->Panel->OnClick(tap);
    RunFrames(2);
    ASSERT_TRUE(Window(UI_LoyaltyCard::kName));

    Listen(RefreshGroups::kRefreshMonthCard);
    const int diamonds = Model().DiamondCount();
    Click(card->Btn_Free);
    // The second click follows with no frame in between, before the window has had time to go. It
    // must add nothing: the total rises by 300, not 600.
    Click(card->Btn_Free);
    RunFrames(2);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 300);
    EXPECT_EQ(gm->MonthCardRewardIndexes, 0);
    // The current time in seconds is scaled to milliseconds; the start may differ from it by up to
    // one second.
    EXPECT_NEAR(static_cast<double>(gm->mMonthCardPurcchasingDate_), kNow * 1000.0, 1000.0);
    EXPECT_TRUE(HasMail("LocalMC:0"));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "RefreshMonthCard:"), 1);
    EXPECT_FALSE(Window(UI_LoyaltyCard::kName));
}

// Without the server clock a card waits, claimed days kept, and starts once the clock arrives.
TEST_F(MonthCardWindowsTest, WithoutTheServerClockTheCardStartsWhenTheClockArrives) {
    // A net time of 0 stands for a clock that has not been received yet.
    ServerClock::SetNetTime(0);
    gm->mMonthCardPurcchasingDate_ = 0;
    gm->MonthCardRewardIndexes = 0b1000;
    UI_LoyaltyCard* card = OpenComeBack();
    ASSERT_NE(card, nullptr);
    const int diamonds = Model().DiamondCount();
    Click(card->Btn_Free);
    RunFrames(2);
    // The diamonds do not wait for the clock; the start date and the reset of the claimed days do.
    EXPECT_EQ(Model().DiamondCount(), diamonds + 300);
    EXPECT_EQ(gm->mMonthCardPurcchasingDate_, 0);
    EXPECT_EQ(gm->MonthCardRewardIndexes, 0b1000);
    EXPECT_EQ(gm->mPendingMonthCardStarts_, 1);

    // A distinguished card bought meanwhile waits too.
    VipMails::StartMonthCard(*gm, true);
    // The waiting normal card accounts for 1 and the distinguished card adds 2, so both together
    // give 3 and can be told apart.
    EXPECT_EQ(gm->mPendingMonthCardStarts_, 3);

    // The clock arrives in milliseconds, and this one call starts both waiting cards. The cast
    // comes before the multiplication, so the product is worked out in 64 bits.
    ServerConfig::CheckNetTime(static_cast<std::uint64_t>(kNow) * 1000);
    EXPECT_EQ(gm->mPendingMonthCardStarts_, 0);
    EXPECT_NEAR(static_cast<double>(gm->mMonthCardPurcchasingDate_), kNow * 1000.0, 1000.0);
    EXPECT_NEAR(static_cast<double>(gm->mDistinguishedMonthCardPurchasingDate_), kNow * 1000.0, 1000.0);
    EXPECT_EQ(gm->MonthCardRewardIndexes, 0);
    EXPECT_TRUE(HasMail("LocalMC:0"));
    EXPECT_TRUE(HasMail("LocalDMC:0"));
    EXPECT_TRUE(gm->IsBoughtDistinguishedMonthCard());
}

// The sold card pays 300 diamonds through the offer helper and stays on sale after its purchase.
TEST_F(MonthCardWindowsTest, TheNormalCardIsSoldAndStaysOnSale) {
    auto* card = Open<UI_LoyaltyCard>(UI_LoyaltyCard::kName);
    ASSERT_NE(card, nullptr);
    const auto product = Model().GetChargeInfoByType(33);
    EXPECT_EQ(card->Text_Price->text(), product->price_real);
    EXPECT_FALSE(Shown(card->Btn_Free));
    EXPECT_FALSE(Shown(card->Text_EndTime));
    Click(card->Btn_Buy);
    ASSERT_EQ(Pays(), 1u);
    // The recorded call holds the product's pay id first and the payload second. The payload is
    // handed back unchanged in the result, as a payment service would do.
    const auto* pay = sdk->LastCall("pay");
    EXPECT_EQ(std::get<std::int32_t>(pay->args.at(0)), product->payID);
    gm->OnlineLink().OnPaymentResultWithPayload(kSuccess, product->payID, std::get<std::string>(pay->args.at(1)));
    RunFrames(2);
    EXPECT_NEAR(static_cast<double>(gm->mMonthCardPurcchasingDate_), kNow * 1000.0, 1000.0);
    EXPECT_FALSE(Window(UI_LoyaltyCard::kName));  // the controller closes it

    // The first window is gone, so the pointer is taken anew. The buy button shows although a
    // start date is now set.
    card = Open<UI_LoyaltyCard>(UI_LoyaltyCard::kName);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->Btn_Buy));
    Click(card->Btn_Close);
    RunFrames(2);
    EXPECT_FALSE(Window(UI_LoyaltyCard::kName));
}

// The region window: both prices, and the distinguished card's bought mark and remaining time once a second.
TEST_F(MonthCardWindowsTest, TheFlipCardsShowPricesAndTheDistinguishedCardsTime) {
    EXPECT_FALSE(gm->IsChina());
    auto* cn = Open<UI_LoyaltyCard_CN>(UI_LoyaltyCard_CN::kName);
    ASSERT_NE(cn, nullptr);
    EXPECT_NE(cn->Text_Price_Pro->text().find(Model().GetChargeInfoByType(83)->price_real), std::string::npos);
    EXPECT_TRUE(Shown(cn->Btn_Buy_Pro));
    EXPECT_FALSE(Shown(cn->Bought_Pro));
    // Two dashes take the place of the time while no distinguished card is running.
    EXPECT_NE(cn->Text_RemainingTime_ProFront->text().find("--"), std::string::npos);

    VipMails::StartMonthCard(*gm, true);
    // A little over a second, so that at least one of the once-a-second updates falls within it.
    RunSeconds(1.1);
    EXPECT_FALSE(Shown(cn->Btn_Buy_Pro));
    EXPECT_TRUE(Shown(cn->Bought_Pro));
    // A text that still equals the raw format would mean that no time had been filled in.
    EXPECT_NE(cn->Text_RemainingTime_ProBack->text(), cn->mRemainigFormatText);
    EXPECT_EQ(cn->Text_RemainingTime_ProBack->text().find("--"), std::string::npos);
    EXPECT_TRUE(Shown(cn->Btn_Buy_Lit));  // the normal card never counts as bought

    // The page index goes from 0 to 1 and back to 0 with the second flip. The first flip also
    // records the tutorial as done and hides its finger.
    cn->Flip(true);
    EXPECT_EQ(cn->mDistinguishedPageIndex, 1);
    EXPECT_TRUE(gm->IsTutorMonthCard);
    EXPECT_FALSE(Shown(cn->Tutorial_Finger_up));
    cn->Flip(true);
    EXPECT_EQ(cn->mDistinguishedPageIndex, 0);
    Click(cn->Btn_Back);
    RunFrames(2);
    EXPECT_FALSE(Window(UI_LoyaltyCard_CN::kName));
}

// The shop's and the diamond lack shop's month-card entries are bound holders that stay hidden.
TEST_F(MonthCardWindowsTest, TheShopEntriesAreBoundAndStayHidden) {
    Page_ShopSAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    auto* lack = Open<UI_LackShop_Gem>(UI_LackShop_Gem::kName);
    ASSERT_NE(lack, nullptr);
    for (Btn_BuyLoyaltyCardSAComponent* entry :
         {static_cast<Btn_BuyLoyaltyCardSAComponent*>(page->Btn_BuyLoyaltyCard.get()),
          static_cast<Btn_BuyLoyaltyCardSAComponent*>(lack->Btn_BuyLoyaltyCard_LackShop.get())}) {
        ASSERT_NE(entry, nullptr);
        entry->BindUIComponents();  // hidden from the start, so never woken
        EXPECT_TRUE(entry->imgIcon && entry->Text_TMP_Price && entry->Text_EndTime && entry->Text_LoyaltyCard_View);
    }
    // A month-card refresh must not bring the entries into view, so they are checked after the
    // event and a frame.
    FireRefreshEvent(RefreshGroups::kRefreshMonthCard);
    RunFrames(1);
    EXPECT_FALSE(page->Btn_BuyLoyaltyCard->gameObject()->activeSelf());
    EXPECT_FALSE(lack->Btn_BuyLoyaltyCard_LackShop->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
