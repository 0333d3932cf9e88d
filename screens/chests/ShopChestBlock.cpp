/*
 * Runs the shop's chest section: it wires the buttons for four chest types, takes payment and
 * opens the chest window, and keeps the free-chest countdowns current. CheckOpenTreasureBoxUI sets
 * the block up, which caches the view and turns on startTiming; UpdateChestTimers does nothing
 * before that. A purchase checks and spends first, then passes what was paid to the window. The
 * two control flags normally live in the GameManager and keep the notification work from repeating
 * on each timer step.
 */
#include "screens/chests/ShopChestBlock.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/links/OpenWindow.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenControls.h"
#include "screens/chests/UI_OpenChest.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <memory>
#include <utility>

namespace game {

namespace {

constexpr int kTipNoVideo = 41;
constexpr int kDayText = 23;
constexpr int kHourText = 24;
constexpr int kMinuteText = 25;
constexpr int kSecondText = 26;
constexpr int kRemainText = 27;
constexpr int kNoticeTitle = 53;
constexpr int kNoticeText = 54;
constexpr float kNoticeDelay = 5;
// These keys both schedule and cancel a notification, so the two uses have to share the same
// string.
constexpr const char* kGoldNotice = "OnGoldBox";
constexpr const char* kLegendNotice = "OnLegendBox";

// Gives an empty string when no model is live, so callers need no check of their own.
std::string ShowText(int row) {
    GameRunningData* model = LiveRunningData();
    return model ? model->GetShowText(row) : std::string();
}

void Track(const std::string& event, const std::string& value) {
    NimboSdk::Instance().TrackEvent(event, value);
}

void Push(const std::string& key, std::int64_t seconds) {
    NimboSdk::Instance().PushLocalNotification(key, ShowText(kNoticeTitle), ShowText(kNoticeText), seconds,
                                               NimboSdk::LocalPushType::NoCycle, false, "", "");
}

// The game's shop sections: this chest block over the offers' sections.
[[maybe_unused]] const bool kSectionsInstalled =
    (ShopSectionsSlot::Install([] { return std::make_unique<ShopChestBlock>(); }), true);

// The key is taken by value because the coroutine outlives its caller; a reference could dangle by
// the time the delay ends.
engine::Routine PushLater(std::string key, std::int64_t seconds) {
    co_await engine::WaitForSeconds(kNoticeDelay);
    Push(key, seconds);
}

// Tests for an entry in the item table, not for a positive count: an entry holding zero still
// passes.
bool HasItem(ItemType type) {
    GameRunningData* model = LiveRunningData();
    return model && model->GetAllItemDic().count(static_cast<int>(type)) > 0;
}

// Removing the old listeners first lets the block be set up again without one press firing twice.
// An empty action only strips the button.
template <class C>
void Rewire(const engine::Ref<C>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    if (action) button->onClick().AddListener(std::move(action));
}

}  // namespace

namespace {

// Without a controller the flags live here for the call.
bool& Unowned() {
    // Static, so the returned reference stays valid after the call. Both control flags share this
    // one variable while no manager is live.
    static bool handled = false;
    return handled;
}

}  // namespace

bool& ShopChestBlock::GoldBoxControl() {
    GameManager* gm = LiveGameManager();
    return gm ? gm->mGoldBoxControl : Unowned();
}

bool& ShopChestBlock::LegendBoxControl() {
    GameManager* gm = LiveGameManager();
    return gm ? gm->mLegendBoxControl : Unowned();
}

// The first view found is cached, and the block is searched again only when the Ref is empty. Wire
// and the timer steps read view_ directly and depend on this having run.
ChestBlockSAComponent* ShopChestBlock::View(engine::GameObject& block) {
    if (!view_) view_ = block.GetComponentInChildren<ChestBlockSAComponent>(true);
    return view_.get();
}

bool ShopChestBlock::CheckOpenTreasureBoxUI(engine::GameObject& block) {
    GameManager* gm = LiveGameManager();
    const bool tag = gm && gm->mEquipMenuOpenTag_;
    // A change of the tag in either direction forces a new setup.
    if (tag != lastTreasureBoxOpenTag) isInitTreasureBoxData = false;
    lastTreasureBoxOpenTag = tag;
    if (isInitTreasureBoxData) return tag;
    isInitTreasureBoxData = true;
    initTreasureBoxInfo(block);
    // A call that performs the setup returns true whatever the tag is; later calls return the tag
    // itself. With the tag at false, the setup call gives true and the next one false.
    return true;
}

void ShopChestBlock::initTreasureBoxInfo(engine::GameObject& block) {
    block.SetActive(true);
    ChestBlockSAComponent* v = View(block);
    GameRunningData* model = LiveRunningData();
    if (!v || !model) return;
    // The buttons are stripped before the chest types are wired, so a type without box data leaves
    // its buttons with no action instead of an old one.
    for (const auto* b : {&v->Btn_GoldFree, &v->Btn_GoldKey, &v->Btn_GoldBuy, &v->Btn_GoldTenBuy, &v->Btn_GoldTenKey,
                          &v->Btn_LegendFree, &v->Btn_LegendKey, &v->Btn_LegendBuy, &v->Btn_LegendTenBuy,
                          &v->Btn_LegendTenKey, &v->Btn_GoldVip, &v->Btn_LegendVip})
        Rewire(*b, nullptr);
    for (const TreasureType type : {TreasureType::eTreasureGold, TreasureType::eTreasureLegend,
                                    TreasureType::eTreasureSuperLegend, TreasureType::eTreasureSuperGold})
        Wire(type);
    for (const auto* b : {&v->Btn_GoldVip, &v->Btn_LegendVip})
        Rewire(*b, [] { OpenWindow(WindowNames::kUI_Vip, WidgetSupport::kPopUp); });
    // CheckLegendMustEpicText fills this format with the number of draws left.
    mEpicTipStr_ = WidgetSupport::LabelFormat(v->Text_Epic_Tips1.get());
    RefreshKeyCount(block);
    mEpicBox_.Attach(*v, block);
    mEpicBox_.CheckLuckyEpic();
    // Opens the gate in UpdateChestTimers, now that the view and the cooldowns have been set up.
    startTiming = true;
    ResetLegendBoxControl();
    // The block has just been activated, so the parent's layout is rebuilt at once instead of
    // waiting for a later pass.
    if (auto* parent = block.transform()->parent())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(parent))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// Needs view_ to be set. A null model leaves box null too, so the one check covers both, and the
// type is then left unwired.
void ShopChestBlock::Wire(TreasureType type) {
    ChestBlockSAComponent* v = view_.get();
    GameRunningData* model = LiveRunningData();
    const TreasureBox* box = model ? model->GetTreasureBoxDataByType(type) : nullptr;
    if (!v || !box) return;
    const std::string price = std::to_string(box->mCostCount);
    switch (type) {
        case TreasureType::eTreasureGold:
            // The cooldown in seconds, as the box data gives it; UpdateChestTimers halves it for a
            // gold VIP.
            mGoldBoxCostTime = box->mTimimg;
            WidgetSupport::SetText(v->Text_GoldPrice.get(), price);
            Rewire(v->Btn_GoldFree, [this] { OnGoldFree(); });
            Rewire(v->Btn_GoldKey, [this] {
                BuyWithKeys(TreasureType::eTreasureGold, 1);
                if (WidgetSupport::RunningTutorialName() == "OpenBox")
                    if (GameManager* gm = LiveGameManager()) gm->DoFirstTimeDotLogic("FirstTime100_clickUncommonChest");
            });
            break;
        case TreasureType::eTreasureLegend:
            mLegendBoxCostTime = box->mTimimg;
            WidgetSupport::SetText(v->Text_LegendPrice.get(), price);
            Rewire(v->Btn_LegendFree, [this] {
                if (!chests::Drawable(TreasureType::eTreasureLegend)) return;
                ResetLegendBoxControl();
                // keyOpen is true although no key is spent, and the payment is empty because
                // nothing was paid. The cooldown restarts from the window's callback, not from the
                // press.
                OpenChest(TreasureType::eTreasureLegend, true, {}, [] {
                    if (GameManager* gm = LiveGameManager())
                        gm->mLastLegendBoxAdTimestamp_ = static_cast<std::int64_t>(ServerClock::GetTimeStamp(true));
                });
            });
            Rewire(v->Btn_LegendBuy, [this] { BuyWithDiamonds(TreasureType::eTreasureLegend); });
            Rewire(v->Btn_LegendKey, [this] { BuyWithKeys(TreasureType::eTreasureLegend, 1); });
            break;
        case TreasureType::eTreasureSuperLegend:
            WidgetSupport::SetText(v->Text_LegendTenPrice.get(), price);
            Rewire(v->Btn_LegendTenBuy, [this] { BuyWithDiamonds(TreasureType::eTreasureSuperLegend); });
            Rewire(v->Btn_LegendTenKey, [this] { BuyWithKeys(TreasureType::eTreasureSuperLegend, 10); });
            break;
        // Of the types that setup passes in, only eTreasureSuperGold reaches this branch.
        default:
            WidgetSupport::SetText(v->Text_GoldTenPrice.get(), price);
            Rewire(v->Btn_GoldTenBuy, [this] { BuyWithDiamonds(TreasureType::eTreasureSuperGold); });
            Rewire(v->Btn_GoldTenKey, [this] { BuyWithKeys(TreasureType::eTreasureSuperGold, 10); });
            break;
    }
}

// end is optional; when it is empty, no callback is set on the window.
void ShopChestBlock::OpenChest(TreasureType type, bool keyOpen, ChestPayment paid, std::function<void()> end) {
    OpenWindow<UI_OpenChest>(UI_OpenChest::kName, WidgetSupport::kPopUp, [&](UI_OpenChest& w) {
        w.SetOpenType(type, keyOpen, paid);
        if (end) w.SetCallback(std::move(end));
    });
}

void ShopChestBlock::OnGoldFree() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    // Drawable is tested before a ticket or a video is used up.
    if (!gm || !model || !chests::Drawable(TreasureType::eTreasureGold)) return;
    // Looks the manager up again because it runs later, when the one fetched above may no longer
    // be live.
    const auto restart = [] {
        if (GameManager* g = LiveGameManager())
            g->mLastGoldBoxAdTimestamp_ = static_cast<std::int64_t>(ServerClock::GetTimeStamp(true));
    };
    // A movie ticket takes precedence over a video, and is consumed before the window opens so the
    // payment passed on matches what was spent.
    if (model->GetMovieTicketCount() >= 1) {
        model->ConsumeMovieTicket(1, "consume_MovieTicket");
        OpenChest(TreasureType::eTreasureGold, true, {ItemType::eMovieTicket, 1}, restart);
        return;
    }
    if (!RewardedVideo::IsReady()) {
        model->ShowTips(kTipNoVideo, true, "");
        return;
    }
    // The daily task and the chest wait for the video's callback, while the two tracking calls
    // below follow directly after the request to show it.
    video_.Show([this, restart] {
        if (GameManager* g = LiveGameManager()) g->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
        OpenChest(TreasureType::eTreasureGold, true, {}, restart);
    });
    TrackEventHelper::TrackRewardVideo("shop_uncommon_chest");
    gm->OnlineLink().doAdPlayDot();
}

