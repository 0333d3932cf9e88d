/*
 * Runs the daily supply window, its gift pack rows and the timed login panels.
 * UI_OfferGift_Shop::Init builds the supply panel, then copies a template row for each sellable
 * pack and hands the pack to DailyGiftSAComponent. A supply claim is paid with a movie ticket or a
 * watched video, and both ways end in GetVideoRewards, which updates the counter and next claim
 * time kept in GameManager. Update reads that time for the countdown.
 * TimingLogin_SupplySAComponent compares the server time and the last claim with its pack's window
 * to choose what to show.
 */
#include "screens/offers/DailySupplyWindows.h"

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
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiHolderBinding.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/VipWindows.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace game {

namespace {

constexpr int kTipNoVideo = 41;

std::int64_t NowMs() {
    return static_cast<std::int64_t>(ServerClock::GetTimeStamp(true));
}

GiftRewardList RewardsOf(const KAC& kac) {
    GiftRewardList rewards;
    BackEnd::ConvertFrom(kac.gold(), kac.diamond(), kac.goods(), kac.equipments(), rewards);
    return rewards;
}

// Both parts are padded to two digits, so five past nine becomes "09:05"; seconds are dropped.
std::string HourMinute(std::uint64_t ms) {
    const engine::CivilTime t = ServerClock::TimestampToDateTime(ms, true);
    return fmt::format("{:02}:{:02}", t.hour, t.minute);
}

}  // namespace

// The counter is asked before the clock, so the five-minute wait stored by each claim has no
// effect while claims remain in the counter.
bool DailySupply::IsReady() {
    const GameManager* gm = LiveGameManager();
    if (!gm) return false;
    return gm->mGetDailyAdRewardTimes_ > 0 || NowMs() >= gm->mNextValidDailyAdRewardTimestamp;
}

// ---- DailyGiftSAComponent ----

void DailyGiftSAComponent::BindUIComponents() {
    engine::UiHolderBinding bind("DailyGiftSAComponent", transform());
    bind(Box1, "Box1", "Box1", "GameObject");
    bind(Box2, "Box2", "Box2", "GameObject");
    bind(Box3, "Box3", "Box3", "GameObject");
    bind(Box4, "Box4", "Box4", "GameObject");
    bind(Box5, "Box5", "Box5", "GameObject");
    bind(Text_Title, "Text_Title", "Text_Title", "Text");
    bind(Text_Price_Growth, "Text_Price_Growth", "Text_Price_Growth", "Text");
    bind(Gift_Content, "Gift_Content", "Gift_Content", "GameObject");
    bind(Btn_Buy, "Btn_Buy", "Btn_Buy", "Button");
}

// A freshly copied row can get its pack before its Start has run; the pack then waits in mData
// until Start has bound the widgets and calls InitUI.
void DailyGiftSAComponent::InitWithData(const KAC& kac) {
    mData = std::make_shared<KAC>(kac);
    if (started_) InitUI();
}

void DailyGiftSAComponent::Start() {
    started_ = true;
    BindUIComponents();
    // Each row registers under its own game object, which is also the key OnDestroy uses to
    // unregister it.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& a) { OnPaymentResult(a); }, "PaymentResultWithPayload");
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { Buy(); });
    InitUI();
}

void DailyGiftSAComponent::InitUI() {
    if (!mData) return;
    mProduct = OfferPayment::ProductOfPayId(static_cast<int>(mData->payid()));
    if (!mProduct) return;
    WidgetSupport::SetText(Text_Title.get(), mProduct->name());
    WidgetSupport::SetText(Text_Price_Growth.get(), mProduct->price_real);
    const int kind = mProduct->index;
    // The product's index picks the box: 71 shows Box5, 72 shows Box1. The pairs are not in index
    // order, so keep each number with its box when changing them.
    const std::array<std::pair<engine::GameObject*, int>, 5> boxes = {
        {{Box1.get(), 72}, {Box2.get(), 73}, {Box3.get(), 74}, {Box4.get(), 75}, {Box5.get(), 71}}};
    for (const auto& [box, boxKind] : boxes) WidgetSupport::SetActive(box, kind == boxKind);
    mRewards = RewardsOf(*mData);
    engine::Transform* cell = Gift_Content ? Gift_Content->transform()->Find("Cell") : nullptr;
    GiftStrip::FillCopies(cell ? cell->gameObject() : nullptr, nullptr, mRewards, GiftItemCell::CountRule::Always,
                          false);
}

