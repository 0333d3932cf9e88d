/*
 * Offers a daily supply, paid for with a movie ticket or a watched video, and up to five daily
 * packs for sale. Claim takes either way, and both end in GetVideoRewards, which saves the next
 * claim time and grants the items. Update counts down to that time and then redraws the claim
 * button. Init must finish before Update does anything, since built_ is set near its end, and
 * closed_ stops both claims and the countdown.
 */
#include "screens/offers/UI_OfferGift_Shop.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/DailyTaskType.h"
#include "online/BackEnd.h"
#include "persistence/config/GiftPacks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiHolderBinding.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/DailyGiftSAComponent.h"
#include "screens/offers/DailySupply.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/UI_Vip.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace game {

namespace {

constexpr int kTipNoVideo = 41;

}  // namespace

void UI_OfferGift_Shop::Init() {
    // The order is only ever lowered here; a canvas at or below kMaxSortingOrder keeps its own.
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas && canvas->sortingOrder() > kMaxSortingOrder)
        canvas->SetSortingOrder(kMaxSortingOrder);
    UI_Manager::ResetWindowsSortingOder(kNextSortingOrder);
    GameManager* gm = LiveGameManager();
    if (gm && NimboSdk::Instance().HasNotch() && Offer_DailyGift) {
        engine::Vector3 p = Offer_DailyGift->transform()->localPosition();
        p.y -= gm->mNotchAdaptY_;
        Offer_DailyGift->transform()->SetLocalPosition(p);
    }
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    RegisterBackKey([this] { CloseWindow(); });
    NimboSdk::Instance().TrackEvent("supplypackvideo_show", "");
    InitDailySupply();
    InitDailyGift();
    RefreshVideoAdShow();
    // From here on Update may run, and OnDestroy knows that it has to bring back the main menu
    // hidden below.
    built_ = true;
    if (gm) gm->ShowOrHideMainMenu(false);
}

void UI_OfferGift_Shop::InitDailySupply() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (model) {
        // This is the changing half of the supply, with item and count taken from the model. The
        // item is kept because GetVideoRewards later builds the granted one from it.
        mVariableDailySupplyData =
            model->CreateBaseItem(ItemTable::kItem, model->mDailySupplyItemIndex, model->mDailySupplyItemCount, 1, 0);
        // Setting the count again makes the displayed number match the model, whatever the
        // creation call did with its argument.
        if (mVariableDailySupplyData) mVariableDailySupplyData->SetmCount_(model->mDailySupplyItemCount);
    }
    // The fixed diamonds come first. Without a model or a variable item they are the only entry.
    GiftRewardList shown{ItemData::CreateDiamondItem(DailySupply::kDiamonds)};
    if (mVariableDailySupplyData) shown.push_back(mVariableDailySupplyData);
    engine::Transform* cell = Gift_Content_Video ? Gift_Content_Video->transform()->Find("Cell") : nullptr;
    GiftStrip::FillCopies(cell ? cell->gameObject() : nullptr, nullptr, shown, GiftItemCell::CountRule::Always, false);
    ListenForPaymentPayloads();
    if (Btn_VideoBuy) Btn_VideoBuy->onClick().AddListener([this] { Claim(); });
    if (Btn_Vip) Btn_Vip->onClick().AddListener([] { OpenWindow(UI_Vip::kName, WidgetSupport::kPopUp); });
    UpdateDailySupplyUI();
    // The supply panel stands first in the gift list.
    if (DailyGift_Video && DailyGift) {
        DailyGift_Video->transform()->SetParent(DailyGift->transform()->parent(), false);
        DailyGift_Video->transform()->SetSiblingIndex(0);
    }
}

void UI_OfferGift_Shop::UpdateDailySupplyUI() {
    // The format is read once, while the label still has its original text. Update writes the
    // countdown into the same label, so a later read would put one time behind another.
    if (mDailyRewardCountDownFormatStr.empty())
        mDailyRewardCountDownFormatStr = WidgetSupport::LabelFormat(Text_Claimed.get());
    UpdateVideoSupplyItem();
    UI_WindowBase::SetShown(Video_Vip, false);
    UI_WindowBase::SetShown(Icon_Silver, false);
    UI_WindowBase::SetShown(Icon_Gold, false);
    if (DailyGift_Video)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(DailyGift_Video->transform()))
            rect->SetSizeDelta(engine::Vector2(647, 310));
}

