/*
 * Plays the VIP window, its small offer and the revive offer against a scripted store, and checks
 * what is shown, which product is paid and what a result changes. A test opens a window, clicks
 * its buttons, and then hands the store's answer to the online link itself, since nothing here
 * answers a payment on its own. The medal tags, products and purchase state sit in the fixture's
 * model and game manager, so they are set before the window that reads them is opened. Frames are
 * run after a click or a result wherever a window has to open, close or redraw.
 */
#include "model/links/OpenWindow.h"
#include "online/OnlineSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "screens/battle/UI_Revive.h"
#include "screens/offers/UI_Vip.h"
#include "screens/offers/UI_Vip_RemoveVideo.h"
#include "screens/offers/tests/ShopFixture.h"
#include "tests/support/ControllerFakes.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

// The result code of a completed payment; the cancelled purchase further down ends with 3.
constexpr int kSuccess = 1;

class VipWindowsTest : public testsupport::ShopFixture {
protected:
    UI_Vip* OpenVip() { return Open<UI_Vip>(UI_Vip::kName); }
    // Writes the model directly, so it is called before the window is opened. A 1 in either tag
    // makes a silver subscriber, a 2 in the first a gold one, as the table of cases below shows.
    void SetTags(int tag, int tagNew, bool trial) {
        Model().mMedalGotTag_ = tag;
        Model().mMedalGotTagNew_ = tagNew;
        Model().IsTrail = trial;
    }
    // Gives -1 when nothing has been paid. Only "pay" calls count: an upgrade goes out as
    // "changeSku" and leaves this at the product paid before it.
    int LastPayId() const {
        const auto* call = sdk->LastCall("pay");
        return call ? std::get<std::int32_t>(call->args.at(0)) : -1;
    }
    // Gives both result callbacks the same product, then one frame to react. It does not ask
    // whether a payment is under way, so a test can deliver the same result twice.
    void Succeed(int payId) {
        gm->OnlineLink().OnPaymentResultWithPayload(kSuccess, payId, "");
        gm->OnlineLink().OnPaymentResult(kSuccess, payId);
        RunFrames(1);
    }
    bool Overlay() const { return gm->mNetConnectingUI_ != nullptr; }
};