// Wired for three types: the single legend chest and the two ten-draws. The order matters: the
// balance and Drawable are checked before any diamonds are taken, and the window opens last with
// the amount paid.
void ShopChestBlock::BuyWithDiamonds(TreasureType type) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    const TreasureBox* box = model ? model->GetTreasureBoxDataByType(type) : nullptr;
    if (!gm || !box) return;
    const int cost = box->mCostCount;
    const bool ten = type == TreasureType::eTreasureSuperLegend || type == TreasureType::eTreasureSuperGold;
    const bool legend = chests::IsLegend(type);
    // With 250 diamonds and a cost of 300 only the tip is shown and nothing is deducted. The tag
    // is fromLuckyTen for the ten legend draw and fromLuckyOnce for the single one; the gold
    // ten-draw passes none.
    if (model->DiamondCount() < cost) {
        const std::string from = !legend ? "" : ten ? "fromLuckyTen" : "fromLuckyOnce";
        const bool offered = model->ShowTips(chests::kTipNoDiamonds, true, from);
        if (type == TreasureType::eTreasureSuperLegend && offered) Track("Lucky_ten_epicchestBuy_show", "");
        return;
    }
    if (!chests::Drawable(type)) return;
    // The last alternative in these three chains stands for eTreasureSuperGold, so wiring another
    // type to this method would report it under that chest's names.
    const char* reason = type == TreasureType::eTreasureSuperLegend ? "gem_OpenLegendBox10"
                         : type == TreasureType::eTreasureLegend    ? "gem_OpenLegendBox"
                                                                    : "gem_OpenBox10";
    const char* event = type == TreasureType::eTreasureSuperLegend ? "ten_epicchest_gems"
                        : type == TreasureType::eTreasureLegend    ? "epicchest_gems"
                                                                   : "ten_legendarychest_gems";
    const char* action = type == TreasureType::eTreasureSuperLegend ? "buy_super_legend_box"
                         : type == TreasureType::eTreasureLegend    ? "buy_legend_box"
                                                                    : "buy_super_gold_box";
    model->ConsumeStorageItem(ItemType::eDiamond, cost, true, reason);
    if (legend) ResetLegendBoxControl();
    Track(event, "value," + std::to_string(cost));
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), action, -cost, false);
    OpenChest(type, false, {ItemType::eDiamond, cost});
}

