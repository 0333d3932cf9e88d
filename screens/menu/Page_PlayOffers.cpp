/*
 * Runs the offer and event buttons of the play page: which ones show, which carry a hint mark,
 * what a tap opens and which windows pop up unasked. InitOfferButtons keeps the countdown format
 * strings, binds the taps, registers the refresh groups and runs the checks; the groups later run
 * the same checks again. The checks read GameManager and GameRunningData and leave flags and event
 * data behind for the tap handlers, the countdowns and RefreshWonderfulActivityMark, so they have
 * to run before these. UpdateHolidayCountdowns and UpdateSupplyCountdowns are stepped with a time
 * delta and throttle themselves through interval counters.
 */
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IUI_OfferGift_YouNeed.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/PlaneType.h"
#include "model/items/TableLinks.h"
#include "model/records/Cents.h"
#include "model/records/ChargePointInfo.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/links/IComeBackOffer.h"
#include "screens/links/IUI_DynamicOffer.h"
#include "screens/links/IUI_OfferGift_SpecialGift.h"
#include "screens/links/IUI_OfferGift_UpgradeMaterial_Equip.h"
#include "screens/links/IUI_OfferGift_UpgradeMaterial_Plane.h"
#include "screens/links/WindowLink.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/ItemEnums.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace game {

namespace {

constexpr float kSupplyTick = 1.0f;
constexpr std::int64_t kSupplySeconds = 1800;
constexpr int kNotStartedTip = 109;
// 86,400,000 ms are 24 hours: a tap on the Spring Festival button still opens its window for that
// long after the end time.
constexpr std::uint64_t kSpringFestivalGraceMs = 86'400'000;
// Rows of the shop table GD_TYPE_XmaxShop, which both holidays share.
constexpr int kChristmasShopRow = 0, kSpringFestivalShopRow = 1;
// The product of this charge type sets the price by which the total-pay tiers are scaled.
constexpr int kSupplyGoldChargeType = 1;
// A payment of one of these charge types makes OnPaymentResult check the first-payment button
// again.
constexpr int kFirstPurchaseChargeTypes[] = {25, 26, 28};
// The value of mPlaneGiftType_ that means no plane offer. The other supply states use 0 for that,
// so a zero test would be wrong here.
constexpr int kPlaneGiftNone = 6;

bool Owns(const GameManager& gm, PlaneType plane) {
    return gm.IsPlaneGot(static_cast<int>(plane));
}

// Gives null when there is no UI manager, so a caller that uses the window has to test the result
// first.
UI_WindowBase* Open(const std::string& name) {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->CreateAndAddWindowByName<UI_WindowBase>(name, WidgetSupport::kPopUp,
                                                            UI_Manager::UIAddType::eSuperposition)
              : nullptr;
}

void Track(const std::string& event, const std::string& value = {}) {
    NimboSdk::Instance().TrackEvent(event, value);
}

// An event button's tap: outside [start, end) the button goes (false), else its window opens.
bool OpenWhileRunning(std::uint64_t now, std::uint64_t start, std::uint64_t end,
                      const engine::Ref<engine::Button>& button, const char* window) {
    // The end is exclusive: with a range of 1000 to 2000, a tap at 1999 opens the window and one
    // at 2000 hides the button. The returned true tells that the time fits, not that a window was
    // created, as the result of Open is not looked at.
    if (now < start || now >= end) {
        UI_WindowBase::SetShown(button, false);
        return false;
    }
    Open(window);
    return true;
}

// Accepts the result of Open as it is: a null window gives a null link, so the caller's single
// test covers both a window that did not open and one without the interface.
template <class Link>
Link* PageLink(UI_WindowBase* window, const char* call) {
    return WindowLink<Link>(window, "Page_Play", call);
}

}  // namespace

// ---- clock and visit ----

std::int64_t Page_PlaySAComponent::NowSeconds() const {
    // The unit has to match the data compared with it. Lucky chest, dynamic offer and supply times
    // are held against seconds; gem wheel, custom gift, epic lotto, total pay, holidays and timing
    // login against the milliseconds of NowMs. A mix-up is off by a factor of 1000 and puts the
    // present far before or far after the event.
    return static_cast<std::int64_t>(ServerClock::GetTimeStamp(false));
}

std::uint64_t Page_PlaySAComponent::NowMs() const {
    return ServerClock::GetTimeStamp(true);
}

bool Page_PlaySAComponent::IsFirstPlayBack() {
    GameManager* gm = GM();
    return gm && gm->mFirstPlayBackTag;
}

bool Page_PlaySAComponent::IsFirstMenuVisit() {
    GameManager* gm = GM();
    return gm && gm->mFirstGoToMainMenuTag;
}

// ---- creation ----

void Page_PlaySAComponent::InitOfferButtons() {
    // The four supply buttons among these come back only when UpdateSupplyCountdowns finds their
    // offer running, which happens after its first full tick at the earliest.
    for (const auto* hidden : {&Btn_Vip, &Btn_LegendReappear, &Btn_WonderfulActivity, &Btn_LevelUpFund, &Btn_YouNeed,
                               &Btn_Material_Equip, &Btn_Material_Plane, &Btn_ComeBack})
        UI_WindowBase::SetShown(*hidden, false);
    // Both labels hold their format string only until a holiday check writes a countdown into
    // them, so they have to be read before CheckChristmas and CheckSpringFestival run below.
    if (Text_EndTime_Holiday_Christmas) christmasTimeStr = Text_EndTime_Holiday_Christmas->text();
    if (Text_EndTime_Holiday_ChineseNewYear) springFestivalTimeStr = Text_EndTime_Holiday_ChineseNewYear->text();
    BindOfferTaps();
    RegisterOfferGroups();
    GameManager* gm = GM();
    if (gm) {
        UI_WindowBase::SetShown(Btn_AllBilling,
                                gm->GetRunningData()->mPurchaseType_ == GameRunningData::PurchaseType::eIOS_Examine);
        // Both records must exist, the same condition under which CheckTimingLoginStatus goes past
        // its early return.
        IsNeedShowTimingLogin = gm->NoonTimingLoginKAC() && gm->NightTimingLoginKAC();
    }
    // Month card and level fund are not offered in this edition.
    UI_WindowBase::SetShown(Btn_LoyaltyCard, false);
    // The order of these checks is also the order in which pop-ups reach DelayPagePopUp on a first
    // menu visit: lucky chest, dynamic offer, epic lotto, total pay, Christmas, Spring Festival.
    CheckGiftShop();
    CheckPacks();
    CheckFirstPayment();
    CheckGemWheel();
    CheckLuckyChest(true);
    CheckCustomGift();
    CheckDynamicOffer();
    CheckEpicLotto(true);
    CheckTotalPay(true);
    CheckChristmas(true);
    CheckSpringFestival(true);
}

