/*
 * Sells the silver and gold subscriptions and shows which one the player holds. Init hides the
 * main menu and suspends the pause window, and OnDestroy puts both back. CheckMedalInfo reads the
 * controller's VIP state and the two products, then decides which buttons and prices appear; it
 * runs in Init and again after a purchase that has no vipAc. Subscribe and Upgrade start a payment
 * and reset tTime, which Update counts up to kWaitSeconds. The result arrives in OnPaymentResult,
 * which either hands over to vipAc and closes or redraws the window.
 */
#include "screens/offers/UI_Vip.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "online/OnlineSettings.h"
#include "online/net/HTTPSendClient.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <exception>
#include <utility>

namespace game {

namespace {

void OpenAddress(const std::string& url, const char* what) {
    if (!UI_Vip::IsWebAddress(url)) {
        engine::Log::Warningf("UI_Vip: the {} address is not https; not opened", what);
        return;
    }
    engine::Application::OpenURL(url);
}

std::string Filled(const std::string& format, const std::string& price) {
    return engine::StringFormat::Format(format, price);
}

}  // namespace

bool UI_Vip::IsVipType(int chargeType) {
    // Wider than the two types sold here: a result of type 20, 21, 36 or 37 is also treated as a
    // VIP purchase by OnPaymentResult.
    return chargeType == 20 || chargeType == 21 || chargeType == 36 || chargeType == 37 || chargeType == kSilverType ||
           chargeType == kGoldType;
}

bool UI_Vip::IsWebAddress(const std::string& url) {
    constexpr std::string_view kHttps = "https://";
    return url.size() > kHttps.size() && url.compare(0, kHttps.size(), kHttps) == 0;
}

void UI_Vip::SetCallBack(std::function<void()> exit, std::function<void()> vip) {
    exitAc = std::move(exit);
    vipAc = std::move(vip);
}

void UI_Vip::Init() {
    GameManager* gm = LiveGameManager();
    if (gm) {
        // Saved before it is cleared below, because OnDestroy restores this value rather than
        // assuming the flag was on.
        mNeedShowPauseUIWhenLoseFocusBak_ = gm->mNeedShowPauseUIWhenLoseFocus_;
        gm->ShowOrHideMainMenu(false);
        // No pause window when the app comes back from the store's purchase dialog.
        gm->mNeedShowPauseUIWhenLoseFocus_ = false;
        if (GameRunningData* model = gm->GetRunningData()) model->ParsePaymentData(false);
    }
    // Tells OnDestroy that Init has run. Without it, a window destroyed before Init would write
    // the default false of the saved flag into the controller.
    built_ = true;
    ListenForPaymentResults();
    // Silver and trial buy the same product; CheckMedalInfo shows at most one of the two buttons.
    // The lambdas read the product at the click, so they use what CheckMedalInfo found last.
    if (Btn_SubSilver) Btn_SubSilver->onClick().AddListener([this] { Subscribe(silverChargeInfo, true); });
    if (Btn_SubTrial) Btn_SubTrial->onClick().AddListener([this] { Subscribe(silverChargeInfo, true); });
    if (Btn_SubGold) Btn_SubGold->onClick().AddListener([this] { Subscribe(goldChargeInfo, false); });
    if (Btn_SubVip) Btn_SubVip->onClick().AddListener([this] { Subscribe(goldChargeInfo, true); });
    if (Btn_UpgradeGold) Btn_UpgradeGold->onClick().AddListener([this] { Upgrade(); });
    const OnlineSettings& settings = OnlineSettings::Get();
    // The address is read again at the click, and OpenAddress checks it again, so a change in the
    // settings after Init is respected.
    if (Btn_Term) Btn_Term->onClick().AddListener([] { OpenAddress(OnlineSettings::Get().termsUrl, "terms"); });
    if (Btn_Policy) Btn_Policy->onClick().AddListener([] { OpenAddress(OnlineSettings::Get().privacyUrl, "privacy"); });
    UI_WindowBase::SetShown(Btn_Term, IsWebAddress(settings.termsUrl));
    UI_WindowBase::SetShown(Btn_Policy, IsWebAddress(settings.privacyUrl));
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { Back(); });
    // Has to come before the terms text, which takes its price from the goldChargeInfo set in this
    // call.
    CheckMedalInfo();
    if (Text_Terms_Content) {
        UI_WindowBase::SetShown(Text_Terms_Content, true);
        const std::string format = WidgetSupport::LabelFormat(Text_Terms_Content.get());
        const std::string price = goldChargeInfo ? goldChargeInfo->price_real : std::string();
        // Without the gold product there is no price to state: the terms stay, without one.
        Text_Terms_Content->SetText(engine::StringFormat::Format(format, std::string(), price));
    }
    UI_WindowBase::SetShown(Text_Terms_Content_iOS, false);
    UI_WindowBase::SetShown(Btn_Restore, false);
    RegisterBackKey([this] { Back(); });
}