void ShopChestBlock::BuyWithKeys(TreasureType type, int count) {
    // The count is compared first, and the short circuit means SpendKeys is not called with too
    // few keys. If SpendKeys itself refuses, no chest opens.
    if (chests::StorageCount(chests::KeyOf(type)) < count || !chests::SpendKeys(type, count)) return;
    if (chests::IsLegend(type)) ResetLegendBoxControl();
    OpenChest(type, true, {chests::KeyOf(type), count});
}

// One key count feeds both labels of a chest: 7 keys read 7/1 on the single draw and 7/10 on the
// ten-draw. Without an entry for the key type the labels keep their present text.
void ShopChestBlock::RefreshKeyCount(engine::GameObject& block) {
    ChestBlockSAComponent* v = View(block);
    if (!v) return;
    if (HasItem(ItemType::eKeyGood)) {
        const int keys = chests::StorageCount(ItemType::eKeyGood);
        WidgetSupport::SetText(v->Text_GoldKeyNum.get(), ScreenControls::FormatOne("{0}/1", keys));
        WidgetSupport::SetText(v->Text_GoldTenKeyNum.get(), ScreenControls::FormatOne("{0}/10", keys));
    }
    if (HasItem(ItemType::eKeyEpic)) {
        const int keys = chests::StorageCount(ItemType::eKeyEpic);
        WidgetSupport::SetText(v->Text_LegendKeyNum.get(), ScreenControls::FormatOne("{0}/1", keys));
        WidgetSupport::SetText(v->Text_LegendTenKeyNum.get(), ScreenControls::FormatOne("{0}/10", keys));
    }
}