void Page_PlaySAComponent::BindOfferTaps() {
    const std::pair<engine::Ref<engine::Button>*, const char*> opens[] = {
        {&Btn_GiftShop, WindowNames::kUI_OfferGift_Shop},
        {&Btn_Vip, WindowNames::kUI_Vip},
        {&Btn_SuperValue, WindowNames::kUI_OfferGift_SuperValue},
        {&Btn_FighterPack, WindowNames::kUI_OfferGift_FighterPack_All},
        {&Btn_LegendReappear, WindowNames::kUI_OfferGift_LegendReappear},
        {&Btn_AllBilling, WindowNames::kUI_AllBilling_iOS},
        {&Btn_LoyaltyCard, WindowNames::kUI_LoyaltyCard},
    };
    // The listener owns a copy of the window name, so it keeps nothing of the local table, which
    // is gone when the method returns. Null buttons are skipped.
    for (const auto& [button, window] : opens)
        if (*button) (*button)->onClick().AddListener([name = std::string(window)] { Open(name); });
    if (Btn_FirstPayment) Btn_FirstPayment->onClick().AddListener([this] { OnFirstPaymentClick(); });
    if (Btn_WonderfulActivity) {
        Btn_WonderfulActivity->onClick().AddListener([] {
            UI_Manager::ResetWindowsSortingOder(0);
            Open(WindowNames::kUI_WonderfulActivity);
            Track("click_activity_button");
        });
    }
    if (Btn_GemWheel) {
        Btn_GemWheel->onClick().AddListener([this] {
            GameManager* gm = GM();
            const auto& wheel = gm ? gm->GetRunningData()->mGemWheel_ : nullptr;
            // The null test has to come first, because the arguments of OpenWhileRunning already
            // read the wheel. The tap is tracked only when the time fits.
            if (wheel && OpenWhileRunning(NowMs(), wheel->starttime(), wheel->endtime(), Btn_GemWheel,
                                          WindowNames::kUI_GemWheel))
                Track("Gemturntable_click");
            if (!wheel) UI_WindowBase::SetShown(Btn_GemWheel, false);
        });
    }
    if (Btn_LuckChest) {
        Btn_LuckChest->onClick().AddListener([this] {
            GameManager* gm = GM();
            // Times are in seconds here. The casts to unsigned only fit them to the shared helper.
            if (gm && OpenWhileRunning(static_cast<std::uint64_t>(NowSeconds()),
                                       static_cast<std::uint64_t>(gm->mLuckyChestStartTime),
                                       static_cast<std::uint64_t>(gm->mLuckyChestEndTime), Btn_LuckChest,
                                       WindowNames::kUI_LuckyChest))
                Track("TechnologyBox_click");
        });
    }
    if (Btn_CustomGift) {
        Btn_CustomGift->onClick().AddListener([this] {
            if (!mCustomGiftData || !OpenWhileRunning(NowMs(), mCustomGiftData->starttime(), mCustomGiftData->endtime(),
                                                      Btn_CustomGift, WindowNames::kUI_OfferGift_Custom))
                return;
            GameManager* gm = GM();
            // Opening the window counts as having seen the offer. The flag is cleared before
            // CheckCustomGift runs, since that check draws the mark from the flag; the other way
            // round the mark would stay.
            if (gm && (gm->mCustomGiftBtnMarkTag_ ||
                       (Mark_Hint_CustomGift && Mark_Hint_CustomGift->gameObject()->activeSelf()))) {
                gm->mCustomGiftBtnMarkTag_ = false;
                CheckCustomGift();
            }
        });
    }
    if (Btn_DynamicOffer) {
        Btn_DynamicOffer->onClick().AddListener([this] {
            if (!mDynamicOfferData) return;
            const std::int64_t now = NowSeconds();
            const auto start = static_cast<std::int64_t>(mDynamicOfferData->starttime());
            const auto end = static_cast<std::int64_t>(mDynamicOfferData->endtime());
            // Tested by hand rather than through OpenWhileRunning, because the window needs its
            // offer data after opening and must not open for a product the store list lacks.
            if (now < start || now >= end) {
                UI_WindowBase::SetShown(Btn_DynamicOffer, false);
                return;
            }
            GameManager* gm = GM();
            if (!gm) return;
            const auto& products = gm->GetRunningData()->mChargePointInfos_;
            if (products.count(static_cast<int>(mDynamicOfferData->payid()))) {
                if (auto* offer =
                        PageLink<IUI_DynamicOffer>(Open(WindowNames::kUI_DynamicOffer), "UI_DynamicOffer.InitWithData"))
                    offer->InitWithData(*mDynamicOfferData);
                // Also withdraws the automatic pop-up that CheckDynamicOffer may have queued: its
                // stillDue condition tests this flag, so the player does not get the same window
                // twice.
                hasPopUpDynamicOffer = true;
            }
            // The mark goes on a tap within the offer's time even when the product was not found
            // and no window opened.
            if (gm->mDynamicOfferBtnMarkTag_) {
                gm->mDynamicOfferBtnMarkTag_ = false;
                CheckDynamicOffer();
            }
        });
    }
    if (Btn_LootEpic) {
        Btn_LootEpic->onClick().AddListener([this] {
            // The data test guards the reads of the times that follow it, so the order of the two
            // conditions matters.
            if (mEpicLottoData && OpenWhileRunning(NowMs(), mEpicLottoData->starttime(), mEpicLottoData->endtime(),
                                                   Btn_LootEpic, WindowNames::kUI_OfferGift_LootEpic))
                Track("Epictreasure_click");
        });
    }
    if (Btn_TotalPay) {
        Btn_TotalPay->onClick().AddListener([this] {
            if (mTotalPayData)
                OpenWhileRunning(NowMs(), mTotalPayData->starttime(), mTotalPayData->endtime(), Btn_TotalPay,
                                 WindowNames::kUI_OfferGift_TotalPay);
        });
    }
    if (Btn_Holiday_Christmas) Btn_Holiday_Christmas->onClick().AddListener([this] { OnChristmasClick(); });
    if (Btn_Holiday_ChineseNewYear)
        Btn_Holiday_ChineseNewYear->onClick().AddListener([this] { OnSpringFestivalClick(); });
    if (Btn_LevelUpFund) {
        Btn_LevelUpFund->onClick().AddListener([] {
            Track("show_growth_fund");
            Open(WindowNames::kUI_OfferGift_LevelUp);
        });
    }
    // The numbers are the cases of OnSupplyClick; 3 has no case of its own and lands in the
    // default branch. A new button needs a number here and a case there.
    const std::pair<engine::Ref<engine::Button>*, int> supplies[] = {
        {&Btn_YouNeed, 0}, {&Btn_Material_Equip, 1}, {&Btn_Material_Plane, 2}, {&Btn_ComeBack, 3}};
    for (const auto& [button, which] : supplies)
        if (*button) (*button)->onClick().AddListener([this, which = which] { OnSupplyClick(which); });
}