void UI_Vip::CheckMedalInfo() {
    if (Text_Vip_P2)
        if (auto* list = dynamic_cast<engine::RectTransform*>(Text_Vip_P2->transform()->parent()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    const GameManager* gm = LiveGameManager();
    const GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    const bool silver = gm && gm->IsSilverVip();
    const bool gold = gm && gm->IsGoldVip();
    // Without a controller the player counts as having no VIP, so only the products decide whether
    // the purchase buttons appear.
    const bool none = !gm || gm->IsNoVip();
    const bool trial = model && model->IsTrail;
    silverChargeInfo = OfferPayment::ProductOfType(kSilverType);
    goldChargeInfo = OfferPayment::ProductOfType(kGoldType);
    const bool hasSilver = silverChargeInfo != nullptr;
    const bool hasGold = goldChargeInfo != nullptr;

    UI_WindowBase::SetShown(Bg_SilverMedal, silver);
    UI_WindowBase::SetShown(Bg_GoldMedal, silver);
    UI_WindowBase::SetShown(Bg_VipMedal, !silver);
    // A silver subscriber moves up through the store's change, never by a second subscription.
    UI_WindowBase::SetShown(Btn_SubVip, !gold && !silver && hasGold);
    UI_WindowBase::SetShown(Text_VipSubscribed, gold);
    // IsTrail picks between the two silver buttons: set, it shows the plain silver one; clear, the
    // trial one.
    UI_WindowBase::SetShown(Btn_SubSilver, none && trial && hasSilver);
    UI_WindowBase::SetShown(Btn_SubTrial, none && !trial && hasSilver);
    UI_WindowBase::SetShown(Text_SilverSubscribed, silver);
    UI_WindowBase::SetShown(Btn_SubGold, none && hasGold);
    // The store's change names both the old and the new product, so the upgrade needs the two of
    // them.
    UI_WindowBase::SetShown(Btn_UpgradeGold, silver && hasSilver && hasGold);
    UI_WindowBase::SetShown(Text_GoldSubscribed, gold);

    // The templates must be read before the first SetText below. This method runs again after a
    // purchase, when the labels already hold a price instead of the placeholder.
    if (!formatsRead_) {
        formatsRead_ = true;
        silverFormat_ = WidgetSupport::LabelFormat(Text_Price_Silver.get());
        trialFormat_ = WidgetSupport::LabelFormat(Text_TrialDesc.get());
        goldFormat_ = WidgetSupport::LabelFormat(Text_Price_Gold.get());
        vipFormat_ = WidgetSupport::LabelFormat(Text_Price_Vip.get());
    }
    if (hasSilver) {
        WidgetSupport::SetText(Text_Price_Silver.get(), Filled(silverFormat_, silverChargeInfo->price_real));
        WidgetSupport::SetText(Text_TrialDesc.get(), Filled(trialFormat_, silverChargeInfo->price_real));
    }
    if (hasGold) {
        WidgetSupport::SetText(Text_Price_Gold.get(), Filled(goldFormat_, goldChargeInfo->price_real));
        WidgetSupport::SetText(Text_Price_Vip.get(), Filled(vipFormat_, goldChargeInfo->price_real));
    }
}

void UI_Vip::Subscribe(const std::shared_ptr<ChargePointInfo>& product, bool overlay) {
    if (closed_ || !product || !OfferPayment::CanBuy()) return;
    // Starts the wait that Update counts. The field begins at kWaitSeconds, so an idle window does
    // no counting.
    tTime = 0;
    GameManager* gm = LiveGameManager();
    if (overlay && gm) gm->PopUpNetConnectingUI(false, "");
    // A subscription's grant is its kind's bookkeeping: the payload carries nothing.
    OfferPayment::Pay(product->payID, BackEnd::NewPaymentItems());
}

void UI_Vip::Upgrade() {
    if (closed_ || !silverChargeInfo || !goldChargeInfo || !OfferPayment::CanBuy()) return;
    tTime = 0;
    if (GameManager* gm = LiveGameManager()) gm->PopUpNetConnectingUI(false, "");
    std::string payload;
    try {
        // The payment items are serialized and enciphered before they go to the store with the
        // change request; if that throws, no change is requested. The wait started above still
        // runs, so Update makes its closing call after kWaitSeconds.
        payload = HTTPSendClient::Encrypt(BackEnd::NewPaymentItems().SerializeAsString());
    } catch (const std::exception& e) {
        engine::Log::Warningf("UI_Vip: the upgrade payload was not enciphered ({})", e.what());
        return;
    }
    NimboSdk::Instance().ChangeSkuWithPayload(silverChargeInfo->payID, goldChargeInfo->payID, payload);
}

void UI_Vip::Update() {
    if (tTime >= kWaitSeconds) return;
    // Unscaled time keeps the wait running while the game's time scale is 0. With steps of 0.5 s
    // the 20th reaches 10, makes the call once, and the test at the top ends every later frame.
    tTime += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (tTime >= kWaitSeconds)
        if (GameManager* gm = LiveGameManager()) gm->PopUpNetConnectingUI(true, "");
}

void UI_Vip::OnPaymentResult(int chargeType, int /*payId*/) {
    // A window already closing answers no second result.
    if (closed_) return;
    if (IsVipType(chargeType)) {
        if (vipAc) {
            // The callback may close its opener; keep it alive while it runs.
            const auto action = vipAc;
            action();
            CloseWindow();
        } else {
            // No callback to hand over to, so the window stays open and shows the new
            // subscription.
            CheckMedalInfo();
        }
    }
    // Sent for other charge types as well, so a result that is not VIP still refreshes the default
    // group.
    FireRefreshEvent(RefreshGroups::kDefault);
}

void UI_Vip::Back() {
    if (closed_) return;
    if (exitAc) {
        // The copy keeps the callback alive should it replace or clear exitAc while it runs.
        const auto action = exitAc;
        action();
    }
    CloseWindow();
}

void UI_Vip::CloseWindow() {
    if (closed_) return;
    closed_ = true;
    CloseRefusingClicks();
}

void UI_Vip::OnDestroy() {
    closed_ = true;
    // The controller may be gone at shutdown, and then there is nothing to restore.
    if (GameManager* gm = LiveGameManager(); gm && built_) {
        gm->ShowOrHideMainMenu(true);
        gm->mNeedShowPauseUIWhenLoseFocus_ = mNeedShowPauseUIWhenLoseFocusBak_;
    }
    UI_Vip_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_Vip);

}  // namespace game