void ShopChestBlock::RefreshShowAd(engine::GameObject& block) {
    ChestBlockSAComponent* v = View(block);
    GameRunningData* model = LiveRunningData();
    if (!v || !model) return;
    // Matches the choice in OnGoldFree: with at least one ticket the button shows the ticket and
    // its count, otherwise the video icon.
    const int tickets = model->GetMovieTicketCount();
    UI_WindowBase::SetShown(v->Icon_GoldTicket, tickets >= 1);
    UI_WindowBase::SetShown(v->Text_GoldTicketNum, tickets >= 1);
    UI_WindowBase::SetShown(v->Icon_GoldVideo, tickets < 1);
    if (tickets >= 1) WidgetSupport::SetText(v->Text_GoldTicketNum.get(), std::to_string(tickets));
}

// The stored time is in milliseconds and the clock value read here in seconds, hence the division.
// A cooldown of 600 with a last opening at 1000000 ms and a clock of 1200 gives 600 + 1000 - 1200
// = 400 seconds left; zero or less means the wait is over.
std::int64_t ShopChestBlock::RemainingSeconds(int cooldown, std::int64_t lastFreeMs) {
    if (!ServerClock::NetTimeValid()) return kNoClockSeconds;
    const auto now = static_cast<std::int64_t>(ServerClock::GetTimeStamp(false));
    return cooldown + lastFreeMs / 1000 - now;
}

