/*
 * Runs purchases from the pay call to the SDK's result and checks what the player is given, what
 * is counted and which events go out. A pay call keeps the encrypted payload in
 * gm->mPendingPayments_. A success for the same pay id takes it from there, grants it and applies
 * the side effects of the product's kind. Results are fed in by hand through
 * Payments::OnPaymentResultWithPayload. Most tests read the controller, the model and the recorded
 * analytics, so they clear the SDK's calls before the step they want to look at.
 */
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/Cents.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "online/Payments.h"
#include "online/VipMails.h"
#include "online/net/HTTPSendClient.h"
#include "online/tests/PackagedOnlineTest.h"
#include "platform/engine/GameObject.h"
#include "protocol/Plane.pb.h"
#include "tests/support/NeutralUiLinks.h"
#include "ui/UI_Manager.h"
#include "ui/links/ChatLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

// Result codes as the SDK reports them. The tests also use 3 for a cancel and 4 for an error of
// the payment system.
constexpr int kSuccess = 1;
constexpr int kFailed = 2;

// Purchases on the packaged store: each test gives the products it buys a charge point of its own kind.
class PurchaseTest : public testsupport::PackagedOnlineTest {
protected:
    // The packaged products are removed, so a pay id is known only if the test adds it. Stage 3
    // decides which daily gift set is shown.
    void SetUp() override {
        PackagedOnlineTest::SetUp();
        model->mChargePointInfos_.clear();
        model->mAchieveStage_ = 3;
    }
    // Adds a product, or replaces the one with the same pay id. The kind goes into index, and the
    // side effects of a purchase depend on it. The price is held both as a float and in cents,
    // 4.99 being 499, and the totals are checked in cents.
    std::shared_ptr<ChargePointInfo> Product(int payId, int chargeType, float usd) {
        auto info = std::make_shared<ChargePointInfo>();
        info->payID = payId;
        info->index = chargeType;
        info->usd = usd;
        info->price_amount = usd;
        info->usd_cents = info->price_cents = Cents::Of(usd);
        model->mChargePointInfos_[payId] = info;
        return info;
    }
    // Starts the purchase and answers it as the SDK would.
    std::string Buy(int payId, const PaymentItems& payload) {
        // Returns the encrypted text so that a test can hand it back as the SDK's answer. The call
        // goes to Payments and not through gm->PayWithPayload, so the refusal of a second purchase
        // or an unknown product, tested through gm, is not exercised here.
        const std::string text = HTTPSendClient::UEncrypt(payload.SerializeAsString());
        Payments::PayWithPayload(*gm, payId, text);
        return text;
    }
    // Looks at the analytics events since the SDK's calls were last cleared.
    bool Has(const std::string& name) const {
        const auto names = EventNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    int Count(const std::string& name) const {
        const auto names = EventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(PurchaseTest, ASuccessGrantsThePendingPayloadOnce) {
    Product(23, 16, 4.99f);
    PaymentItems payload = BackEnd::NewPaymentItems();
    payload.set_gold(300);
    payload.set_diamond(50);
    // The balances are taken before the purchase, as the checks compare against what the player
    // already had.
    const int gold = model->GoldCount();
    const int diamond = model->DiamondCount();
    const std::string text = Buy(23, payload);
    ASSERT_EQ(gm->mPendingPayments_.size(), 1u);

    Payments::OnPaymentResultWithPayload(*gm, kSuccess, 10023, text);  // the id arrives raised by 10000
    EXPECT_EQ(model->GoldCount(), gold + 300);
    EXPECT_EQ(model->DiamondCount(), diamond + 50);
    EXPECT_TRUE(gm->mPendingPayments_.empty());
    EXPECT_TRUE(gm->mIsPayPlayer_);
    EXPECT_TRUE(gm->mBoughtDiamondTag_);
    // The total is in cents and exact, while the order list below holds 500 for the same purchase.
    EXPECT_EQ(gm->mTotalPayments_, 499);
    EXPECT_EQ(gm->mPayOrders, (std::vector<std::int64_t>{500}));
    EXPECT_EQ(Count("first_purchase"), 1);
    EXPECT_TRUE(Has("aerix_purchase"));
    EXPECT_TRUE(Has("coinChange") && Has("gemChange"));
    EXPECT_FALSE(Has("purchase_before_lvl2"));

    // The same result again, and a success nothing was started for: nothing more.
    sdk->ClearCalls();
    // The first success removed the pending entry, so this one finds nothing to grant. The plain
    // id 23 and the raised 10023 mean the same purchase.
    Payments::OnPaymentResultWithPayload(*gm, kSuccess, 23, text);
    Payments::OnPaymentResultWithPayload(*gm, kSuccess, 23, "");
    EXPECT_EQ(model->GoldCount(), gold + 300);
    EXPECT_EQ(gm->mTotalPayments_, 499);
    EXPECT_TRUE(Events().empty());
}

// One purchase is in flight from the pay call to its result (or a minute of real time): a second tap sends
// nothing; a failure fires "PaymentResultFailed" and frees the buttons, a cancel frees them quietly.
TEST_F(PurchaseTest, OnePurchaseIsInFlightUntilItsResult) {
    Product(23, 16, 4.99f);
    std::vector<std::string> failed;
    engine::GameObject* listener = engine::GameObject::Create("Listener");
    UI_Manager::GetInstance()->RegisterRefreshEvent(
        listener, [&failed](const std::string& p) { failed.push_back(p); }, "PaymentResultFailed");
    PaymentItems payload = BackEnd::NewPaymentItems();
    payload.set_diamond(120);
    const std::string text = HTTPSendClient::UEncrypt(payload.SerializeAsString());
    const int diamond = model->DiamondCount();
    sdk->ClearCalls();

    // The return value tells whether a purchase was started. The controller's own call keeps the
    // state of the one in flight.
    EXPECT_TRUE(gm->PayWithPayload(23, text));
    EXPECT_FALSE(gm->PayWithPayload(23, text));  // the double tap
    EXPECT_TRUE(gm->IsPurchaseInFlight());
    EXPECT_EQ(sdk->CallCount("pay"), 1u);
    Payments::OnPaymentResultWithPayload(*gm, kSuccess, 10023, text);
    // A success ends the flight at once, without a frame in between, so the next purchase can
    // start directly.
    EXPECT_FALSE(gm->IsPurchaseInFlight());
    EXPECT_EQ(model->DiamondCount(), diamond + 120);
    Payments::OnPaymentResultWithPayload(*gm, kSuccess, 23, text);  // delivered twice
    EXPECT_EQ(model->DiamondCount(), diamond + 120);

    EXPECT_TRUE(gm->PayWithPayload(23, text));
    Payments::OnPaymentResultWithPayload(*gm, kFailed, 23, "");
    EXPECT_FALSE(gm->IsPurchaseInFlight());
    // The failure event carries the pay id as text.
    EXPECT_EQ(failed, (std::vector<std::string>{"23"}));
    EXPECT_EQ(model->DiamondCount(), diamond + 120);

    EXPECT_TRUE(gm->PayWithPayload(23, text));
    Payments::OnPaymentResultWithPayload(*gm, 3, 23, "");  // cancel
    EXPECT_FALSE(gm->IsPurchaseInFlight());
    // The count is still one, from the failure before: a cancel frees the buttons but tells the
    // listener nothing.
    EXPECT_EQ(failed.size(), 1u);
    Payments::OnPaymentResultWithPayload(*gm, 4, 10023, "");  // a payment-system error
    // An error is reported like a failure. The id came as 10023 and reaches the listener as 23,
    // and it is reported though no purchase is in flight any more.
    EXPECT_EQ(failed, (std::vector<std::string>{"23", "23"}));

    // No answer at all: the next purchase may start after a minute of real time.
    EXPECT_TRUE(gm->PayWithPayload(23, text));
    // Frames of one second each: after 59 the purchase still blocks others, after 61 it no longer
    // does.
    RunFrames(59, 1.0);
    EXPECT_TRUE(gm->IsPurchaseInFlight());
    RunFrames(2, 1.0);
    EXPECT_FALSE(gm->IsPurchaseInFlight());
    // One call for each purchase that was started: the success, the failure, the cancel and the
    // one without an answer. The double tap added none.
    EXPECT_EQ(sdk->CallCount("pay"), 4u);
    // The callback holds a reference to the local list, so it has to be unregistered before this
    // test ends.
    UI_Manager::GetInstance()->UnRegisterRefreshEvent(listener);
    engine::Object::DestroyImmediate(listener);
}

TEST_F(PurchaseTest, APayIdThatIsNoProductSendsNothing) {
    sdk->ClearCalls();
    // The product is looked up before anything is stored or sent, so an unknown id leaves no
    // pending entry and does not block the next purchase.
    EXPECT_FALSE(gm->PayWithPayload(999, "x"));
    EXPECT_FALSE(gm->IsPurchaseInFlight());
    EXPECT_EQ(sdk->CallCount("pay"), 0u);
    EXPECT_TRUE(gm->mPendingPayments_.empty());
    EXPECT_TRUE(log.Contains("PayWithPayload PayId:999: no such product"));
}

TEST_F(PurchaseTest, TheSentPayloadIsGrantedWhateverComesBack) {
    Product(15, 16, 0.99f);
    PaymentItems payload = BackEnd::NewPaymentItems();
    payload.set_gold(100);
    const int gold = model->GoldCount();
    Buy(15, payload);
    // A well-formed payload with another amount. The grant must come from the pending entry, so
    // the 999999 is noticed in the log and has no effect on the balance.
    PaymentItems forged = BackEnd::NewPaymentItems();
    forged.set_gold(999999);
    Payments::OnPaymentResultWithPayload(*gm, kSuccess, 15, HTTPSendClient::UEncrypt(forged.SerializeAsString()));
    EXPECT_EQ(model->GoldCount(), gold + 100);
    EXPECT_TRUE(log.Contains("differs from the one sent"));

    Buy(15, payload);
    // Text that cannot be read at all does not hold up the grant either: the second purchase adds
    // its own 100, which makes 200.
    Payments::OnPaymentResultWithPayload(*gm, kSuccess, 15, "%%not-a-payload");
    EXPECT_EQ(model->GoldCount(), gold + 200);
}

// Bad results: each grants nothing and says so in one line. A pending payload that does not decipher (sent
// under another key, damaged in the save) changes nothing at all, so a later result may still grant it.
TEST_F(PurchaseTest, ResultsThatCannotBeGrantedChangeNothingWithOneLineEach) {
    Product(15, 16, 0.99f);
    const int gold = model->GoldCount();
    sdk->ClearCalls();
    Payments::OnPaymentResultWithPayload(*gm, kSuccess, 15, "anything");
    // Without a pending entry the returned text is not a substitute for one, even when the result
    // says success.
    EXPECT_EQ(log.Count("PaymentResultWithPayload PayId:15: no purchase of it is pending; nothing changes"), 1u);

    // The pay call stores the text without deciphering it, so the problem appears only when the
    // result arrives.
    Payments::PayWithPayload(*gm, 15, "not-a-payload");
    sdk->ClearCalls();
    log.Clear();
    Payments::OnPaymentResultWithPayload(*gm, kSuccess, 15, "not-a-payload");
    EXPECT_EQ(log.Count("PaymentResultWithPayload PayId:15: the pending payload does not decipher"), 1u) << log.Text();
    EXPECT_EQ(log.WarningCount(), 1u) << log.Text();
    // The entry stays pending. Deciphering must therefore come before the entry is removed and
    // before the marks and totals below are set.
    EXPECT_EQ(gm->mPendingPayments_.size(), 1u);
    EXPECT_EQ(model->GoldCount(), gold);
    EXPECT_FALSE(gm->mBoughtDiamondTag_);
    EXPECT_FALSE(gm->mIsPayPlayer_);
    EXPECT_EQ(gm->mTotalPayments_, 0);
    EXPECT_TRUE(Events().empty());
}

TEST_F(PurchaseTest, AFailureGrantsNothingAndRemovesTheMedalMask) {
    // The pay ids are 100 plus the kind, so the failure of 120 below belongs to kind 20, a medal
    // for which nothing was started.
    for (const int type : {20, 21, 37, 42, 43}) Product(100 + type, type, 9.99f);
    Product(5, 16, 0.99f);
    Buy(5, BackEnd::NewPaymentItems());
    gm->PopUpNetConnectingUI(false, "");
    Payments::OnPaymentResultWithPayload(*gm, kFailed, 120, "");
    Payments::OnPaymentResultWithPayload(*gm, kFailed, 5, "");
    // The one event comes from starting the purchase of 5; the two failures add none.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"purchase_intention"}));
    EXPECT_TRUE(gm->mPendingPayments_.empty());
    EXPECT_FALSE(gm->mIsPayPlayer_);
    EXPECT_EQ(model->mMedalGotTag_, 0);
}

TEST_F(PurchaseTest, MedalsAndCardsTakeTheirSideEffects) {
    // Sets the game's clock to the start time of the test, which the purchase date of the month
    // card is compared with below.
    gm->mSyncTime_ = static_cast<std::uint64_t>(kStartMs);
    struct Case {
        int chargeType;
        int oldTag, newTag;
        std::vector<std::string> events;
    };
    // Kinds 20 and 21 set the old medal tag, 36 and 37 the new one, with 1 for the lesser medal
    // and 2 for gold. Both gold kinds send the event.
    const std::vector<Case> cases = {
        {20, 1, 0, {}}, {21, 2, 0, {"buy_gold_medal"}}, {36, 0, 1, {}}, {37, 0, 2, {"buy_gold_medal"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chargeType);
        model->mMedalGotTag_ = model->mMedalGotTagNew_ = 0;
        Product(60 + c.chargeType, c.chargeType, 9.99f);
        Buy(60 + c.chargeType, BackEnd::NewPaymentItems());
        sdk->ClearCalls();
        // The returned text is empty, and the grant goes through all the same because the payload
        // is the pending one.
        Payments::OnPaymentResultWithPayload(*gm, kSuccess, 60 + c.chargeType, "");
        RunFrames(2);
        EXPECT_EQ(model->mMedalGotTag_, c.oldTag);
        EXPECT_EQ(model->mMedalGotTagNew_, c.newTag);
        EXPECT_EQ(Has("buy_gold_medal"), !c.events.empty());
    }
    // A gold medal bought twice a day: one ticket mail for today.
    const auto tickets = std::count_if(model->mLocalEmails_.begin(), model->mLocalEmails_.end(),
                                       [](const Email& e) { return e.id().starts_with("LocalReward3-"); });
    // Kinds 21 and 37 are both gold medals and were both bought above, yet the day has just one
    // ticket mail.
    EXPECT_EQ(tickets, 1);

    Product(33, 33, 4.99f);
    gm->MonthCardRewardIndexes = 5;
    Buy(33, BackEnd::NewPaymentItems());
    Payments::OnPaymentResultWithPayload(*gm, kSuccess, 33, "");
    // Buying the card starts its rewards anew: the index goes from 5 back to 0.
    EXPECT_EQ(gm->MonthCardRewardIndexes, 0);
    EXPECT_NEAR(static_cast<double>(gm->mMonthCardPurcchasingDate_), static_cast<double>(kStartMs), 1000.0);
    EXPECT_TRUE(gm->mBuyLoyaltyCard10_);
    EXPECT_TRUE(std::any_of(model->mLocalEmails_.begin(), model->mLocalEmails_.end(),
                            [](const Email& e) { return e.id() == "LocalMC:0"; }));
}

TEST_F(PurchaseTest, RevenueFollowsThePayIdsOwnProductAndTheWindowCountsCents) {
    // Two products share kind 20. If the price were looked up by kind, the one with pay id 1 would
    // come first and 99.99 would be counted in place of 0.99.
    Product(7, 20, 0.99f);
    // Another product of the same kind listed first must not be the one counted.
    Product(1, 20, 99.99f);
    auto window = std::make_shared<TotalPay>();
    // The window reaches one second to each side of the start time, so the purchases in the loop
    // fall inside it.
    window->set_starttime(static_cast<std::uint64_t>(kStartMs - 1000));
    window->set_endtime(static_cast<std::uint64_t>(kStartMs + 1000));
    model->mTotalPayData = window;
    for (int i = 0; i < 29; ++i) {
        Buy(7, BackEnd::NewPaymentItems());
        Payments::OnPaymentResultWithPayload(*gm, kSuccess, 7, "");
    }
    // 29 purchases of 99 cents make 2871. Adding whole cents keeps the sum exact, where adding
    // 0.99 as a float could drift.
    EXPECT_EQ(gm->mTotalPayValue_, 2871);
    EXPECT_EQ(gm->mTotalPayments_, 2871);
    EXPECT_EQ(Count("Recharge_sum"), 29);
    EXPECT_EQ(Count("first_purchase"), 1);

    // The window now ended a millisecond ago. The purchase that follows still succeeds but leaves
    // the window's sum at 2871.
    model->mTotalPayData->set_endtime(static_cast<std::uint64_t>(kStartMs - 1));
    Buy(7, BackEnd::NewPaymentItems());
    Payments::OnPaymentResultWithPayload(*gm, kSuccess, 7, "");
    EXPECT_EQ(gm->mTotalPayValue_, 2871);
    EXPECT_TRUE(Has("amount_spent_10"));
}

TEST_F(PurchaseTest, WithoutAChargePointOnlyTheEventGoesOut) {
    const int gold = model->GoldCount();
    PaymentItems payload = BackEnd::NewPaymentItems();
    payload.set_gold(5);
    // No product was added for 77, and this call starts the purchase all the same. The missing
    // charge point is noticed when the result arrives, and then neither the gold nor the totals
    // change.
    Buy(77, payload);
    Payments::OnPaymentResultWithPayload(*gm, kSuccess, 77, "");
    EXPECT_EQ(model->GoldCount(), gold);
    EXPECT_FALSE(gm->mIsPayPlayer_);
    EXPECT_EQ(gm->mTotalPayments_, 0);
    EXPECT_TRUE(log.Contains("no charge point"));
}

TEST_F(PurchaseTest, APlanePayloadOpensTheCelebrationFirst) {
    Product(40, 40, 9.99f);
    model->InitAllPlaneData();
    ASSERT_FALSE(model->mAllPlaneDataDic_.empty());
    const int planeRow = model->mAllPlaneDataDic_.rbegin()->first;
    // Marks the last plane as not owned, since otherwise the check at the end would hold without
    // any grant.
    model->mAllPlaneDataDic_.rbegin()->second->mGotTag_ = false;
    PaymentItems payload = BackEnd::NewPaymentItems();
    payload.set_getplaneindex(std::to_string(planeRow));
    payload.set_gold(10);
    Buy(40, payload);
    Payments::OnPaymentResultWithPayload(*gm, kSuccess, 40, "");
    EXPECT_TRUE(model->mAllPlaneDataDic_.rbegin()->second->mGotTag_);
}

TEST_F(PurchaseTest, ResultsWithoutPayloadMoveOnlyTheMedals) {
    Product(50, 37, 9.99f);
    // No product has pay id 22 or 44, so here the id itself decides the medal: 22 sets the old tag
    // to 1 and 44 sets it to 2. Pay id 50 does have a product, and its kind 37 sets the new tag.
    Payments::OnPaymentResult(*gm, kSuccess, 22);
    EXPECT_EQ(model->mMedalGotTag_, 1);
    Payments::OnPaymentResult(*gm, kSuccess, 44);
    EXPECT_EQ(model->mMedalGotTag_, 2);
    Payments::OnPaymentResult(*gm, kSuccess, 50);
    EXPECT_EQ(model->mMedalGotTagNew_, 2);
    Payments::OnPaymentResult(*gm, kFailed, 23);
    EXPECT_FALSE(gm->mIsPayPlayer_);
    EXPECT_TRUE(Events().empty());

    model->mMedalGotTag_ = model->mMedalGotTagNew_ = 0;
    // The scripted SDK now reports the subscription as active. The check restores the gold medal
    // from that, after both tags were cleared and without a purchase.
    sdk->Answer("isSubscriptionActive", true);
    Payments::CheckSubscriptions(*gm);
    EXPECT_EQ(model->mMedalGotTagNew_, 2);
}

// The packs of the daily gift sets, the custom gifts, the level fund and the chat gift of the last diamond pack.
TEST_F(PurchaseTest, PacksAndTheLevelFundTakeTheirSideEffects) {
    // Buys one product of the given kind from start to success. The pay id is derived from the
    // kind, so different kinds do not replace each other's product.
    const auto buy = [&](int chargeType) {
        Product(100 + chargeType, chargeType, 1.99f);
        Buy(100 + chargeType, BackEnd::NewPaymentItems());
        Payments::OnPaymentResultWithPayload(*gm, kSuccess, 100 + chargeType, "");
    };
    // Stage 3 shows the second of the four sets; only the bought pack of it goes.
    const struct {
        int chargeType, pack;
    } packs[] = {{3, 2}, {73, 2}, {6, 4}, {75, 4}, {48, 3}, {74, 3}, {49, 1}, {72, 1}, {71, 5}};
    // Kind and the pack it takes away. Two kinds may lead to the same pack, as 3 and 73 both do to
    // pack 2.
    for (const auto& c : packs) {
        SCOPED_TRACE(c.chargeType);
        // The sets are made anew for each kind, because the purchase before has removed a pack.
        // Each pack gets a pay id so that it counts as present.
        model->mDailyGiftsList = std::make_shared<std::vector<DailyGifts>>(4);
        for (DailyGifts& set : *model->mDailyGiftsList)
            for (KAC* kac : {set.mutable_giftpack1(), set.mutable_giftpack2(), set.mutable_giftpack3(),
                             set.mutable_giftpack4(), set.mutable_giftpack5()})
                kac->set_payid(1);
        buy(c.chargeType);
        const DailyGifts& shown = (*model->mDailyGiftsList)[1];
        const bool held[] = {shown.has_giftpack1(), shown.has_giftpack2(), shown.has_giftpack3(), shown.has_giftpack4(),
                             shown.has_giftpack5()};
        // For kind 3 the pack is 2, so held[1] must be false and the other four true.
        for (int pack = 1; pack <= 5; ++pack) EXPECT_EQ(held[pack - 1], pack != c.pack) << pack;
        // The sets on both sides of the shown one keep their packs, so the removal does not reach
        // beyond the stage's own set.
        EXPECT_TRUE((*model->mDailyGiftsList)[0].has_giftpack2() && (*model->mDailyGiftsList)[2].has_giftpack4());
    }
    model->mDailyGiftsList.reset();
    buy(3);  // no daily gift set: nothing to take away

    // Fills six slots. Kind 31 clears slots 2 and 3 only, and the picks of the other slots must
    // survive.
    for (int slot = 0; slot < 6; ++slot) gm->mCustomGiftData_[slot] = NewComerSign{};
    buy(31);
    std::vector<int> left;
    for (const auto& [slot, pick] : gm->mCustomGiftData_) left.push_back(slot);
    EXPECT_EQ(left, (std::vector<int>{0, 1, 4, 5}));
    EXPECT_TRUE(gm->mBuySelectPack15_);

    int payed = 0;
    UI_Manager::GetInstance()->RegisterRefreshEvent(
        Make("listener"), [&](const std::string&) { ++payed; }, "PayedLevelFund");
    buy(80);
    EXPECT_TRUE(gm->mBuyLevelFundTag_);
    // The listener has run by the time the purchase returns; no frame is needed.
    EXPECT_EQ(payed, 1);

    struct Chat : testsupport::NeutralChatManager {
        std::vector<ChatGiftType> gifts;
        void SendChatGift(ChatGiftType type) override { gifts.push_back(type); }
    } chat;
    // The binding has to be held in a variable, so that the purchases below still find the chat.
    const auto bound = Link<IAXChatManager>::Bind(chat);
    buy(18);
    buy(19);
    // Two purchases, one gift: only one of the two kinds sends a gift to the chat.
    EXPECT_EQ(chat.gifts, std::vector<IAXChatManager::ChatGiftType>{IAXChatManager::ChatGiftType::ePayMoneyGift});
    EXPECT_TRUE(gm->mBoughtDiamondTag_);
}

}  // namespace
}  // namespace game