void DailyGiftSAComponent::Buy() {
    if (!mData || !mProduct) return;
    OfferPayment::PayKAC(*mData);
}

void DailyGiftSAComponent::OnPaymentResult(const std::string& argument) {
    // Several rows can listen to the same event, so a row ignores results that carry another
    // pack's pay id.
    if (!mData || OfferPayment::PayIdOf(argument) != static_cast<int>(mData->payid())) return;
    gameObject()->SetActive(false);
    FireRefreshEvent("CheckDailyGift_Refresh");
}

void DailyGiftSAComponent::OnDestroy() {
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

// ---- UI_OfferGift_Shop ----

void UI_OfferGift_Shop::Init() {
    // Only lowers the order: a canvas at 80 goes down to 50, one at 30 stays.
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas && canvas->sortingOrder() > kMaxSortingOrder)
        canvas->SetSortingOrder(kMaxSortingOrder);
    UI_Manager::ResetWindowsSortingOder(kNextSortingOrder);
    GameManager* gm = LiveGameManager();
    if (gm && NimboSdk::Instance().HasNotch() && Offer_DailyGift) {
        // On a screen with a notch the gift area moves down by the notch offset.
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
    // Lets Update run and makes OnDestroy bring the main menu back, which is hidden on the next
    // line.
    built_ = true;
    if (gm) gm->ShowOrHideMainMenu(false);
}

// Sets up the supply's offer of fixed diamonds plus the day's item. Without a running model, or if
// the item can't be created, mVariableDailySupplyData stays null and just the diamonds are shown
// and later granted.
void UI_OfferGift_Shop::InitDailySupply() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (model) {
        mVariableDailySupplyData =
            model->CreateBaseItem(ItemTable::kItem, model->mDailySupplyItemIndex, model->mDailySupplyItemCount, 1, 0);
        if (mVariableDailySupplyData) mVariableDailySupplyData->SetmCount_(model->mDailySupplyItemCount);
    }
    GiftRewardList shown{ItemData::CreateDiamondItem(DailySupply::kDiamonds)};
    if (mVariableDailySupplyData) shown.push_back(mVariableDailySupplyData);
    engine::Transform* cell = Gift_Content_Video ? Gift_Content_Video->transform()->Find("Cell") : nullptr;
    GiftStrip::FillCopies(cell ? cell->gameObject() : nullptr, nullptr, shown, GiftItemCell::CountRule::Always, false);
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string& a) {
                // A purchase of a VIP type redraws the supply panel; other payments are ignored
                // here.
                if (UI_Vip::IsVipType(OfferPayment::ChargeTypeOf(a))) UpdateDailySupplyUI();
            },
            "PaymentResultWithPayload");
    if (Btn_VideoBuy) Btn_VideoBuy->onClick().AddListener([this] { Claim(); });
    if (Btn_Vip) Btn_Vip->onClick().AddListener([] { OpenWindow(UI_Vip::kName, "PopUp"); });
    UpdateDailySupplyUI();
    // The supply panel stands first in the gift list.
    if (DailyGift_Video && DailyGift) {
        DailyGift_Video->transform()->SetParent(DailyGift->transform()->parent(), false);
        DailyGift_Video->transform()->SetSiblingIndex(0);
    }
}

void UI_OfferGift_Shop::UpdateDailySupplyUI() {
    // The label's own text is the countdown's prefix and must be read before Update writes a time
    // into the same label. Keeping the first reading stops a later redraw from taking an old
    // countdown as the prefix.
    if (mDailyRewardCountDownFormatStr.empty())
        mDailyRewardCountDownFormatStr = WidgetSupport::LabelFormat(Text_Claimed.get());
    UpdateVideoSupplyItem();
    ScreenControls::SetShown(Video_Vip, false);
    ScreenControls::SetShown(Icon_Silver, false);
    ScreenControls::SetShown(Icon_Gold, false);
    if (DailyGift_Video)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(DailyGift_Video->transform()))
            rect->SetSizeDelta(engine::Vector2(647, 310));
}