void ShopChestBlock::UpdateChestTimers(engine::GameObject& block) {
    GameManager* gm = LiveGameManager();
    if (!startTiming || !gm || !View(block)) return;
    // The flag limits the halving to one pass. Without it each call would halve again, taking 600
    // to 300, then 150 and so on.
    if (!checkMedalBoxTimeTag && gm->IsGoldVip()) {
        mGoldBoxCostTime /= 2;
        mLegendBoxCostTime /= 2;
        checkMedalBoxTimeTag = true;
    }
    const bool valid = ServerClock::NetTimeValid();
    const std::int64_t gold = RemainingSeconds(mGoldBoxCostTime, gm->mLastGoldBoxAdTimestamp_);
    const std::int64_t legend = RemainingSeconds(mLegendBoxCostTime, gm->mLastLegendBoxAdTimestamp_);
    // A timestamp of 0 means no opening time is recorded. With a valid clock the remainder would
    // then be far below zero, so the non-zero test is what keeps the chest from counting as ready.
    StepGold(valid, gold, gm->mLastGoldBoxAdTimestamp_ != 0 && gold <= 0);
    StepLegend(valid, legend, gm->mLastLegendBoxAdTimestamp_ != 0 && legend <= 0);
    ChestBlockSAComponent* v = view_.get();
    // More than 9 is the same limit as the 10 keys BuyWithKeys is given, so the key button appears
    // only when the ten-draw can be paid.
    const bool epicTen = chests::StorageCount(ItemType::eKeyEpic) > 9;
    UI_WindowBase::SetShown(v->Btn_LegendTenKey, epicTen);
    UI_WindowBase::SetShown(v->Btn_LegendTenBuy, !epicTen);
    const bool goldTen = chests::StorageCount(ItemType::eKeyGood) > 9;
    UI_WindowBase::SetShown(v->Btn_GoldTenKey, goldTen);
    UI_WindowBase::SetShown(v->Btn_GoldTenBuy, !goldTen);
    CheckLegendMustEpicText();
    mEpicBox_.StepEndTime();
}

void ShopChestBlock::CheckCountEpicBox(engine::GameObject& block) {
    if (View(block)) mEpicBox_.DoUpdateLuckyEpicBoxLogic();
}

// Writes the countdown text and, once per reset of control, replaces the pending notification.
// When timed is true the callers pass a remainder above zero, since zero or less counts as ready.
void ShopChestBlock::Countdown(engine::Text* label, const char* key, bool& control, std::int64_t remaining,
                               bool timed) {
    // With no recorded opening time a fixed text of 99 hours and 59 minutes is shown; control
    // stays as it is and no notification is scheduled.
    if (!timed) {
        WidgetSupport::SetText(label, Format(ShowText(kRemainText), Format(ShowText(kHourText), 99) + " " +
                                                                        Format(ShowText(kMinuteText), 59)));
        return;
    }
    WidgetSupport::SetText(label, GetTimeStr(remaining));
    if (control) return;
    // Set before the coroutine starts, so the next timer step returns above instead of scheduling
    // another notification.
    control = true;
    NimboSdk::Instance().CancelLocalNotification(key);
    if (view_) view_->StartCoroutine(PushLater(key, remaining));
}

// Uses the manager and view_ without checks, so it relies on UpdateChestTimers having tested both.
void ShopChestBlock::StepGold(bool valid, std::int64_t remaining, bool ready) {
    GameManager* gm = LiveGameManager();
    ChestBlockSAComponent* v = view_.get();
    const bool keys = chests::StorageCount(ItemType::eKeyGood) >= 1;
    UI_WindowBase::SetShown(v->Btn_GoldBuy, false);
    UI_WindowBase::SetShown(v->Text_GoldTime, !ready);
    if (ready) {
        UI_WindowBase::SetShown(v->Btn_GoldVip, false);
        // Once the wait is over, a player with keys is offered the key button unless
        // mOpenTreasureBoxTag_ is set: 2 keys and no tag show Btn_GoldKey, while no keys show
        // Btn_GoldFree.
        const bool free = gm->mOpenTreasureBoxTag_ || !keys;
        UI_WindowBase::SetShown(v->Btn_GoldFree, free);
        UI_WindowBase::SetShown(v->Btn_GoldKey, !free);
        if (!GoldBoxControl()) {
            GoldBoxControl() = true;
            NimboSdk::Instance().CancelLocalNotification(kGoldNotice);
        }
    } else {
        Countdown(v->Text_GoldTime.get(), kGoldNotice, GoldBoxControl(), remaining, gm->mLastGoldBoxAdTimestamp_ != 0);
        UI_WindowBase::SetShown(v->Btn_GoldVip, !gm->IsGoldVip());
        UI_WindowBase::SetShown(v->Btn_GoldKey, keys);
        UI_WindowBase::SetShown(v->Btn_GoldFree, !keys);
    }
    // Without a valid network time the remainder is only a placeholder, so the free button cannot
    // be pressed.
    if (v->Btn_GoldFree) v->Btn_GoldFree->SetInteractable(valid);
}

