/*
 * Tests three parts of the offers around the daily supply: the claim paid by a ticket or a video,
 * the day's packs, and the timed login panel. The claim depends on two fields of gm, the number of
 * claims left and the time of the next one, together with the tickets held and the ad SDK's
 * answers. The tests set these, click the shop's button and close the reward dialog before they go
 * on. Ad results and payment results are sent in by the test itself, and the clock moves only
 * through SetNow.
 */
#include "framework/sdk/NimboSdkListener.h"
#include "model/items/ItemData.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Resources.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/DailyGiftSAComponent.h"
#include "screens/offers/DailySupply.h"
#include "screens/offers/TimingLogin_SupplySAComponent.h"
#include "screens/offers/UI_OfferGift_Shop.h"
#include "screens/offers/tests/ShopFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr int kSuccess = 1;

class DailySupplyWindowsTest : public testsupport::ShopFixture {
protected:
    // Three claims free, no wait and no tickets: a test that wants a ticket has to ask for it
    // through SetTickets.
    void SetUp() override {
        ShopFixture::SetUp();
        gm->mGetDailyAdRewardTimes_ = 3;
        gm->mNextValidDailyAdRewardTimestamp = 0;
        SetTickets(0);
    }
    UI_OfferGift_Shop* OpenShop() { return Open<UI_OfferGift_Shop>(UI_OfferGift_Shop::kName); }
    // Uses up what is held before adding, so n is the final number and not an increase. Both calls
    // are skipped for an amount of 0.
    void SetTickets(int n) {
        const int held = Model().GetMovieTicketCount();
        if (held > 0) Model().ConsumeMovieTicket(held, "");
        if (n > 0) Model().AddItemToStorage(ItemType::eMovieTicket, n, true);
    }
    void CloseGotItem() {
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_GotItem", true);
        RunFrames(2);
    }
    // A missing task counts as 0 steps, so the tests can compare differences.
    int VideoTaskSteps() {
        const auto* task = Model().GetDailyTaskDic().Find(DailyTaskType::eWatchAD);
        return task ? task->mAchiveCount_ : 0;
    }
    // Sends an ad event as the SDK would, with the same fixed arguments each time; just the type
    // differs between the calls.
    static void AdEvent(NimboSdk::AdEventType type) { NimboSdkListener::OnAdEvent.Invoke(type, 1, "freevideo", 2); }
    std::vector<DailyGiftSAComponent*> ShownGifts() {
        std::vector<DailyGiftSAComponent*> rows;
        // The search covers the whole scene, so rows that are inactive, or that sit under an
        // inactive parent, are left out.
        for (auto* row : engine::Object::FindObjectsOfType<DailyGiftSAComponent>())
            if (row->gameObject()->activeInHierarchy()) rows.push_back(row);
        return rows;
    }
    static KAC Pack(int payId) {
        KAC kac;
        kac.set_payid(static_cast<std::uint32_t>(payId));
        kac.set_gold(1000);
        kac.set_diamond(60);
        return kac;
    }
};

// Three claims follow one another; after that one claim every five minutes, with a live wait text.
TEST_F(DailySupplyWindowsTest, ThreeClaimsThenOneEveryFiveMinutes) {
    // Five tickets cover the four claims of this test, so no video is involved.
    SetTickets(5);
    UI_OfferGift_Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const int diamonds = Model().DiamondCount();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Shown(shop->Btn_VideoBuy)) << i;
        Click(shop->Btn_VideoBuy);
        // Each claim opens a reward dialog, which has to go before the next click.
        CloseGotItem();
    }
    EXPECT_EQ(Model().DiamondCount(), diamonds + 3 * DailySupply::kDiamonds);
    EXPECT_EQ(gm->mGetDailyAdRewardTimes_, 0);
    EXPECT_FALSE(Shown(shop->Btn_VideoBuy));
    EXPECT_TRUE(Shown(shop->Bg_BoughtMask_Video));
    RunFrames(1);
    // The wait starts at 5 minutes and is already running: the search text matches anything from
    // 00:04:50 to 00:04:59.
    EXPECT_NE(shop->Text_Claimed->text().find("00:04:5"), std::string::npos);
    Click(shop->Btn_VideoBuy);  // hidden and not ready: nothing
    EXPECT_EQ(Model().DiamondCount(), diamonds + 3 * DailySupply::kDiamonds);

    // The wait is 300 seconds, so 301 lies just past it.
    SetNow(kNow + 301);
    RunFrames(1);
    EXPECT_TRUE(Shown(shop->Btn_VideoBuy));
    Click(shop->Btn_VideoBuy);
    CloseGotItem();
    // The fourth claim came from the elapsed wait and not from the counter, which stays at 0 and
    // does not go negative. A new wait begins at once.
    EXPECT_EQ(gm->mGetDailyAdRewardTimes_, 0);
    EXPECT_FALSE(DailySupply::IsReady());

    // No claims left and the wait over in the past: ready.
    gm->mNextValidDailyAdRewardTimestamp = (kNow - 1) * 1000;
    EXPECT_TRUE(DailySupply::IsReady());
}