// Shows either the claim button or the waiting mask, from one reading of IsReady. Clearing
// shownWait_ makes the next countdown write its text even if it equals the last one shown.
void UI_OfferGift_Shop::UpdateVideoSupplyItem() {
    const bool ready = DailySupply::IsReady();
    ScreenControls::SetShown(Bg_BoughtMask_Video, !ready);
    ScreenControls::SetShown(Btn_VideoBuy, ready);
    if (Btn_VideoBuy && ready) Btn_VideoBuy->SetInteractable(true);
    ScreenControls::SetShown(Btn_VideoTicket, false);
    ScreenControls::SetShown(Mark_Hint_Daily, ready);
    shownWait_.clear();
}

void UI_OfferGift_Shop::Update() {
    // The mask is visible just while the supply is waiting, so its state serves as the switch for
    // the countdown.
    if (closed_ || !built_ || !Bg_BoughtMask_Video || !Bg_BoughtMask_Video->gameObject()->activeSelf()) return;
    const GameManager* gm = LiveGameManager();
    if (!gm) return;
    const std::int64_t left = gm->mNextValidDailyAdRewardTimestamp - NowMs();
    // At zero or below the wait is over, and the redraw swaps the mask for the button, which also
    // ends the countdown.
    if (left <= 0) {
        UpdateVideoSupplyItem();
        return;
    }
    // Whole seconds, rounded down: 299,500 ms left gives 299 seconds. The label is written when
    // this text changes, not on each frame.
    std::string text = mDailyRewardCountDownFormatStr + GameManager::FormatTimeHMS(left / 1000);
    if (text == shownWait_) return;
    shownWait_ = std::move(text);
    WidgetSupport::SetText(Text_Claimed.get(), shownWait_);
    ScreenControls::SetShown(Text_Claimed, true);
}

// The ticket and video icons exclude each other, matching Claim, which spends a ticket before it
// tries a video. With no model the count is taken as 0 and the video icon shows.
void UI_OfferGift_Shop::RefreshVideoAdShow() {
    const GameManager* gm = LiveGameManager();
    const int tickets = gm && gm->GetRunningData() ? gm->GetRunningData()->GetMovieTicketCount() : 0;
    ScreenControls::SetShown(Icon_VideoTicketNew, tickets > 0);
    ScreenControls::SetShown(Icon_Video, tickets <= 0);
    if (tickets > 0) WidgetSupport::SetText(Text_VideoTicket_Num.get(), std::to_string(tickets));
}

void UI_OfferGift_Shop::Claim() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    // A claim is refused while a video is still pending, so a second tap can't start another one
    // or spend a ticket in the meantime.
    if (closed_ || !model || !DailySupply::IsReady() || video_.IsWaiting()) return;
    if (model->GetMovieTicketCount() >= 1) {
        // The ticket advances the watched-video task itself.
        model->ConsumeMovieTicket(1, "consume_MovieTicket");
        // The ticket is spent first and the reward follows at once, with no video and no callback.
        GetVideoRewards();
        return;
    }
    if (!RewardedVideo::IsReady()) {
        model->ShowTips(kTipNoVideo, true, "");
        return;
    }
    // The button stays disabled while the video runs. Each of the three callbacks passed to Show
    // ends by enabling it again, so a failed or abandoned video doesn't leave it dead.
    if (Btn_VideoBuy) Btn_VideoBuy->SetInteractable(false);
    gm->mNeedShowPauseUIWhenLoseFocus_ = false;
    const auto enable = [this] {
        if (Btn_VideoBuy) Btn_VideoBuy->SetInteractable(true);
    };
    video_.Show(
        [this, enable] {
            // A watched video has to advance the task here, since no ticket is consumed on this
            // path.
            if (GameManager* g = LiveGameManager())
                g->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
            GetVideoRewards();
            TrackEventHelper::TrackRewardVideo("today_pack");
            // Only makes the button clickable. If the claim has started a wait, GetVideoRewards
            // has already hidden it, and it stays hidden.
            enable();
        },
        enable, [enable](NimboSdk::AdEventType) { enable(); }, 1);
}