void UI_OfferGift_Shop::UpdateVideoSupplyItem() {
    const bool ready = DailySupply::IsReady();
    // Mask and claim button are opposites, and the active mask is also what lets Update run its
    // countdown.
    UI_WindowBase::SetShown(Bg_BoughtMask_Video, !ready);
    UI_WindowBase::SetShown(Btn_VideoBuy, ready);
    if (Btn_VideoBuy && ready) Btn_VideoBuy->SetInteractable(true);
    UI_WindowBase::SetShown(Btn_VideoTicket, false);
    UI_WindowBase::SetShown(Mark_Hint_Daily, ready);
    // Forgetting the last text makes the next Update write the label even if the time string
    // happens to be the same.
    shownWait_.clear();
}

void UI_OfferGift_Shop::Update() {
    // The countdown matters only while the mask is up, so other frames end here.
    if (closed_ || !built_ || !Bg_BoughtMask_Video || !Bg_BoughtMask_Video->gameObject()->activeSelf()) return;
    const GameManager* gm = LiveGameManager();
    if (!gm) return;
    const std::int64_t left = gm->mNextValidDailyAdRewardTimestamp - DailySupply::NowMs();
    // Once the time is reached, readiness is evaluated afresh; when the supply is ready the mask
    // goes, and with it the countdown.
    if (left <= 0) {
        UpdateVideoSupplyItem();
        return;
    }
    // Milliseconds become whole seconds, rounded down: 61999 left counts as 61, and the last 999
    // count as 0.
    std::string text = mDailyRewardCountDownFormatStr + GameManager::FormatTimeHMS(left / 1000);
    // Frames within the same second give the same text and leave the label untouched.
    if (text == shownWait_) return;
    shownWait_ = std::move(text);
    WidgetSupport::SetText(Text_Claimed.get(), shownWait_);
    UI_WindowBase::SetShown(Text_Claimed, true);
}

void UI_OfferGift_Shop::RefreshVideoAdShow() {
    const GameManager* gm = LiveGameManager();
    // A missing game manager or model counts as zero tickets, which selects the video icon.
    const int tickets = gm && gm->GetRunningData() ? gm->GetRunningData()->GetMovieTicketCount() : 0;
    UI_WindowBase::SetShown(Icon_VideoTicketNew, tickets > 0);
    UI_WindowBase::SetShown(Icon_Video, tickets <= 0);
    if (tickets > 0) WidgetSupport::SetText(Text_VideoTicket_Num.get(), std::to_string(tickets));
}

void UI_OfferGift_Shop::Claim() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    // Readiness is tested again at the tap, and IsWaiting keeps a second claim from starting while
    // a video is pending.
    if (closed_ || !model || !DailySupply::IsReady() || video_.IsWaiting()) return;
    // A ticket takes precedence over a video, even when one is ready: with two tickets, one is
    // spent and the reward follows at once.
    if (model->GetMovieTicketCount() >= 1) {
        // The ticket advances the watched-video task itself.
        model->ConsumeMovieTicket(1, "consume_MovieTicket");
        GetVideoRewards();
        return;
    }
    if (!RewardedVideo::IsReady()) {
        model->ShowTips(kTipNoVideo, true, "");
        return;
    }
    // The button stays disabled while the video runs. All three callbacks passed to Show enable it
    // again, so a video that ends without a reward does not leave it dead.
    if (Btn_VideoBuy) Btn_VideoBuy->SetInteractable(false);
    gm->mNeedShowPauseUIWhenLoseFocus_ = false;
    const auto enable = [this] {
        if (Btn_VideoBuy) Btn_VideoBuy->SetInteractable(true);
    };
    video_.Show(
        [this, enable] {
            // The manager is looked up again, because this callback can run after Claim has
            // returned. Only the video path advances the task here.
            if (GameManager* g = LiveGameManager())
                g->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
            GetVideoRewards();
            TrackEventHelper::TrackRewardVideo("today_pack");
            enable();
        },
        enable, [enable](NimboSdk::AdEventType) { enable(); }, 1);
}