void Page_PlaySAComponent::RegisterOfferGroups() {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    engine::GameObject* owner = gameObject();
    // Wraps a handler without parameters and drops the event's payload. The payment result below
    // needs its payload and therefore registers through payments_ instead.
    const auto on = [&](const char* group, std::function<void()> handler) {
        ui->RegisterRefreshEvent(
            owner, [handler = std::move(handler)](const std::string&) { handler(); }, group);
    };
    on(RefreshGroups::kCheckDailyGift_Refresh, [this] { CheckGiftShop(); });
    on(RefreshGroups::kCheckSuperValueGift_Refresh, [this] { CheckPacks(); });
    on(RefreshGroups::kRefreshFighterPackAndSuperValuePack, [this] { CheckPacks(); });
    on(RefreshGroups::kPagePlay_CheckFirstPayMarkHint, [this] { CheckFirstPayment(); });
    payments_.Listen(owner, [this](const std::string& payload) { OnPaymentResult(payload); });
    on(RefreshGroups::kCheckGemWheel, [this] { CheckGemWheel(); });
    on(RefreshGroups::kCheckLuckyChest, [this] { CheckLuckyChest(true); });
    on(RefreshGroups::kCheckCustomGift, [this] { CheckCustomGift(); });
    on(RefreshGroups::kCheckDynamicOffers, [this] { CheckDynamicOffer(); });
    on(RefreshGroups::kCheckEpicLotto, [this] { CheckEpicLotto(true); });
    on(RefreshGroups::kCheckmTotalPayData, [this] { CheckTotalPay(true); });
    on(RefreshGroups::kCheckTotalPayMark, [this] { CheckTotalPayMark(); });
    on(RefreshGroups::kCheckChristmasData, [this] { CheckChristmas(true); });
    on(RefreshGroups::kChristmasRefreshState, [this] { CheckChristmasMark(); });
    on(RefreshGroups::kCheckSpringFestivalData, [this] { CheckSpringFestival(true); });
    on(RefreshGroups::kSpringFestivalRefreshState, [this] { CheckSpringFestivalMark(); });
    // Raises the flag only. CheckTimingLoginStatus does the work and lowers it again as its first
    // step.
    on(RefreshGroups::kResetDailyInfo, [this] { IsCheckTimingLoginStatus = true; });
    on(RefreshGroups::kCheckOpen, [this] {
        CheckGiftShop();
        CheckPacks();
        CheckCustomGift();
        CheckDynamicOffer();
        CheckEpicLotto(true);
    });
}

// ---- real-money offers ----

void Page_PlaySAComponent::CheckGiftShop() {
    GameManager* gm = GM();
    if (!gm) return;
    bool gifts = false;
    // Only the first entry of the list is looked at, and one of its five packs is enough. A null
    // list and an empty one both mean no gifts.
    if (const auto& list = gm->GetRunningData()->mDailyGiftsList; list && !list->empty()) {
        const DailyGifts& g = list->front();
        gifts = g.has_giftpack1() || g.has_giftpack2() || g.has_giftpack3() || g.has_giftpack4() || g.has_giftpack5();
    }
    const bool ad = gm->IsHaveDailyAdReward();
    // An ad reward shows the button with its mark, gifts alone show it without. During the first
    // play-back the button stays hidden in both cases.
    UI_WindowBase::SetShown(Btn_GiftShop, !IsFirstPlayBack() && (ad || gifts));
    UI_WindowBase::SetShown(Mark_Hint_GiftShop, ad);
}

void Page_PlaySAComponent::CheckPacks() {
    GameManager* gm = GM();
    if (!gm) return;
    // The two pack buttons exclude each other. Once the tutorial plane dialog has been shown, a
    // player who lacks one of the three planes, say LightWing, sees the fighter pack. Before that
    // dialog, or with the three planes owned, the super value button takes over, provided its list
    // has entries.
    const bool allOwned =
        Owns(*gm, PlaneType::PlaneGrey) && Owns(*gm, PlaneType::PlaneDarkblade) && Owns(*gm, PlaneType::PlaneLightWing);
    if (!gm->mIsTutorialPlaneDialogPoped || allOwned) {
        UI_WindowBase::SetShown(Btn_FighterPack, false);
        const auto& gifts = gm->GetRunningData()->mSuperValueGiftsList;
        UI_WindowBase::SetShown(Btn_SuperValue, gifts && !gifts->empty());
    } else {
        UI_WindowBase::SetShown(Btn_SuperValue, false);
        UI_WindowBase::SetShown(Btn_FighterPack, true);
    }
}

void Page_PlaySAComponent::CheckFirstPayment() {
    GameManager* gm = GM();
    if (!gm) return;
    const int stage = gm->GetRunningData()->mAchieveStage_;
    // At stage 1 the button can appear but without a mark, which needs stage 2 or higher and ends
    // with the first tap, when OnFirstPaymentClick sets mIsShowFirstPaymanetGift_.
    UI_WindowBase::SetShown(Btn_FirstPayment, stage > 0 && gm->mEquipMenuOpenTag_ && !gm->IsGetFirstPayGift());
    UI_WindowBase::SetShown(Mark_Hint_First_Payment, stage > 1 && !gm->mIsShowFirstPaymanetGift_);
}

void Page_PlaySAComponent::OnFirstPaymentClick() {
    GameManager* gm = GM();
    if (!gm) return;
    const auto& kacs = gm->GetRunningData()->mPaymentKAC_;
    if (!kacs || !kacs->has_specialgift()) {
        UI_WindowBase::SetShown(Btn_FirstPayment, false);
        return;
    }
    Track("ShowGameGift", "text,discountpack_click");
    // An owner of PlaneComet gets no window, yet the tap is still tracked and the mark below still
    // cleared.
    if (!Owns(*gm, PlaneType::PlaneComet)) {
        if (auto* gift = PageLink<IUI_OfferGift_SpecialGift>(Open(WindowNames::kUI_OfferGift_SpecialGift_Comet),
                                                             "UI_OfferGift_SpecialGift_Comet.InitWithKAC"))
            gift->InitWithKAC(kacs->specialgift(), true);
    }
    if (!gm->mIsShowFirstPaymanetGift_) {
        gm->mIsShowFirstPaymanetGift_ = true;
        UI_WindowBase::SetShown(Mark_Hint_First_Payment, false);
    }
}

void Page_PlaySAComponent::OnPaymentResult(const std::string& payload) {
    GameManager* gm = GM();
    int payId = 0;
    const auto [end, ec] = std::from_chars(payload.data(), payload.data() + payload.size(), payId);
    // The whole payload has to be a number. "12" passes, while "12a" stops before the end, an
    // empty text gives an error code, and so does a value too large for an int; these are logged
    // and change nothing.
    if (!gm || ec != std::errc() || end != payload.data() + payload.size()) {
        engine::Log::Info("[Page_Play] a payment result whose parameter is no pay id: \"" + payload + "\"");
        return;
    }
    // The payload names a product, not its kind, so the pay id is first turned into the charge
    // type that the list holds.
    const int type = gm->GetRunningData()->GetChargeInfoTypeFromPayId(payId);
    if (std::find(std::begin(kFirstPurchaseChargeTypes), std::end(kFirstPurchaseChargeTypes), type) !=
        std::end(kFirstPurchaseChargeTypes))
        CheckFirstPayment();
}

// ---- timed events ----

