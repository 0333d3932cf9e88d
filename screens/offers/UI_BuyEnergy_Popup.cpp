/*
 * Offers stamina by three routes: diamonds, a rewarded video or a movie ticket. The Refresh
 * methods copy the remaining counts from the game manager and the running data onto labels, icons
 * and buttons, at start and again on events or after a ticket is used. The video button spends a
 * ticket first if there is one, so it shares TicketGrant with the ticket button. closed_ is set on
 * closing or destruction and stops the purchase handlers and late video callbacks from acting on
 * the window.
 */
#include "screens/offers/UI_BuyEnergy_Popup.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/links/OpenWindow.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/StringFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/CurrencyPacks.h"
#include "screens/offers/StaminaPurchase.h"
#include "screens/offers/TicketLabel.h"
#include "screens/offers/UI_Tips_VideoTicket_Lack.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <utility>

namespace game {

namespace {

// Tip shown when no rewarded video is ready.
constexpr int kTipNoVideo = 41;

// Key under which the delayed stamina notice is queued.
constexpr const char* kStaminaNoticeKey = "UI_BuyEnergy_Popup.StaminaNotice";

// Charge types whose payment makes the open window read the free count again.
bool IsVipProduct(int chargeType) {
    return chargeType == 20 || chargeType == 21 || chargeType == 36 || chargeType == 37 || chargeType == 42 ||
           chargeType == 43;
}

}  // namespace

void UI_BuyEnergy_Popup::Init() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ListenForPaymentPayloads();
        // Ticket changes made elsewhere reach the count label and the video icon through these two
        // refresh groups.
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshTicketCount(); }, RefreshGroups::kRefreshMovieTicket);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshVideoIcon(); }, RefreshGroups::kRefreshShow_AD);
    }
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    if (Btn_GemBuy) Btn_GemBuy->onClick().AddListener([this] { OnGemBuy(); });
    RefreshVideoIcon();
    if (Btn_VideoBuy) Btn_VideoBuy->onClick().AddListener([this] { OnVideoBuy(); });
    if (Btn_VideoTicket) Btn_VideoTicket->onClick().AddListener([this] { OnVideoTicket(); });
    if (Btn_Vip) Btn_Vip->onClick().AddListener([] { OpenWindow(WindowNames::kUI_Vip, WidgetSupport::kPopUp); });
    // Must be read before RefreshFreeCount, which overwrites the label with the formatted text.
    textStr = WidgetSupport::LabelFormat(Text_TMP_Time.get());
    RefreshFreeCount();
    RefreshGemCount();
    RegisterBackKey([this] { CloseWindow(); });
    NimboSdk::Instance().TrackEvent("energyvideo_show", "");
    RefreshTicketCount();
}

// Shows the ticket icon or the video icon, never both. The number is written only when there are
// tickets, as it belongs to the ticket icon.
void UI_BuyEnergy_Popup::RefreshVideoIcon() {
    const GameRunningData* model = LiveRunningData();
    const int tickets = model ? model->GetMovieTicketCount() : 0;
    UI_WindowBase::SetShown(Icon_VideoTicket, tickets > 0);
    UI_WindowBase::SetShown(Icon_Video, tickets <= 0);
    if (tickets > 0) WidgetSupport::SetText(Text_VideoTicket_Num.get(), std::to_string(tickets));
}

// The button and its mask are opposites: 1 free time left enables the button and hides the mask, 0
// does the reverse. Without running data the count is taken as 0.
void UI_BuyEnergy_Popup::RefreshFreeCount() {
    const GameRunningData* model = LiveRunningData();
    const int free = model ? model->mGetStaminaFreeTimes_ : 0;
    WidgetSupport::SetText(Text_TMP_Time.get(), ScreenControls::FormatOne(textStr, free));
    UI_WindowBase::SetShown(Text_TMP_Time, false);
    if (Btn_VideoBuy) Btn_VideoBuy->SetInteractable(free > 0);
    UI_WindowBase::SetShown(Img_Mask, free < 1);
    UI_WindowBase::SetShown(VideoTicket, false);
    UI_WindowBase::SetShown(Icon_Silver, false);
    UI_WindowBase::SetShown(Icon_Gold, false);
}

void UI_BuyEnergy_Popup::RefreshGemCount() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    // Writes the corrected value back to the game manager, so a count of -1 becomes 0 for other
    // readers too.
    if (gm->mGemBuyEnergyLeftTimes_ < 0) gm->mGemBuyEnergyLeftTimes_ = 0;
    const int left = gm->mGemBuyEnergyLeftTimes_;
    WidgetSupport::SetText(Text_TMP_Time_Gem.get(),
                           ScreenControls::FormatOne(WidgetSupport::LabelFormat(Text_TMP_Time_Gem.get()), left));
    UI_WindowBase::SetShown(Text_TMP_Time_Gem, false);
    if (Btn_GemBuy) Btn_GemBuy->SetInteractable(left > 0);
    UI_WindowBase::SetShown(Img_Mask_Gem, left < 1);
}

void UI_BuyEnergy_Popup::RefreshTicketCount() {
    const GameRunningData* model = LiveRunningData();
    WidgetSupport::SetText(Text_VideoTicket_Count.get(), TicketLabel(model ? model->GetMovieTicketCount() : 0));
}