// A ticket is spent before any video; a ticket and a finished video each count one step of the video task.
TEST_F(DailySupplyWindowsTest, ATicketGoesFirstAndEachClaimIsOneTaskStep) {
    SetTickets(1);
    UI_OfferGift_Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Shown(shop->Icon_VideoTicketNew));
    const int steps = VideoTaskSteps();
    Click(shop->Btn_VideoBuy);
    // The ticket paid for the claim, so the SDK was not asked to show a video.
    EXPECT_EQ(sdk->CallCount("showRewardAd"), 0u);
    EXPECT_EQ(Model().GetMovieTicketCount(), 0);
    EXPECT_EQ(VideoTaskSteps(), steps + 1);
    CloseGotItem();

    sdk->Answer("hasRewardAd", true);
    const int diamonds = Model().DiamondCount();
    Click(shop->Btn_VideoBuy);
    EXPECT_EQ(sdk->CallCount("showRewardAd"), 1u);
    // The button is locked from the click until an ad event comes back, which prevents a second
    // video from being requested.
    EXPECT_FALSE(shop->Btn_VideoBuy->interactable());
    AdEvent(NimboSdk::AdEventType::AdShown);  // interim: no grant
    EXPECT_TRUE(shop->Btn_VideoBuy->interactable());
    EXPECT_EQ(Model().DiamondCount(), diamonds);
    AdEvent(NimboSdk::AdEventType::RewardAdShowFinished);
    // The finish event is sent twice on purpose: one video must give one grant and one task step.
    AdEvent(NimboSdk::AdEventType::RewardAdShowFinished);
    RunFrames(2);
    EXPECT_EQ(Model().DiamondCount(), diamonds + DailySupply::kDiamonds);
    // One step for the ticket and one for the video.
    EXPECT_EQ(VideoTaskSteps(), steps + 2);
    CloseGotItem();

    sdk->Answer("hasRewardAd", false);
    Click(shop->Btn_VideoBuy);  // no ticket, no video: a tip only
    // Of the three claims the ticket and the video used one each; the failed attempt takes none,
    // so 1 is left.
    EXPECT_EQ(gm->mGetDailyAdRewardTimes_, 1);
}

// The day's packs of known products each get a row; a bought pack leaves by its pay id, whatever its kind.
TEST_F(DailySupplyWindowsTest, DailyPacksShowKnownProductsAndABoughtPackLeaves) {
    const int kindFour = Model().GetChargeInfoByType(4)->payID;
    const int kindFive = Model().GetChargeInfoByType(5)->payID;
    DailyGifts set;
    *set.mutable_giftpack1() = Pack(kindFour);
    *set.mutable_giftpack2() = Pack(kindFive);
    *set.mutable_giftpack3() = Pack(999999);  // no product
    // The list holds four equal sets; with stage 0 the shop uses the first, which is the one
    // checked after the purchase.
    Model().mDailyGiftsList = std::make_shared<std::vector<DailyGifts>>(4, set);
    Model().mAchieveStage_ = 0;
    UI_OfferGift_Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    RunFrames(1);
    auto rows = ShownGifts();
    // Three packs were given, but the one with pay id 999999 has no product and gets no row.
    ASSERT_EQ(rows.size(), 2u);
    // The search gives no fixed order, so the row is found by its pay id.
    DailyGiftSAComponent* bought = rows[0]->mData->payid() == static_cast<std::uint32_t>(kindFour) ? rows[0] : rows[1];
    EXPECT_FALSE(bought->mRewards.empty());
    Click(bought->Btn_Buy);
    int payId = 0;
    LastPayload(&payId);
    EXPECT_EQ(payId, kindFour);
    // The click has only started the payment; the pack leaves once the successful results arrive,
    // sent here in the same order as for other purchases.
    gm->OnlineLink().OnPaymentResultWithPayload(kSuccess, kindFour, "");
    gm->OnlineLink().OnPaymentResult(kSuccess, kindFour);
    RunFrames(1);
    EXPECT_EQ(ShownGifts().size(), 1u);
    // The bought pack is removed from the model as well, so a later rebuild of the shop will not
    // bring it back.
    EXPECT_FALSE((*Model().mDailyGiftsList)[0].has_giftpack1());
    EXPECT_TRUE((*Model().mDailyGiftsList)[0].has_giftpack2());
}