void Page_PlaySAComponent::CheckGemWheel() {
    GameManager* gm = GM();
    if (!gm) return;
    const auto& wheel = gm->GetRunningData()->mGemWheel_;
    const std::uint64_t now = NowMs();
    // The pointer is tested before the times are read. The flag is kept because
    // RefreshWonderfulActivityMark needs it after this check is over.
    IsNeedShowGemWheel = wheel && now >= wheel->starttime() && now <= wheel->endtime();
    UI_WindowBase::SetShown(Mark_Hint_GemWheel, IsNeedShowGemWheel && gm->mIsFirstOpenGemWheel_);
    // The button stays hidden even while the event runs; what this check delivers is the flag for
    // the badge of the activity button. The lucky chest, custom gift and total pay checks work the
    // same way.
    UI_WindowBase::SetShown(Btn_GemWheel, false);
}

void Page_PlaySAComponent::CheckLuckyChest(bool canPop) {
    GameManager* gm = GM();
    if (!gm) return;
    const std::int64_t now = NowSeconds();
    UI_WindowBase::SetShown(Btn_LuckChest, false);
    // Outside the time range, or during the first play-back, the flag has to be lowered before
    // leaving, or the activity badge would go on counting an event that is over.
    if (now < gm->mLuckyChestStartTime || now >= gm->mLuckyChestEndTime || IsFirstPlayBack()) {
        IsNeedShowLuckyChest = false;
        return;
    }
    UI_WindowBase::SetShown(Mark_Hint_LuckChest, gm->IsShowLuckyChestMark());
    IsNeedShowLuckyChest = true;
    const GameRunningData& model = *gm->GetRunningData();
    // The progress needed is stage 1 with wave 50, or a later stage: stage 1, wave 49 queues
    // nothing, while stage 2 does at wave 1.
    if (canPop && IsFirstMenuVisit() &&
        (model.mAchieveStage_ > 1 || (model.mAchieveStage_ == 1 && model.mAchieveWave_ >= 50))) {
        // The callback may run after the page is gone, so it holds a Ref and tests it instead of
        // using `this`.
        engine::Ref<Page_PlaySAComponent> self(this);
        DelayPagePopUp(
            {.stillDue = {}, .open = [self]() -> UI_WindowBase* {
                 // A refresh group can run this check again and queue a second request; the first
                 // one that opens the window sets the flag, and the later ones then return null.
                 if (!self || self->isLuckyChestPoped) return nullptr;
                 UI_Manager* ui = UI_Manager::GetInstance();
                 // An open come-back window takes precedence and this pop-up is dropped. The flag
                 // stays unset then, so a later request can still open the chest.
                 if (ui && ui->GetWindow<engine::GameObject>(WindowNames::kUI_ComeBack_Fighter, WidgetSupport::kPopUp))
                     return nullptr;
                 UI_WindowBase* window = Open(WindowNames::kUI_LuckyChest);
                 if (window) self->isLuckyChestPoped = true;
                 return window;
             }});
    }
}

void Page_PlaySAComponent::CheckCustomGift() {
    GameManager* gm = GM();
    if (!gm) return;
    const auto& gift = gm->GetRunningData()->mCustomGift_;
    // Kept even when the event is not running, since the tap handler tests the times again by
    // itself.
    mCustomGiftData = gift;
    const std::uint64_t now = NowMs();
    IsNeedShowCustomGift = gift && !IsFirstPlayBack() && now >= gift->starttime() && now <= gift->endtime();
    UI_WindowBase::SetShown(Mark_Hint_CustomGift, IsNeedShowCustomGift && gm->mCustomGiftBtnMarkTag_);
    UI_WindowBase::SetShown(Btn_CustomGift, false);
}

void Page_PlaySAComponent::CheckEpicLotto(bool canPop) {
    GameManager* gm = GM();
    if (!gm) return;
    const GameRunningData& model = *gm->GetRunningData();
    mEpicLottoData = model.mEpicLotto;
    UI_WindowBase::SetShown(Btn_LootEpic, false);
    const std::uint64_t now = NowMs();
    // The data pointer comes first in the condition because the time tests read through it. Unlike
    // the flags of the other events, this result is used only for the pop-up below.
    const bool running =
        mEpicLottoData && !IsFirstPlayBack() && now >= mEpicLottoData->starttime() && now < mEpicLottoData->endtime();
    // At stage 1 the wave must be above 30, so wave 31 is the first to qualify; later stages
    // qualify at once.
    if (running && canPop && IsFirstMenuVisit() &&
        (model.mAchieveStage_ > 1 || (model.mAchieveStage_ == 1 && model.mAchieveWave_ > 30)))
        DelayPagePopUp({.open = [] { return Open(WindowNames::kUI_OfferGift_LootEpic); }});
}

void Page_PlaySAComponent::CheckDynamicOffer() {
    GameManager* gm = GM();
    if (!gm) return;
    const GameRunningData& model = *gm->GetRunningData();
    const auto& offers = model.mDynamicOfferList;
    const bool examine = model.mPurchaseType_ == GameRunningData::PurchaseType::eIOS_Examine;
    // Offers start at stage 2, except under the purchase type eIOS_Examine, which shows them at
    // earlier stages too.
    if (!offers || offers->empty() || !(model.mAchieveStage_ >= 2 || examine)) {
        UI_WindowBase::SetShown(Btn_DynamicOffer, false);
        return;
    }
    const std::int64_t now = NowSeconds();
    // At most one offer is shown: the first that is a store product, was not recorded with the
    // same start time and is running now. The entries behind it are not looked at, because each
    // path from there on returns.
    for (const DynamicOffer& offer : *offers) {
        const int payId = static_cast<int>(offer.payid());
        if (!model.mChargePointInfos_.count(payId)) {
            engine::Log::Info("[Page_Play] dynamic offer: PayID " + std::to_string(payId) + " is no store product");
            continue;
        }
        const auto start = static_cast<std::int64_t>(offer.starttime());
        // The record maps a pay id to the start time of its offer. With 1000 recorded, an offer of
        // that pay id starting at 1000 is skipped, while the same product offered again from 2000
        // counts as new.
        if (const auto bought = gm->mDynamicOfferPayIdLocalSaveDic_.find(payId);
            bought != gm->mDynamicOfferPayIdLocalSaveDic_.end() && bought->second == start)
            continue;
        if (now < start || now > static_cast<std::int64_t>(offer.endtime())) continue;
        // A copy of its own, so the tap and the delayed pop-up do not depend on the list entry
        // still being there.
        mDynamicOfferData = std::make_shared<DynamicOffer>(offer);
        // Hidden first, so the early returns below, for the first play-back, a missing address or
        // a missing picture, leave no button behind.
        UI_WindowBase::SetShown(Btn_DynamicOffer, false);
        if (IsFirstPlayBack()) return;
        if (offer.imageurl().empty()) {
            engine::Log::Info("[Page_Play] dynamic offer " + std::to_string(payId) + " has no ImageUrl");
            return;
        }
        // The picture is the file the download writes, named by the address's digest, never by its text.
        if (!engine::Files::Exists(engine::FileRoot::Persistent, GameManager::ActivityImagePath(offer.imageurl()))) {
            // Nothing is shown on this pass. The button appears when a later check finds the file,
            // so this method has to run again after the download.
            gm->DownLoadActivityImg(offer.imageurl());
            return;
        }
        UI_WindowBase::SetShown(Mark_Hint_DynamicOffer, gm->mDynamicOfferBtnMarkTag_);
        UI_WindowBase::SetShown(Btn_DynamicOffer, true);
        if (IsFirstMenuVisit()) {
            engine::Ref<Page_PlaySAComponent> self(this);
            // Judged on the state at the time of asking, not of queuing: by then the player may
            // have opened the window by hand, or the page may be gone. mAutoPopDynamicOfferTag_ is
            // saved with the player's data, whereas hasPopUpDynamicOffer lives only as long as
            // this page.
            DelayPagePopUp({.stillDue =
                                [self] {
                                    GameManager* g = LiveGameManager();
                                    return self && g && !g->mAutoPopDynamicOfferTag_ && self->mDynamicOfferData &&
                                           !self->hasPopUpDynamicOffer;
                                },
                            .open = [self]() -> UI_WindowBase* {
                                GameManager* g = LiveGameManager();
                                if (!self || !g || !self->mDynamicOfferData) return nullptr;
                                UI_WindowBase* window = Open(WindowNames::kUI_DynamicOffer);
                                if (!window) return nullptr;
                                if (auto* link = PageLink<IUI_DynamicOffer>(window, "UI_DynamicOffer.InitWithData"))
                                    link->InitWithData(*self->mDynamicOfferData);
                                // Set and saved only after the window has opened; a failed attempt
                                // returns above and leaves the pop-up due.
                                g->mAutoPopDynamicOfferTag_ = true;
                                g->SaveOtherInfo(g->mArchiveData_.get(), true, false);
                                self->hasPopUpDynamicOffer = true;
                                return window;
                            }});
        }
        return;
    }
    // Reached when no entry of the list qualified.
    UI_WindowBase::SetShown(Btn_DynamicOffer, false);
}