void UI_BuyEnergy_Popup::OnGemBuy() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    // Repeats the limit check behind the disabled button, since the count may have changed since
    // the last refresh.
    if (closed_ || !gm || !model || gm->mGemBuyEnergyLeftTimes_ <= 0) return;
    if (model->DiamondCount() < kGemPrice) {
        model->ShowTips(CurrencyPacks::kTipNoDiamonds, true, "");
        return;
    }
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    model->ConsumeStorageItem(ItemType::eDiamond, kGemPrice, true, "gem_BuyEnergy");
    gm->Sync();
    // Of the calls here, this is the one given the 20 stamina.
    gm->ShowItemCollectEffect(ItemType::ePower, kGemStamina, false, true, "");
    CloseWindow();
    NimboSdk::Instance().TrackEvent("purchase_energy_gems", fmt::format("value,{}", kGemPrice));
    gm->GoodsChangeByTypeDoDot(StaminaPurchase::kItemDiamond, "buy_stamina", -kGemPrice, false);
}

void UI_BuyEnergy_Popup::OnVideoBuy() {
    GameRunningData* model = LiveRunningData();
    if (closed_ || !model) return;
    // Switched off before anything else, so a second tap cannot start another video. With no free
    // times left it stays off; the paths that end without a reward switch it on again.
    if (Btn_VideoBuy) Btn_VideoBuy->SetInteractable(false);
    if (model->mGetStaminaFreeTimes_ <= 0) return;
    // A ticket takes the place of the video, even when a video is ready.
    if (model->GetMovieTicketCount() >= 1) {
        TicketGrant();
        return;
    }
    if (!RewardedVideo::IsReady()) {
        model->ShowTips(kTipNoVideo, true, "");
        if (Btn_VideoBuy) Btn_VideoBuy->SetInteractable(true);
        return;
    }
    // The callbacks can arrive after the window is gone, so they hold a Ref and test it before
    // touching a member.
    engine::Ref<UI_BuyEnergy_Popup> self(this);
    const auto clicksBack = [self] {
        if (self && !self->closed_ && self->Btn_VideoBuy) self->Btn_VideoBuy->SetInteractable(true);
    };
    video_.Show(
        [self] {
            // The reward needs only the game manager, fetched when the video ends; the window is
            // needed just for closing itself.
            GameManager* gm = LiveGameManager();
            if (gm) {
                gm->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
                gm->OnlineLink().doAdPlayDot();
                TrackEventHelper::TrackRewardVideo("shop_5_energy");
                gm->ShowItemCollectEffect(ItemType::ePower, kFreeStamina, false, true, "");
            }
            if (self) self->CloseWindow();
            // Static, so it can run whether or not the window still exists.
            ReplanStaminaNotice();
        },
        clicksBack, [clicksBack](NimboSdk::AdEventType) { clicksBack(); });
}

void UI_BuyEnergy_Popup::OnVideoTicket() {
    const GameRunningData* model = LiveRunningData();
    if (closed_ || !model) return;
    if (model->GetMovieTicketCount() < 1) {
        OpenWindow(UI_Tips_VideoTicket_Lack::kName, WidgetSupport::kPopUp);
        return;
    }
    TicketGrant();
}

// Spends one ticket for 5 stamina. With 1 ticket before the call none is left and the window
// closes; with 2 tickets and a free time left it stays open and the counts are refreshed.
void UI_BuyEnergy_Popup::TicketGrant() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // Taken before ConsumeMovieTicket, as the test below means the count before spending.
    const int before = model->GetMovieTicketCount();
    model->ConsumeMovieTicket(1, "consume_MovieTicket");
    if (before < 2 || model->mGetStaminaFreeTimes_ < 1) {
        gm->ShowItemCollectEffect(ItemType::ePower, kFreeStamina, false, true, "");
        CloseWindow();
        return;
    }
    gm->ShowItemCollectEffect(ItemType::ePower, kFreeStamina, true, true, "");
    RefreshFreeCount();
    RefreshVideoIcon();
    RefreshTicketCount();
}

void UI_BuyEnergy_Popup::ReplanStaminaNotice() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    // Read when the 5 s have passed, as the stamina may still be arriving.
    gm->PushActionDelaySeconds(
        kStaminaNoticeKey,
        [] {
            // The manager is fetched again because it may be gone after the delay.
            if (GameManager* g = LiveGameManager()) g->DoStaminaRecallNotice();
        },
        5.0f);
}

void UI_BuyEnergy_Popup::CloseWindow() {
    // Several paths lead here, such as the panel, the back key and a finished purchase; only the
    // first one closes.
    if (closed_) return;
    closed_ = true;
    for (engine::Button* b : {Btn_Close.get(), Btn_GemBuy.get(), Btn_VideoBuy.get(), Btn_VideoTicket.get()})
        if (b) b->SetInteractable(false);
    CloseRefusingClicks();
}

void UI_BuyEnergy_Popup::OnDestroy() {
    // Set before the cancel, so a callback running during it would already find the window closed.
    closed_ = true;
    video_.Cancel();
    UI_BuyEnergy_Popup_Generated::OnDestroy();
}

void UI_BuyEnergy_Popup::OnPaymentPayload(const std::string& a) {
    const GameRunningData* model = LiveRunningData();
    int payId = 0;
    // Payloads that are not a whole number, or whose product is not in IsVipProduct, are ignored.
    if (model && engine::StringFormat::TryParseInt(a, payId) && IsVipProduct(model->GetChargeInfoTypeFromPayId(payId)))
        RefreshFreeCount();
}

ENGINE_REGISTER_TYPE(UI_BuyEnergy_Popup);

}  // namespace game