// Which cards and buttons each VIP state shows; a silver subscriber is offered only the upgrade.
TEST_F(VipWindowsTest, CardsAndButtonsFollowTheMedalTags) {
    struct Case {
        const char* what;
        int tag, tagNew;
        // True once the trial is used: with no subscription, the trial button then gives way to
        // the plain silver one.
        bool trial;
        bool silverCard, vipCard, subVip, subSilver, subTrial, subGold, upgrade, silverText, goldText;
    };
    const Case cases[] = {
        {"none, no trial yet", 0, 0, false, false, true, true, false, true, true, false, false, false},
        {"none, trial used", 0, 0, true, false, true, true, true, false, true, false, false, false},
        {"silver", 1, 0, false, true, false, false, false, false, false, true, true, false},
        {"silver by the new tag", 0, 1, true, true, false, false, false, false, false, true, true, false},
        {"gold", 2, 0, false, false, true, false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SetTags(c.tag, c.tagNew, c.trial);
        UI_Vip* vip = OpenVip();
        ASSERT_NE(vip, nullptr) << c.what;
        EXPECT_EQ(Shown(vip->Bg_SilverMedal), c.silverCard) << c.what;
        // The gold card stands beside the silver one only for a silver subscriber, so both share
        // an expectation; a gold subscriber sees the VIP card alone.
        EXPECT_EQ(Shown(vip->Bg_GoldMedal), c.silverCard) << c.what;
        EXPECT_EQ(Shown(vip->Bg_VipMedal), c.vipCard) << c.what;
        EXPECT_EQ(Shown(vip->Btn_SubVip), c.subVip) << c.what;
        EXPECT_EQ(Shown(vip->Btn_SubSilver), c.subSilver) << c.what;
        EXPECT_EQ(Shown(vip->Btn_SubTrial), c.subTrial) << c.what;
        EXPECT_EQ(Shown(vip->Btn_SubGold), c.subGold) << c.what;
        EXPECT_EQ(Shown(vip->Btn_UpgradeGold), c.upgrade) << c.what;
        EXPECT_EQ(Shown(vip->Text_SilverSubscribed), c.silverText) << c.what;
        EXPECT_EQ(Shown(vip->Text_GoldSubscribed), c.goldText) << c.what;
        EXPECT_EQ(Shown(vip->Text_VipSubscribed), c.goldText) << c.what;
        // Neither of these two shows in any of the five states.
        EXPECT_FALSE(Shown(vip->Btn_Restore)) << c.what;
        EXPECT_FALSE(Shown(vip->Text_Terms_Content_iOS)) << c.what;
        // Each case needs a window opened with its own tags. If this one were still up after two
        // frames, the next case would be checking a leftover, so the test stops here.
        Click(vip->Btn_Back);
        RunFrames(2);
        ASSERT_FALSE(Window(UI_Vip::kName)) << c.what;
    }
}

TEST_F(VipWindowsTest, PricesFillTheirTemplatesOnceAndAMissingProductHidesItsButtons) {
    SetTags(0, 0, false);
    UI_Vip* vip = OpenVip();
    ASSERT_NE(vip, nullptr);
    // The expected prices come from the product table: 42 is the trial and silver product, 43 the
    // gold one.
    const std::string silver = Model().GetChargeInfoByType(42)->price_real;
    const std::string gold = Model().GetChargeInfoByType(43)->price_real;
    EXPECT_NE(vip->Text_TrialDesc->text().find(silver), std::string::npos);
    EXPECT_NE(vip->Text_Price_Gold->text().find(gold), std::string::npos);
    EXPECT_NE(vip->Text_Terms_Content->text().find(gold), std::string::npos);
    // A brace left in the text would mean a placeholder was never filled.
    EXPECT_EQ(vip->Text_Terms_Content->text().find('{'), std::string::npos);
    const std::string shown = vip->Text_Price_Vip->text();
    // A second pass over text that is already filled must give the same text, neither a lost price
    // nor a doubled one.
    vip->CheckMedalInfo();
    EXPECT_EQ(vip->Text_Price_Vip->text(), shown);

    // Without the gold product nothing can buy it.
    Model().mChargePointInfos_.erase(Model().GetChargeInfoByType(43)->payID);
    // The window has already drawn itself with both products, so it has to look again after the
    // erase.
    vip->CheckMedalInfo();
    EXPECT_FALSE(Shown(vip->Btn_SubGold));
    EXPECT_FALSE(Shown(vip->Btn_SubVip));
    // The trial button hangs on product 42, which is still there.
    EXPECT_TRUE(Shown(vip->Btn_SubTrial));
}

// Trial and silver pay 42 behind the overlay; gold pays 43 without it; a result redraws and asks for a redraw.
TEST_F(VipWindowsTest, PurchasesPayTheirProductAndAResultRedraws) {
    SetTags(0, 0, false);
    UI_Vip* vip = OpenVip();
    ASSERT_NE(vip, nullptr);
    // Listening starts before the purchase, so the redraw request that follows the result is
    // caught.
    Listen(RefreshGroups::kDefault);
    Click(vip->Btn_SubTrial);
    EXPECT_EQ(LastPayId(), Model().GetChargeInfoByType(42)->payID);
    EXPECT_TRUE(Overlay());
    Click(vip->Btn_SubGold);  // one purchase in flight
    // The click on gold came while the trial was still being paid, so the count stays at one.
    EXPECT_EQ(Pays(), 1u);
    Succeed(LastPayId());
    EXPECT_TRUE(gm->IsSilverVip());
    EXPECT_FALSE(Overlay());
    EXPECT_TRUE(Shown(vip->Bg_SilverMedal));
    EXPECT_FALSE(Shown(vip->Btn_SubVip));
    EXPECT_NE(std::find(heard.begin(), heard.end(), "default:"), heard.end());

    // Silver moves up through the store's change, never a second subscription.
    Click(vip->Btn_UpgradeGold);
    // Still the one payment of the trial; the upgrade names the old product first and the new one
    // second.
    EXPECT_EQ(Pays(), 1u);
    const auto* change = sdk->LastCall("changeSku");
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(std::get<std::int32_t>(change->args.at(0)), Model().GetChargeInfoByType(42)->payID);
    EXPECT_EQ(std::get<std::int32_t>(change->args.at(1)), Model().GetChargeInfoByType(43)->payID);
    // The gold product is named outright because LastPayId() still gives the trial's.
    Succeed(Model().GetChargeInfoByType(43)->payID);
    EXPECT_TRUE(gm->IsGoldVip());
    EXPECT_TRUE(Shown(vip->Text_VipSubscribed));
    EXPECT_TRUE(Window(UI_Vip::kName));
}

TEST_F(VipWindowsTest, GoldPaysWithoutTheOverlayAndTheWaitEndsInTenRealSecondsAtTimeScaleZero) {
    SetTags(0, 0, false);
    UI_Vip* vip = OpenVip();
    ASSERT_NE(vip, nullptr);
    Click(vip->Btn_SubGold);
    EXPECT_EQ(LastPayId(), Model().GetChargeInfoByType(43)->payID);
    EXPECT_FALSE(Overlay());
    // The wait is running although nothing on screen shows it.
    EXPECT_LT(vip->tTime, UI_Vip::kWaitSeconds);

    gm->EndPurchase(3, LastPayId());  // cancelled: no event, the window waits
    Click(vip->Btn_SubVip);
    EXPECT_TRUE(Overlay());
    // At scale zero game time stands still, so only a wait counted in real time can still end.
    engine::Time::SetTimeScale(0);
    // 9.5 seconds fall short of the ten; the 0.6 that follow make 10.1 and pass it.
    RunSeconds(9.5);
    EXPECT_TRUE(Overlay());
    RunSeconds(0.6);
    EXPECT_FALSE(Overlay());
    // The scale is a static engine setting, not the window's own, so it is put back.
    engine::Time::SetTimeScale(1);
}

// The opener's callbacks: a VIP result runs the VIP action and closes, the back button runs the exit action.
TEST_F(VipWindowsTest, CallbacksOfTheOpenerAndTheSmallOffer) {
    SetTags(0, 0, false);
    int exits = 0;
    int vips = 0;
    auto* small = Open<UI_Vip_RemoveVideo>(UI_Vip_RemoveVideo::kName);
    ASSERT_NE(small, nullptr);
    // The exit action comes first, the VIP action second.
    small->SetCallBack([&exits] { ++exits; }, [&vips] { ++vips; });
    Click(small->Btn_Vip);
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Vip_RemoveVideo::kName));
    // Fetched, not opened: the click on the small offer must have brought it up. No callbacks are
    // set on it here, yet the purchase below runs the VIP action given to the small offer.
    auto* vip = UI_Manager::GetInstance()->GetWindow<UI_Vip>(UI_Vip::kName, "PopUp");
    ASSERT_NE(vip, nullptr);
    gm->OnlineLink().OnPaymentResult(kSuccess, Model().GetChargeInfoByType(17)->payID);  // not a VIP product
    RunFrames(1);
    EXPECT_EQ(vips, 0);
    Click(vip->Btn_SubTrial);
    Succeed(LastPayId());
    RunFrames(1);
    EXPECT_EQ(vips, 1);
    // Closing after a purchase is not an exit, so only one of the two actions runs.
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(Window(UI_Vip::kName));

    vip = OpenVip();
    ASSERT_NE(vip, nullptr);
    // The counter is not reset: this exit makes it 1 and the small offer's close button below
    // makes it 2. Neither window is given a VIP action here.
    vip->SetCallBack([&exits] { ++exits; }, nullptr);
    Click(vip->Btn_Back);
    RunFrames(2);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(Window(UI_Vip::kName));

    small = Open<UI_Vip_RemoveVideo>(UI_Vip_RemoveVideo::kName);
    ASSERT_NE(small, nullptr);
    small->SetCallBack([&exits] { ++exits; }, nullptr);
    Click(small->Btn_Close);
    RunFrames(2);
    EXPECT_EQ(exits, 2);
    EXPECT_FALSE(Window(UI_Vip_RemoveVideo::kName));
}