void Page_PlaySAComponent::CheckTotalPay(bool canPop) {
    GameManager* gm = GM();
    if (!gm) return;
    const GameRunningData& model = *gm->GetRunningData();
    mTotalPayData = model.mTotalPayData;
    UI_WindowBase::SetShown(Btn_TotalPay, false);
    const std::uint64_t now = NowMs();
    IsNeedShowTotalPay =
        mTotalPayData && !IsFirstPlayBack() && now >= mTotalPayData->starttime() && now < mTotalPayData->endtime();
    // The mark is worked out only while the event runs, so a call that leaves here keeps the
    // mark's previous state.
    if (!IsNeedShowTotalPay) return;
    const bool mark = CheckTotalPayMark();
    // A tier ready to claim queues the window whatever the tag says. Without one it is queued only
    // while mAutoPopTotalPayTag_ is unset and the player is past stage 0.
    if (canPop && IsFirstMenuVisit() && (mark || (!gm->mAutoPopTotalPayTag_ && model.mAchieveStage_ > 0))) {
        DelayPagePopUp({.open = [] {
            UI_WindowBase* window = Open(WindowNames::kUI_OfferGift_TotalPay);
            GameManager* g = LiveGameManager();
            // The tag is tested again at opening, so the save is written only the first time.
            if (window && g && !g->mAutoPopTotalPayTag_) {
                g->mAutoPopTotalPayTag_ = true;
                g->SaveSection("SaveTotalPayData", g->mArchiveData_.get(), true, false);
            }
            return window;
        }});
    }
}

bool Page_PlaySAComponent::CheckTotalPayMark() {
    GameManager* gm = GM();
    bool mark = false;
    const auto& record = gm ? gm->GetRunningData()->mTotalPayData : nullptr;
    if (record) {
        const auto product = gm->GetRunningData()->GetChargeInfoByType(kSupplyGoldChargeType);
        // The price divided by 99 is the scale of the tiers: 99 leaves the table's value as it is,
        // 198 doubles it. The fallback of 99 for a missing product therefore means no scaling.
        const std::int64_t priceCents = product ? product->price_cents : 99;
        const VornGameData tables = BaseItemData::GetVornData();
        const int rows = tables.GetGameDataCount(VornGameDataId::GD_TYPE_Topup_Award);
        // The smaller count wins, so the table is not read past its last row: 6 rewards in the
        // record and 5 rows give 5 tiers.
        const int n = std::min(record->totalpayrewards_size(), rows);
        for (int i = 0; i < n && !mark; ++i) {
            const float step = tables.GetGameDataFloat(VornGameDataId::GD_TYPE_Topup_Award, i,
                                                       VornGameDataId::GD_ID_Topup_Award_Pay_Float);
            // The tier scales with the reference price; whole cents, rounded half away from zero.
            const std::int64_t threshold = Cents::Of(static_cast<double>(priceCents) / 99.0 * step);
            // Holds the indexes of the tiers already claimed. A tier lights the mark when the paid
            // amount reaches its threshold and its index is not in here; the loop then stops, as
            // one is enough.
            const auto& got = gm->mTotalPayRewardGettedIndexs_;
            mark = gm->mTotalPayValue_ >= threshold && std::find(got.begin(), got.end(), i) == got.end();
        }
    }
    UI_WindowBase::SetShown(Mark_Hint_TotalPay, mark);
    // Passed on for RefreshWonderfulActivityMark. Without a record the value is false, which
    // clears an older mark.
    if (gm) gm->IsShowTotalPayMark = mark;
    return mark;
}

// ---- holidays ----

bool Page_PlaySAComponent::ResetExchangeCounters(int row, std::vector<int>& counters, const char* saver) {
    GameManager* gm = GM();
    const VornGameData tables = BaseItemData::GetVornData();
    if (row >= tables.GetGameDataCount(VornGameDataId::GD_TYPE_XmaxShop)) {
        engine::Log::Warning("[Page_Play] the holiday shop table 77 has no row " + std::to_string(row));
        return false;
    }
    const int links = tables.GetGameDataLinkCount(VornGameDataId::GD_TYPE_XmaxShop, row);
    // The counters run parallel to the links of the shop row, one for one. A different size, as
    // with an empty list or a row that has grown, makes them meaningless, so they start over: 6
    // counters against 8 links become 8 zeros, which are saved and synced at once.
    if (gm && static_cast<int>(counters.size()) != links) {
        counters.assign(static_cast<std::size_t>(links), 0);
        gm->SaveSection(saver, gm->mArchiveData_.get(), true, false);
        gm->Sync();
    }
    return true;
}