// A timed login panel: claimable inside its window, both ends included; the claim's time is kept at the grant.
TEST_F(DailySupplyWindowsTest, TimedLoginWindowBoundsAreInclusiveAndTheClaimIsKeptAtTheGrant) {
    // The panel is made straight from its prefab, without a shop around it, so that its time
    // window can be set freely.
    auto prefab = engine::Resources::Load<engine::GameObject>("UI/Offers/TimingLogin_Supply");
    ASSERT_TRUE(prefab);
    engine::GameObject* made = engine::Object::Instantiate(prefab.get());
    auto* panel = made->GetComponent<TimingLogin_SupplySAComponent>();
    ASSERT_NE(panel, nullptr);
    const auto nowMs = static_cast<std::uint64_t>(kNow) * 1000;
    struct Case {
        const char* what;
        std::uint64_t start, end;
        std::int64_t last;
        bool claim, unclaimed, claimed;
    };
    // Start and end lie an hour apart. In the third case the last claim falls exactly on the start
    // and still counts as inside; in the fourth it lies 1800000 ms, half an hour, before the start
    // and does not.
    const Case cases[] = {
        {"now at the end", nowMs - 3600000, nowMs, 0, true, false, false},
        {"now at the start", nowMs, nowMs + 3600000, 0, true, false, false},
        {"over, claimed inside", nowMs - 7200000, nowMs - 3600000, static_cast<std::int64_t>(nowMs) - 7200000, false,
         false, true},
        {"over, no claim inside", nowMs - 7200000, nowMs - 3600000, static_cast<std::int64_t>(nowMs) - 9000000, false,
         true, false},
    };
    for (const Case& c : cases) {
        // The last claim has to be set before Init, which works out the state to show. The index 1
        // passed to Init goes with eNight.
        gm->SetLastTimingLoginTimestamp(GameManager::TimingloginType::eNight, c.last);
        KAC kac = Pack(0);
        kac.set_starttime(c.start);
        kac.set_endtime(c.end);
        // The same panel is filled again for each case, so Init must also hide what the case
        // before had shown.
        panel->Init(kac, 1);
        EXPECT_EQ(Shown(panel->Btn_Claim), c.claim) << c.what;
        EXPECT_EQ(Shown(panel->Btn_Unclaimed), c.unclaimed) << c.what;
        EXPECT_EQ(Shown(panel->Claimed), c.claimed) << c.what;
        EXPECT_NE(panel->Text_Time->text().find('-'), std::string::npos) << c.what;
    }
    // One second to either side of now, so the panel can be claimed.
    KAC open = Pack(0);
    open.set_starttime(nowMs - 1000);
    open.set_endtime(nowMs + 1000);
    gm->SetLastTimingLoginTimestamp(GameManager::TimingloginType::eNight, 0);
    panel->Init(open, 1);
    const int gold = Model().GoldCount();
    Click(panel->Btn_Claim);
    // Recorded with the grant, while the dialog is still open.
    EXPECT_EQ(gm->GetLastTimingLoginTimestamp(GameManager::TimingloginType::eNight), static_cast<std::int64_t>(nowMs));
    EXPECT_EQ(Model().GoldCount(), gold + 1000);
    // The claim is already on record, so a second click on the same panel adds no gold.
    Click(panel->Btn_Claim);
    EXPECT_EQ(Model().GoldCount(), gold + 1000);
    // The test made this object itself and no window manager owns it, so it is removed here at
    // once, before the next test searches the scene.
    engine::Object::DestroyImmediate(made);
}

}  // namespace
}  // namespace game