// Takes one claim off the counter, never below 0, and sets the next claim time to now plus 300,000
// ms. With counter 1 at time 1,000,000, the counter becomes 0 and the supply is ready again at
// 1,300,000; with counter 3 it becomes 2 and the supply is ready at once.
void UI_OfferGift_Shop::GetVideoRewards() {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->GetRunningData()) return;
    if (gm->mGetDailyAdRewardTimes_ > 0) --gm->mGetDailyAdRewardTimes_;
    gm->mNextValidDailyAdRewardTimestamp = NowMs() + DailySupply::kWaitMs;
    // The counter and time are saved before the items are granted, so the claim is on record by
    // the time the reward is given.
    gm->SaveSectionNow(IModelHost::Section::SaveOtherInfo);
    GiftRewardList rewards{ItemData::CreateDiamondItem(DailySupply::kDiamonds)};
    // The granted item is created anew from the shown item's index and count, which keeps the
    // object on display out of the grant.
    if (mVariableDailySupplyData)
        rewards.push_back(gm->GetRunningData()->CreateBaseItem(ItemTable::kItem, mVariableDailySupplyData->mDataIndex_,
                                                               mVariableDailySupplyData->mCount_(), 1, 0));
    gm->GrantItems(rewards, "gem_OfferGiftDaily", true);
    // Must come after the counter and time are changed, because it reads them through IsReady.
    UpdateVideoSupplyItem();
    FireRefreshEvent("CheckDailyGift_Refresh");
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "daily_gift", DailySupply::kDiamonds, true);
}

// DailyGift is the template: it stays hidden and its copies are the visible rows, in the order
// giftpack1 to giftpack5. Call it once per window, as a second call would add the rows again.
void UI_OfferGift_Shop::InitDailyGift() {
    ScreenControls::SetShown(DailyGift, false);
    const GameManager* gm = LiveGameManager();
    const GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    const DailyGifts* gifts = model ? GiftPacks::GetDailyGifts(*model) : nullptr;
    if (!gifts || !DailyGift) return;
    // Absent packs become null and are skipped, so their default messages never turn into rows.
    const std::array<const KAC*, 5> packs = {
        gifts->has_giftpack1() ? &gifts->giftpack1() : nullptr, gifts->has_giftpack2() ? &gifts->giftpack2() : nullptr,
        gifts->has_giftpack3() ? &gifts->giftpack3() : nullptr, gifts->has_giftpack4() ? &gifts->giftpack4() : nullptr,
        gifts->has_giftpack5() ? &gifts->giftpack5() : nullptr};
    for (const KAC* pack : packs) {
        if (!pack) continue;
        // A pack whose pay id has no product could show no price and not be bought, so it is
        // logged and gets no row.
        if (!OfferPayment::ProductOfPayId(static_cast<int>(pack->payid()))) {
            engine::Log::Warningf("UI_OfferGift_Shop: daily pack of pay id {} is no product; not shown", pack->payid());
            continue;
        }
        engine::GameObject* row = engine::Object::Instantiate(DailyGift.get(), DailyGift->transform()->parent());
        if (!row) continue;
        // The copy is made from a hidden template, so it has to be switched on itself.
        row->SetActive(true);
        if (auto* gift = row->GetComponent<DailyGiftSAComponent>()) gift->InitWithData(*pack);
    }
}

void UI_OfferGift_Shop::CloseWindow() {
    // The close button and the back key both lead here; the second call does nothing.
    if (closed_) return;
    closed_ = true;
    CloseRefusingClicks();
}

void UI_OfferGift_Shop::OnDestroy() {
    closed_ = true;
    // The video's callbacks hold this, so a pending video is cancelled before the window goes.
    video_.Cancel();
    // The menu returns only if Init got as far as hiding it.
    if (GameManager* gm = LiveGameManager(); gm && built_) gm->ShowOrHideMainMenu(true);
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_OfferGift_Shop_Generated::OnDestroy();
}

// ---- TimingLogin_SupplySAComponent ----

bool TimingLogin_SupplySAComponent::Within(std::int64_t t, std::uint64_t start, std::uint64_t end) {
    // The ends are cast to signed because comparing t with an unsigned value would turn a negative
    // t into a huge one. For a window of 1000 to 2000, both 1000 and 2000 are inside and 2001 is
    // outside.
    return t >= static_cast<std::int64_t>(start) && t <= static_cast<std::int64_t>(end);
}