bool Page_PlaySAComponent::HolidayMark(int row, int currency, std::vector<int>& counters, const char* saver) {
    GameManager* gm = GM();
    // This call has to come before the loop below, which indexes the counters by link position and
    // relies on their size matching the row.
    if (!gm || !ResetExchangeCounters(row, counters, saver)) return false;
    const auto held = gm->GetRunningData()->GetStorageItemByType(static_cast<ItemType>(currency));
    const int have = held ? held->mCount_() : 0;
    bool mark = false;
    int i = 0;
    ForEachLink(BaseItemData::GetVornData(), VornGameDataId::GD_TYPE_XmaxShop, row,
                [&](int, int, const std::vector<int>& values) {
                    // Advanced ahead of the returns below, so that a skipped link still uses up
                    // its position and later links keep their own counter.
                    const int index = i++;
                    // The callback cannot end the iteration, so after a hit it just does nothing
                    // for the remaining links.
                    if (mark) return;
                    if (values.size() < 3) {
                        engine::Log::Warning("[Page_Play] table 77 row " + std::to_string(row) + " link " +
                                             std::to_string(index) + ": fewer than three values");
                        return;
                    }
                    // The second value is the price and the third the limit of exchanges. With 35
                    // held, a price of 20 and a limit of 3, one exchange made lights the mark;
                    // after the third the counter equals the limit and it no longer does.
                    mark = values[1] <= have && counters[static_cast<std::size_t>(index)] < values[2];
                });
    return mark;
}

bool Page_PlaySAComponent::CheckChristmasMark() {
    GameManager* gm = GM();
    // The manager is tested first because the next argument takes a reference to its counter list,
    // which HolidayMark may resize.
    const bool mark = gm && HolidayMark(kChristmasShopRow, static_cast<int>(ItemType::eChristmasStocking),
                                        gm->mChristmasExchangeTimes_, "SaveChristmasData");
    UI_WindowBase::SetShown(Mark_Hint_Christmas, mark);
    return mark;
}

bool Page_PlaySAComponent::CheckSpringFestivalMark() {
    GameManager* gm = GM();
    const bool mark = gm && HolidayMark(kSpringFestivalShopRow, static_cast<int>(ItemType::eLantern),
                                        gm->mSpringFestivalExchangeTimes_, "SaveSpringFestivalData");
    UI_WindowBase::SetShown(Mark_Hint_ChineseNewYear, mark);
    return mark;
}

void Page_PlaySAComponent::CheckChristmas(bool canPop) {
    GameManager* gm = GM();
    if (!gm) return;
    const GameRunningData& model = *gm->GetRunningData();
    mChristmasData = model.mChristmasData;
    // Stage 0 hides the event unless mIsChritmasNoLimit is set; the Spring Festival check has no
    // such exception.
    if (IsFirstPlayBack() || (model.mAchieveStage_ == 0 && !model.mIsChritmasNoLimit) || !mChristmasData) {
        UI_WindowBase::SetShown(Btn_Holiday_Christmas, false);
        return;
    }
    // Cleared before the time is looked at, so no old mark remains during the countdown;
    // CheckChristmasMark sets it again once the event runs.
    UI_WindowBase::SetShown(Mark_Hint_Christmas, false);
    const std::uint64_t now = NowMs();
    if (mChristmasData->endtime() < mChristmasData->starttime()) {
        engine::Log::Warning("[Page_Play] Christmas: EndTime is before StartTime");
        UI_WindowBase::SetShown(Btn_Holiday_Christmas, false);
        return;
    }
    // This test also protects the subtraction below: the times are unsigned, and start minus now
    // would wrap to a huge value once the start has passed. With 90,500 ms to go the text is made
    // from 90 seconds.
    if (now < mChristmasData->starttime()) {
        UI_WindowBase::SetShown(Btn_Holiday_Christmas, true);
        UI_WindowBase::SetShown(Text_EndTime_Holiday_Christmas, true);
        if (Text_EndTime_Holiday_Christmas)
            Text_EndTime_Holiday_Christmas->SetText(Format(
                christmasTimeStr,
                ServerClock::GetOneTimeStrAuto(static_cast<std::int64_t>((mChristmasData->starttime() - now) / 1000))));
        UI_WindowBase::SetShown(Text_Christmas, false);
        // Hands the text over to UpdateHolidayCountdowns, which renews it until the start and then
        // lowers the tag.
        mChristmasUpdateTag = true;
    } else if (now < mChristmasData->endtime()) {
        CheckChristmasMark();
        UI_WindowBase::SetShown(Btn_Holiday_Christmas, true);
        UI_WindowBase::SetShown(Text_Christmas, true);
        UI_WindowBase::SetShown(Text_EndTime_Holiday_Christmas, false);
        if (canPop && IsFirstMenuVisit())
            DelayPagePopUp({.open = [] { return Open(WindowNames::kUI_Holiday_Christmas); }});
    } else {
        UI_WindowBase::SetShown(Btn_Holiday_Christmas, false);
    }
}

void Page_PlaySAComponent::CheckSpringFestival(bool canPop) {
    GameManager* gm = GM();
    if (!gm) return;
    const GameRunningData& model = *gm->GetRunningData();
    mSpringFestivalData = model.mSpringFestivalData;
    if (IsFirstPlayBack() || model.mAchieveStage_ == 0 || !mSpringFestivalData) {
        UI_WindowBase::SetShown(Btn_Holiday_ChineseNewYear, false);
        return;
    }
    UI_WindowBase::SetShown(Mark_Hint_ChineseNewYear, false);
    if (mSpringFestivalData->endtime() < mSpringFestivalData->starttime()) {
        engine::Log::Warning("[Page_Play] SpringFestival: EndTime is before StartTime");
        UI_WindowBase::SetShown(Btn_Holiday_ChineseNewYear, false);
        return;
    }
    const std::uint64_t now = NowMs();
    // Shown before the start as well as after it. The end time is not tested here;
    // OnSpringFestivalClick does that at the tap and allows for the extra day.
    UI_WindowBase::SetShown(Btn_Holiday_ChineseNewYear, true);
    if (now < mSpringFestivalData->starttime()) {
        UI_WindowBase::SetShown(Text_EndTime_Holiday_ChineseNewYear, true);
        if (Text_EndTime_Holiday_ChineseNewYear)
            Text_EndTime_Holiday_ChineseNewYear->SetText(
                Format(springFestivalTimeStr, ServerClock::GetOneTimeStrAuto(static_cast<std::int64_t>(
                                                  (mSpringFestivalData->starttime() - now) / 1000))));
        UI_WindowBase::SetShown(Text_ChineseNewYear, false);
        // From here UpdateHolidayCountdowns keeps the text current. The return skips the mark and
        // the pop-up, which belong to the running event.
        mSpringFestivalUpdateTag = true;
        return;
    }
    CheckSpringFestivalMark();
    UI_WindowBase::SetShown(Text_ChineseNewYear, true);
    UI_WindowBase::SetShown(Text_EndTime_Holiday_ChineseNewYear, false);
    if (canPop && IsFirstMenuVisit())
        DelayPagePopUp({.open = [] { return Open(WindowNames::kUI_Holiday_ChineseNewYear); }});
}