TEST_F(VipWindowsTest, TheMenuAndPauseFlagComeBackAndOnlyHttpsPagesOpen) {
    // Starts out true so that both changes can be seen: false while the window is open, true again
    // after it closes.
    gm->mNeedShowPauseUIWhenLoseFocus_ = true;
    OnlineSettings s = OnlineSettings::Get();
    s.termsUrl = "https://example.org/terms";
    s.privacyUrl = "http://example.org/privacy";
    // The addresses have to be in place before the window opens, as the buttons are checked
    // straight after that.
    OnlineSettings::Set(s);
    UI_Vip* vip = OpenVip();
    ASSERT_NE(vip, nullptr);
    EXPECT_FALSE(gm->mNeedShowPauseUIWhenLoseFocus_);
    EXPECT_TRUE(Shown(vip->Btn_Term));
    EXPECT_FALSE(Shown(vip->Btn_Policy));
    Click(vip->Btn_Term);
    // The policy button is hidden but clicked all the same; its plain http page must not open that
    // way either.
    Click(vip->Btn_Policy);
    const auto& urls = engine::Application::openedURLs();
    EXPECT_EQ(std::count(urls.begin(), urls.end(), "https://example.org/terms"), 1);
    EXPECT_EQ(std::count(urls.begin(), urls.end(), "http://example.org/privacy"), 0);
    Click(vip->Btn_Back);
    RunFrames(2);
    EXPECT_TRUE(gm->mNeedShowPauseUIWhenLoseFocus_);
}