// Has the same preconditions as StepGold, but here a finished wait puts the free button ahead of
// keys and diamonds, whatever the player holds.
void ShopChestBlock::StepLegend(bool valid, std::int64_t remaining, bool ready) {
    GameManager* gm = LiveGameManager();
    ChestBlockSAComponent* v = view_.get();
    const bool keys = chests::StorageCount(ItemType::eKeyEpic) >= 1;
    UI_WindowBase::SetShown(v->Text_LegendTime, !ready);
    UI_WindowBase::SetShown(v->Btn_LegendFree, ready);
    if (ready) {
        UI_WindowBase::SetShown(v->Btn_LegendVip, false);
        UI_WindowBase::SetShown(v->Btn_LegendBuy, false);
        UI_WindowBase::SetShown(v->Btn_LegendKey, false);
        // Drops a reminder that may still be pending, and does so once because the flag is then
        // set.
        if (!LegendBoxControl()) {
            LegendBoxControl() = true;
            NimboSdk::Instance().CancelLocalNotification(kLegendNotice);
        }
    } else {
        Countdown(v->Text_LegendTime.get(), kLegendNotice, LegendBoxControl(), remaining,
                  gm->mLastLegendBoxAdTimestamp_ != 0);
        UI_WindowBase::SetShown(v->Btn_LegendVip, !gm->IsGoldVip());
        UI_WindowBase::SetShown(v->Btn_LegendKey, keys);
        UI_WindowBase::SetShown(v->Btn_LegendBuy, !keys);
    }
    if (v->Btn_LegendFree) v->Btn_LegendFree->SetInteractable(valid);
}

void ShopChestBlock::CheckLegendMustEpicText() {
    ChestBlockSAComponent* v = view_.get();
    GameManager* gm = LiveGameManager();
    if (!v || !gm) return;
    const int n = gm->mLuckyDrawDoTimes_;
    // If LuckDrawCount were 10, last would be 9: after 3 draws the first tip shows 6, at 9 the
    // second tip replaces it, and from 10 on both are hidden.
    const int last = GameRunState::LuckDrawCount - 1;
    if (n >= last) {
        UI_WindowBase::SetShown(v->Text_Epic_Tips1, false);
        UI_WindowBase::SetShown(v->Text_Epic_Tips2, n == last);
        return;
    }
    UI_WindowBase::SetShown(v->Text_Epic_Tips1, true);
    WidgetSupport::SetText(v->Text_Epic_Tips1.get(), ScreenControls::FormatOne(mEpicTipStr_, last - n));
    UI_WindowBase::SetShown(v->Text_Epic_Tips2, false);
}

// Shows at most the two largest units and cuts off the rest: 90061 seconds give 1 day 1 hour. A
// zero second unit is left out, so 86400 gives just 1 day.
std::string ShopChestBlock::TwoUnitTime(std::int64_t s) {
    const std::int64_t d = s / 86400;
    const std::int64_t h = s / 3600 - 24 * d;
    std::string text;
    if (s >= 86400) {
        text = Format(ShowText(kDayText), d);
        if (h > 0) text += " " + Format(ShowText(kHourText), h);
    } else {
        // r is what remains beyond full hours. 3725 seconds give h = 1 and r = 125, so 1 hour 2
        // minutes; 3630 leave r = 30, under a minute, so just 1 hour. Below an hour, 125 seconds
        // give 2 minutes 5 seconds.
        const std::int64_t r = s % 3600;
        if (h >= 1) {
            text = Format(ShowText(kHourText), h);
            if (r > 59) text += " " + Format(ShowText(kMinuteText), r / 60);
        } else if (r > 59) {
            text = Format(ShowText(kMinuteText), r / 60);
            if (r % 60 > 0) text += " " + Format(ShowText(kSecondText), r % 60);
        } else {
            // Reached below one minute, zero included, so the text is not left empty for an input
            // of 0.
            text = Format(ShowText(kSecondText), r % 60);
        }
    }
    return text;
}

std::string ShopChestBlock::GetTimeStr(std::int64_t s) {
    return Format(ShowText(kRemainText), TwoUnitTime(s));
}

}  // namespace game