void Page_PlaySAComponent::OnChristmasClick() {
    GameManager* gm = GM();
    if (!mChristmasData || !gm) {
        UI_WindowBase::SetShown(Btn_Holiday_Christmas, false);
        return;
    }
    const std::uint64_t now = NowMs();
    if (now < mChristmasData->starttime()) {
        gm->GetRunningData()->ShowTips(kNotStartedTip, true, "");
        // Restarts the countdown if it is not running. The argument false keeps this tap from
        // queuing the event's window.
        if (!mChristmasUpdateTag) CheckChristmas(false);
    } else if (now < mChristmasData->endtime()) {
        Open(WindowNames::kUI_Holiday_Christmas);
    } else {
        UI_WindowBase::SetShown(Btn_Holiday_Christmas, false);
    }
    Track("Christmasclick");
}

void Page_PlaySAComponent::OnSpringFestivalClick() {
    GameManager* gm = GM();
    if (!mSpringFestivalData || !gm) {
        UI_WindowBase::SetShown(Btn_Holiday_ChineseNewYear, false);
        return;
    }
    const std::uint64_t now = NowMs();
    if (now < mSpringFestivalData->starttime()) {
        gm->GetRunningData()->ShowTips(kNotStartedTip, true, "");
        if (!mSpringFestivalUpdateTag) CheckSpringFestival(false);
    } else if (now < mSpringFestivalData->endtime() + kSpringFestivalGraceMs) {
        Open(WindowNames::kUI_Holiday_ChineseNewYear);
    } else {
        UI_WindowBase::SetShown(Btn_Holiday_ChineseNewYear, false);
        // Without the data, another tap ends in the first branch and the countdown step skips this
        // holiday.
        mSpringFestivalData = nullptr;
    }
}