void UI_OfferGift_Shop::GetVideoRewards() {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->GetRunningData()) return;
    // The counter stops at zero: 1 becomes 0, and 0 stays 0.
    if (gm->mGetDailyAdRewardTimes_ > 0) --gm->mGetDailyAdRewardTimes_;
    // The wait is counted from this claim, not from a fixed hour. It is saved before the items are
    // granted, so an interruption in between cannot open a second claim.
    gm->mNextValidDailyAdRewardTimestamp = DailySupply::NowMs() + DailySupply::kWaitMs;
    gm->SaveSectionNow(IModelHost::Section::SaveOtherInfo);
    GiftRewardList rewards{ItemData::CreateDiamondItem(DailySupply::kDiamonds)};
    // A new item is created from the index and count on display, so the granted object is not the
    // one the window's cells show.
    if (mVariableDailySupplyData)
        rewards.push_back(gm->GetRunningData()->CreateBaseItem(ItemTable::kItem, mVariableDailySupplyData->mDataIndex_,
                                                               mVariableDailySupplyData->mCount_(), 1, 0));
    gm->GrantItems(rewards, "gem_OfferGiftDaily", true);
    // Drawn after the counter and timestamp have changed, so the panel reflects the new state.
    UpdateVideoSupplyItem();
    FireRefreshEvent(RefreshGroups::kCheckDailyGift_Refresh);
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "daily_gift", DailySupply::kDiamonds, true);
}

void UI_OfferGift_Shop::InitDailyGift() {
    // DailyGift serves as the row template and stays hidden itself, even when there are no packs
    // to show.
    UI_WindowBase::SetShown(DailyGift, false);
    const GameManager* gm = LiveGameManager();
    const GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    const DailyGifts* gifts = model ? GiftPacks::GetDailyGifts(*model) : nullptr;
    if (!gifts || !DailyGift) return;
    // An absent pack becomes null and is skipped below, so packs 1, 3 and 5 give three rows in
    // that order.
    const std::array<const KAC*, 5> packs = {
        gifts->has_giftpack1() ? &gifts->giftpack1() : nullptr, gifts->has_giftpack2() ? &gifts->giftpack2() : nullptr,
        gifts->has_giftpack3() ? &gifts->giftpack3() : nullptr, gifts->has_giftpack4() ? &gifts->giftpack4() : nullptr,
        gifts->has_giftpack5() ? &gifts->giftpack5() : nullptr};
    for (const KAC* pack : packs) {
        if (!pack) continue;
        // A pack whose pay id matches no product is logged and left out, while the remaining packs
        // still get their rows.
        if (!OfferPayment::ProductOfPayId(static_cast<int>(pack->payid()))) {
            engine::Log::Warningf("UI_OfferGift_Shop: daily pack of pay id {} is no product; not shown", pack->payid());
            continue;
        }
        engine::GameObject* row = engine::Object::Instantiate(DailyGift.get(), DailyGift->transform()->parent());
        if (!row) continue;
        // The row is a copy of the hidden template, so it is activated explicitly before it gets
        // its data.
        row->SetActive(true);
        if (auto* gift = row->GetComponent<DailyGiftSAComponent>()) gift->InitWithData(*pack);
    }
}

void UI_OfferGift_Shop::CloseWindow() {
    // The close button and the back key both lead here, and only the first call closes the window.
    if (closed_) return;
    closed_ = true;
    CloseRefusingClicks();
}

void UI_OfferGift_Shop::OnDestroy() {
    closed_ = true;
    // The callbacks given to video_ capture this window, so the pending video is cancelled before
    // the object goes away.
    video_.Cancel();
    if (GameManager* gm = LiveGameManager(); gm && built_) gm->ShowOrHideMainMenu(true);
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_OfferGift_Shop_Generated::OnDestroy();
}

void UI_OfferGift_Shop::OnPaymentPayload(const std::string& a) {
    // A VIP purchase redraws the supply panel; payments of other types change nothing here, and
    // the window stays open in both cases.
    if (UI_Vip::IsVipType(OfferPayment::ChargeTypeOf(a))) UpdateDailySupplyUI();
}

ENGINE_REGISTER_TYPE(UI_OfferGift_Shop);

}  // namespace game