void TimingLogin_SupplySAComponent::BindUIComponents() {
    engine::UiHolderBinding bind("TimingLogin_SupplySAComponent", transform());
    bind(Text_Time, "Text_Time", "Text_Time", "Text");
    bind(Btn_Claim, "Btn_Claim", "Btn_Claim", "Button");
    bind(Btn_Unclaimed, "Btn_Unclaimed", "Btn_Unclaimed", "GameObject");
    bind(Claimed, "Claimed", "Claimed", "GameObject");
    bind(mRewardBase, "TimingLogin_Reward", "Rewards/TimingLogin_Reward", "GameObject");
    bound_ = true;
}

// Can be called again to redraw: binding happens once and the rewards are rebuilt from the pack.
// Exactly one of the three states shows: claimed, open to claim, or closed and unclaimed.
void TimingLogin_SupplySAComponent::Init(const KAC& kac, int type) {
    if (!bound_) BindUIComponents();
    mType = type;
    WidgetSupport::SetText(Text_Time.get(), HourMinute(kac.starttime()) + "-" + HourMinute(kac.endtime()));
    const GameManager* gm = LiveGameManager();
    const auto kind = static_cast<GameManager::TimingloginType>(type);
    const std::int64_t last = gm ? gm->GetLastTimingLoginTimestamp(kind) : 0;
    // A claim counts only if its time lies in this very window. For a window from 12:00 to 14:00,
    // a claim at 12:30 today marks it claimed, while one at 12:30 yesterday leaves it open. A last
    // time of 0 means no claim.
    const bool claimed = last > 0 && Within(last, kac.starttime(), kac.endtime());
    const bool open = Within(NowMs(), kac.starttime(), kac.endtime());
    ScreenControls::SetShown(Btn_Claim, !claimed && open);
    ScreenControls::SetShown(Btn_Unclaimed, !claimed && !open);
    ScreenControls::SetShown(Claimed, claimed);
    mRewards = RewardsOf(kac);
    GiftStrip::FillCopies(mRewardBase.get(), nullptr, mRewards, GiftItemCell::CountRule::Always, false);
    if (Btn_Claim) {
        // Old listeners go first, or each further Init would add another Claim to the same tap.
        Btn_Claim->onClick().RemoveAllListeners();
        if (!claimed && open) Btn_Claim->onClick().AddListener([this] { Claim(); });
    }
}

void TimingLogin_SupplySAComponent::Claim() {
    GameManager* gm = LiveGameManager();
    // An empty list also means already claimed, since the list is cleared below; a second tap
    // before the next Init grants nothing.
    if (!gm || mRewards.empty()) return;
    // The claim's time is stored as it is granted: a game that ends with the dialog open keeps both.
    gm->SetLastTimingLoginTimestamp(static_cast<GameManager::TimingloginType>(mType), NowMs());
    const auto granted = gm->GrantItems(mRewards, "gem_TimingLogin", true);
    NimboSdk::Instance().TrackEvent(mType == 0 ? "TimeLogin_gift1" : "TimeLogin_gift2", "");
    // Events are sent for what GrantItems returned, not for mRewards. Entries that are not
    // ItemData are skipped, and diamonds send one event more.
    for (const auto& item : granted) {
        const auto* plain = dynamic_cast<const ItemData*>(item.get());
        if (!plain) continue;
        if (plain->mItemType_() == ItemType::eDiamond)
            NimboSdk::Instance().TrackEvent("login_gems", fmt::format("value,{}", plain->mCount_()));
        gm->GoodsChangeByTypeDoDot(static_cast<int>(plain->mItemType_()), "timingLogin_supply", plain->mCount_(), true);
    }
    // Cleared before the refresh event, so a listener that calls Init again can fill the list
    // afresh without it being emptied afterwards.
    mRewards.clear();
    FireRefreshEvent("RefreshTimingLogin");
}

ENGINE_REGISTER_TYPE(DailyGiftSAComponent);
ENGINE_REGISTER_TYPE(UI_OfferGift_Shop);
ENGINE_REGISTER_TYPE(TimingLogin_SupplySAComponent);
ENGINE_REGISTER_TYPE(TimingLogin_RewardSAComponent);

}  // namespace game