void Page_PlaySAComponent::UpdateHolidayCountdowns(float dt) {
    // Holds references, so that one routine serves both holidays and still writes tag, counter and
    // period back to the members of the right one. The start time is a plain copy.
    struct Countdown {
        bool& tag;
        float& interval;
        float& period;
        std::uint64_t start;
        engine::Ref<engine::Text>& endText;
        engine::Ref<engine::Text>& label;
        const std::string& format;
    };
    const std::uint64_t now = NowMs();
    const auto step = [&](Countdown c) {
        c.interval += dt;
        // Delta times are added up until they exceed the period, so the text is not rebuilt on
        // every step.
        if (c.interval <= c.period) return;
        c.interval = 0;
        // Signed on purpose: the start may already have passed, and the unsigned difference would
        // then look like a very long wait.
        const std::int64_t d = static_cast<std::int64_t>(c.start) - static_cast<std::int64_t>(now);
        // Less than a whole second left ends the countdown: the label takes the place of the text,
        // and the lowered tag stops further steps. The mark and the pop-up are not touched here.
        if (d < 1000) {
            c.tag = false;
            UI_WindowBase::SetShown(c.endText, false);
            UI_WindowBase::SetShown(c.label, true);
            return;
        }
        if (c.endText) c.endText->SetText(Format(c.format, ServerClock::GetOneTimeStrAuto(d / 1000)));
        // In the last two minutes a longer period drops to 1, so the seconds can be followed. At
        // 150,000 ms the period stays as it is, at 119,000 it becomes 1, and since it is a member
        // it keeps that value.
        if (d <= 119'999 && c.period > 2) c.period = 1;
    };
    if (mChristmasUpdateTag && mChristmasData)
        step({mChristmasUpdateTag, mChristmasUpdateInterval_, mChristmasUpdateIntervalTag_, mChristmasData->starttime(),
              Text_EndTime_Holiday_Christmas, Text_Christmas, christmasTimeStr});
    if (mSpringFestivalUpdateTag && mSpringFestivalData)
        step({mSpringFestivalUpdateTag, mSpringFestivalUpdateInterval_, mSpringFestivalUpdateIntervalTag_,
              mSpringFestivalData->starttime(), Text_EndTime_Holiday_ChineseNewYear, Text_ChineseNewYear,
              springFestivalTimeStr});
}

// ---- supply offers ----

void Page_PlaySAComponent::UpdateSupplyCountdowns(float dt) {
    GameManager* gm = GM();
    if (!gm) return;
    const std::int64_t now = NowSeconds();
    // Each runs while its offer does; at 30 minutes the controller's offer ends and is saved.
    const auto tick = [&](float& interval, bool running, std::int64_t start, engine::Ref<engine::Button>& button,
                          engine::Ref<engine::Text>& text, const std::function<void()>& expire) {
        // The four offers have a counter of their own, so one being shown or expired does not
        // shift the timing of the others.
        interval += dt;
        if (interval <= kSupplyTick) return;
        interval = 0;
        const std::int64_t elapsed = now - start;
        // An offer started at 1000 has run for 600 seconds at 1600 and shows 1200 more. A start
        // that lies ahead of the server clock would give a negative age; it is raised to 0 so the
        // text does not exceed 30 minutes.
        if (running && elapsed < kSupplySeconds) {
            if (text) text->SetText(ServerClock::FormatTimeMS(kSupplySeconds - std::max<std::int64_t>(elapsed, 0)));
            UI_WindowBase::SetShown(button, true);
            return;
        }
        // Runs once per offer: the callback resets the state from which `running` is computed, so
        // at the next tick only the hiding below is left.
        if (running) expire();
        UI_WindowBase::SetShown(button, false);
    };
    tick(mEquipSupplyUpdateInterval_, gm->mEquipSupplyType_ >= 1, gm->mEquipSupplyTime_, Btn_YouNeed, Text_EndTime_Need,
         [gm] {
             gm->mEquipSupplyType_ = 0;
             // Goes together with the type, because OnSupplyClick needs both the type and a
             // non-empty list.
             gm->mSupplyEquipments_.clear();
             gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
         });
    tick(mEquipMTSupplyUpdateInterval_, gm->mEquipMTSupplyType_ != 0, gm->mEquipMTSupplyTime_, Btn_Material_Equip,
         Text_EndTime_Material_Equip, [gm] {
             gm->mEquipMTSupplyType_ = 0;
             gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
         });
    tick(mPlaneSupplyUpdateInterval_, gm->mPlaneGiftType_ != kPlaneGiftNone, gm->mPlaneSupplyTime_, Btn_Material_Plane,
         Text_EndTime_Material_Plane, [gm] {
             gm->mPlaneGiftType_ = kPlaneGiftNone;
             // The plane offer is saved with the other info, not with the supply info like the
             // remaining three; using the wrong call here could lose the reset.
             gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
         });
    tick(mComeBackUpdateInterval_, gm->mComeBackSupplyTag_ != 0, gm->mComeBackSupplyTime_, Btn_ComeBack,
         Text_EndTime_ComeBack, [gm] {
             gm->mComeBackSupplyTag_ = 0;
             gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
         });
}

void Page_PlaySAComponent::OnSupplyClick(int which) {
    GameManager* gm = GM();
    if (!gm) return;
    switch (which) {
        case 0:
            // Type and equipment list are both required; with one of them missing the tap does
            // nothing and leaves the button to the countdown.
            if (gm->mEquipSupplyType_ >= 1 && !gm->mSupplyEquipments_.empty()) {
                if (auto* offer = PageLink<IUI_OfferGift_YouNeed>(Open(WindowNames::kUI_OfferGift_YouNeed),
                                                                  "UI_OfferGift_YouNeed.ShowEquipSupply")) {
                    // Type 1 is the blue offer, and higher types are treated as purple.
                    if (gm->mEquipSupplyType_ == 1) {
                        offer->ShowBlueEquipSupply();
                    } else {
                        offer->ShowPurpleEquipSupply();
                    }
                }
            }
            break;
        case 1:
            // The offer may have run out since the last tick; the tap then hides the button
            // instead of opening a window without data.
            if (gm->mEquipMTSupplyType_ == 0) {
                UI_WindowBase::SetShown(Btn_Material_Equip, false);
            } else if (auto* offer = PageLink<IUI_OfferGift_UpgradeMaterial_Equip>(
                           Open(WindowNames::kUI_OfferGift_UpgradeMaterial_Equip),
                           "UI_OfferGift_UpgradeMaterial_Equip.InitData")) {
                offer->InitData(gm->mEquipMTSupplyType_, gm->mEquipMTSupplyLv_, false);
            }
            break;
        case 2:
            if (gm->mPlaneGiftType_ == kPlaneGiftNone) {
                UI_WindowBase::SetShown(Btn_Material_Plane, false);
            } else if (auto* offer = PageLink<IUI_OfferGift_UpgradeMaterial_Plane>(
                           Open(WindowNames::kUI_OfferGift_UpgradeMaterial_Plane),
                           "UI_OfferGift_UpgradeMaterial_Plane.InitData")) {
                offer->InitData(gm->GetRunningData()->GetPlayerPlaneData(), gm->mPlaneGiftType_);
            }
            break;
        default:
            // The window follows from the planes still missing: without Darkblade the dark pack,
            // with Darkblade but without Grey the fighter pack, with both the legend window. The
            // return keeps tag and button, so the offer can be opened again until its time is up.
            if (gm->mComeBackSupplyTag_ == 2) {
                const char* window = !Owns(*gm, PlaneType::PlaneDarkblade) ? WindowNames::kUI_OfferGift_FighterPack_Dark
                                     : Owns(*gm, PlaneType::PlaneGrey)     ? WindowNames::kUI_OfferGift_LegendReappear
                                                                           : WindowNames::kUI_OfferGift_FighterPack;
                if (auto* offer = PageLink<IComeBackOffer>(Open(window), "SetComeBackTag")) offer->SetComeBackTag();
                return;
            }
            // Tag 1 works in order: without PlaneGold its window opens, with it but without
            // PlaneComet the special gift does. Both return and keep the offer alive. Only an
            // owner of both planes goes on to the closing steps below.
            if (gm->mComeBackSupplyTag_ == 1) {
                if (!Owns(*gm, PlaneType::PlaneGold)) {
                    Open(WindowNames::kUI_ComeBack_GlodFighter);
                    return;
                }
                const auto& kacs = gm->GetRunningData()->mPaymentKAC_;
                if (!Owns(*gm, PlaneType::PlaneComet)) {
                    // The gift opens only when its record names plane index 2; otherwise the tap
                    // opens nothing, and the offer stays.
                    if (kacs && kacs->has_specialgift() && kacs->specialgift().planeindexes() == 2) {
                        gm->SetIsHaveShowSpecialKAC(true);
                        if (auto* gift =
                                PageLink<IUI_OfferGift_SpecialGift>(Open(WindowNames::kUI_OfferGift_SpecialGift_Comet),
                                                                    "UI_OfferGift_SpecialGift_Comet.InitWithKAC"))
                            gift->InitWithKAC(kacs->specialgift(), false);
                    }
                    return;
                }
            }
            // Nothing is left to offer, so the tag is cleared and saved. With the tag already 0
            // the save is skipped and only the button is hidden.
            if (gm->mComeBackSupplyTag_ != 0) {
                gm->mComeBackSupplyTag_ = 0;
                gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
            }
            UI_WindowBase::SetShown(Btn_ComeBack, false);
            break;
    }
}

// ---- timing login and the hub badge ----

void Page_PlaySAComponent::CheckTimingLoginStatus() {
    // Lowered ahead of the early return, so a missing record does not leave the request standing.
    IsCheckTimingLoginStatus = false;
    GameManager* gm = GM();
    const KAC* noon = gm ? gm->NoonTimingLoginKAC() : nullptr;
    const KAC* night = gm ? gm->NightTimingLoginKAC() : nullptr;
    if (!noon || !night) return;
    const std::uint64_t now = NowMs();
    const auto open = [now](const KAC& k) { return now >= k.starttime() && now <= k.endtime(); };
    const bool noonOpen = open(*noon), nightOpen = open(*night);
    UI_Manager* ui = UI_Manager::GetInstance();
    // The event fires on a change in either direction, not on each call; the stored status is what
    // the next call compares with.
    if (noonOpen != mNoonTimingLoginOpenStatus && ui) ui->InvokeRefreshEvent("", RefreshGroups::kRefreshTimingLogin);
    mNoonTimingLoginOpenStatus = noonOpen;
    if (nightOpen != mNightTimingLoginOpenStatus && ui) ui->InvokeRefreshEvent("", RefreshGroups::kRefreshTimingLogin);
    mNightTimingLoginOpenStatus = nightOpen;
    const auto unclaimed = [&](const KAC& k, GameManager::TimingloginType type) {
        // A negative stored time is raised to 0 before the cast, since it would otherwise turn
        // into a huge unsigned value. 0 lies before the start and so counts as unclaimed.
        const auto last = static_cast<std::uint64_t>(std::max<std::int64_t>(gm->GetLastTimingLoginTimestamp(type), 0));
        // Only a claim inside the present range counts. For a range of 100 to 200, a last claim at
        // 150 means claimed, while one at 90 comes from an earlier round and leaves the reward
        // open.
        return last < k.starttime() || last > k.endtime();
    };
    const bool mark = (noonOpen && unclaimed(*noon, GameManager::TimingloginType::eNoon)) ||
                      (nightOpen && unclaimed(*night, GameManager::TimingloginType::eNight));
    gm->IsShowTimingLoginMark = mark;
    UI_WindowBase::SetShown(Mark_Hint_TimingLogin, mark);
}

void Page_PlaySAComponent::RefreshWonderfulActivityMark() {
    GameManager* gm = GM();
    if (!gm) return;
    // One badge stands for five events. Each pair joins a flag of this page, telling that the
    // event is on, with the controller's mark for it, so a mark left over from an ended event does
    // not light the badge. The flags are only as fresh as the last run of their checks.
    const bool on =
        (IsNeedShowTimingLogin && gm->IsShowTimingLoginMark) || (IsNeedShowGemWheel && gm->mIsFirstOpenGemWheel_) ||
        (IsNeedShowTotalPay && gm->IsShowTotalPayMark) || (IsNeedShowLuckyChest && gm->IsShowLuckyChestMark()) ||
        (IsNeedShowCustomGift && gm->mCustomGiftBtnMarkTag_);
    UI_WindowBase::SetShown(Mark_Hint_WonderfulActivity, on);
}

}  // namespace game