// From the revive offer: the countdown waits while the VIP window is open, leaving gives it back, and a
// subscription bought there revives the plane once.
TEST_F(VipWindowsTest, TheReviveOfferHoldsItsCountdownAndASubscriptionRevives) {
    SetTags(0, 0, false);
    engine::GameObject* plane = engine::GameObject::Create("Player");
    auto* player = plane->AddComponent<testsupport::FakePlayer>();
    // The fake player writes down the calls made on it, which is how the revive is counted at the
    // end.
    gm->mPlayer_ = player;
    auto* revive = Open<UI_Revive>("UI_Revive");
    ASSERT_NE(revive, nullptr);
    Click(revive->Btn_Vip);
    RunFrames(1);
    UI_Vip* vip = UI_Manager::GetInstance()->GetWindow<UI_Vip>(UI_Vip::kName, "PopUp");
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(revive->pauseTiming);
    Click(vip->Btn_Back);
    RunFrames(2);
    EXPECT_FALSE(revive->pauseTiming);

    // A second visit after backing out, to show that the offer can still be taken.
    Click(revive->Btn_Vip);
    RunFrames(1);
    vip = UI_Manager::GetInstance()->GetWindow<UI_Vip>(UI_Vip::kName, "PopUp");
    ASSERT_NE(vip, nullptr);
    Click(vip->Btn_SubTrial);
    Succeed(LastPayId());
    // The same result a second time: the count of "revive()" must stay at one.
    Succeed(LastPayId());
    RunFrames(2);
    EXPECT_EQ(std::count(player->calls.begin(), player->calls.end(), "revive()"), 1);
    EXPECT_FALSE(Window(UI_Vip::kName));
    EXPECT_FALSE(Window("UI_Revive"));
}

// After a restart the store's active subscriptions give the tags back.
TEST_F(VipWindowsTest, AnActiveSilverSubscriptionMakesASilverSubscriberAtRestart) {
    SetTags(0, 0, false);
    const int silver = Model().GetChargeInfoByType(42)->payID;
    // Only the silver product is reported active, so the gold one answers false.
    sdk->AnswerWith("isSubscriptionActive", [silver](const engine::SdkCall& c) {
        return engine::SdkValue(std::get<std::int32_t>(c.args.at(0)) == silver);
    });
    gm->OnlineLink().CheckSubscriptions();
    // No frame is run in between: the tags have to be back when CheckSubscriptions() returns.
    EXPECT_TRUE(gm->IsSilverVip());
    UI_Vip* vip = OpenVip();
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(Shown(vip->Btn_UpgradeGold));
}

}  // namespace
}  // namespace game
