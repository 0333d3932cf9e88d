/*
 * Shows the rewards that build up with the time since the last claim and pays them out, plain or
 * doubled. Init loads the saved roll and CheckTimeCollectData brings it up to the elapsed time;
 * from then on Update drives Tick, which raises the roll as whole minutes pass and stops at the
 * cap. Both claim routes end in ReceiveOfflineRewards716, which empties the roll and restarts the
 * count. The methods share mGettedItemDic_, the pending roll with gold in its first entry, and
 * closed_, which turns away clicks and video callbacks that arrive once the window is leaving.
 */
#include "screens/modes/UI_TimeReward.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/ItemDataView.h"
#include "model/links/OpenWindow.h"
#include "model/records/DailyTaskType.h"
#include "online/BackEnd.h"
#include "persistence/ArchiveData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "screens/ScreenControls.h"
#include "screens/modes/Icon_Stage_TimeBonusSAComponent.h"
#include "screens/modes/ProvingGroundRules.h"
#include "screens/modes/TaskRows.h"
#include "screens/modes/TimeCollect.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/ItemEnums.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

namespace {

// Handed to Reconcile as its source of random picks, so the roll's own code stays free of the
// engine's generator.
int Draw() {
    return engine::Random::Range(0, 5);
}

}  // namespace

bool UI_TimeReward::Card() const {
    GameManager* gm = LiveGameManager();
    return gm && gm->IsBoughtDistinguishedMonthCard();
}

// Seconds between the last claim time and the game's current time stamp. The result can be
// negative if that clock now reads earlier than the claim, so callers must test the sign; without
// a game manager it is 0, which they treat as nothing earned yet.
std::int64_t UI_TimeReward::Elapsed() const {
    GameManager* gm = LiveGameManager();
    if (!gm) return 0;
    return static_cast<std::int64_t>(gm->GetTimeStamp(false)) - gm->mOfflineRewardSeconds_;
}

// The order matters here: the gold rate and the saved roll must be in place before
// CheckTimeCollectData works out what is due. Without running data it stops after wiring the close
// and claim buttons.
void UI_TimeReward::Init() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (gm) gm->ResetOfflineRewardTimer();
    tasks::Fire(RefreshGroups::kPage_Play_CheckTimeReward);
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { Leave(); };
    // The back key plays the window's closing animation instead of calling Leave, so on this route
    // closed_ is not set until OnDestroy.
    RegisterBackKey([this] {
        RefuseClicksUntilDestroyed();
        if (auto* window = GetComponent<UI_Window>()) window->RunOutAction();
    });
    if (Btn_Claim) Btn_Claim->onClick().AddListener([this] { PlainClaim(); });
    if (!model) return;
    mGoldPerSecond = model->GetTimeCollecGoldVal();
    WidgetSupport::SetText(Text_TMP_RewardNum.get(),
                           ScreenControls::FormatText(WidgetSupport::LabelFormat(Text_TMP_RewardNum.get()),
                                                      TimeCollect::RateText(mGoldPerSecond)));
    LoadTimeCollectData();
    // The two row objects are templates: they are hidden and only clones are shown, which is why
    // each clone needs its own SetActive(true).
    UI_WindowBase::SetShown(Plane_TimeBonus_Item_Stage.get(), false);
    UI_WindowBase::SetShown(Plane_TimeBonus_Item_Plane.get(), false);
    if (Plane_TimeBonus_Item_Stage) {
        engine::GameObject* row = engine::Object::Instantiate(Plane_TimeBonus_Item_Stage->gameObject(),
                                                              Plane_List ? Plane_List->transform() : transform());
        row->SetActive(true);
        if (auto* r = row->GetComponent<Plane_TimeBonus_Item_StageSAComponent>())
            r->InitData(Plane_TimeBonus_Item_StageSAComponent::kMainStage, true);
        engine::GameObject* tower = engine::Object::Instantiate(Plane_TimeBonus_Item_Stage->gameObject(),
                                                                Plane_List ? Plane_List->transform() : transform());
        tower->SetActive(true);
        // The second argument is true for the main stage row, but for this one only once the
        // achieved stage has reached UL_HonorRoad.
        if (auto* r = tower->GetComponent<Plane_TimeBonus_Item_StageSAComponent>())
            r->InitData(Plane_TimeBonus_Item_StageSAComponent::kProvingGround,
                        model->mAchieveStage_ >= GameManager::UL_HonorRoad);
    }
    // Passing 0 asks for the real elapsed time. A true result means the cap is already reached, so
    // ticking stays off until a claim turns it on; a false result also covers a start at zero
    // seconds, where ticking is needed to earn anything.
    if (!CheckTimeCollectData(0)) mUpdateTag = true;
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshMovieTicket(); }, RefreshGroups::kRefreshMovieTicket);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshVideoAdShow(); }, RefreshGroups::kRefreshShow_AD);
    }
    RefreshMovieTicket();
    RefreshVideoAdShow();
    UI_WindowBase::SetShown(Btn_Video.get(), true);
    UI_WindowBase::SetShown(Btn_VideoTicket.get(), false);
    if (Btn_Video) Btn_Video->onClick().AddListener([this] { OnVideo(); });
    const int ticketsAtOpening = model->GetMovieTicketCount();
    if (Btn_VideoTicket)
        Btn_VideoTicket->onClick().AddListener([this, ticketsAtOpening] {
            GameManager* g = LiveGameManager();
            if (!g || closed_) return;
            if (ticketsAtOpening < 1) {
                OpenWindow(WindowNames::kUI_Tips_VideoTicket_Lack, WidgetSupport::kPopUp);
                return;
            }
            g->GetRunningData()->ConsumeMovieTicket(1, "consume_MovieTicket");
            DoubledClaim();
        });
    NimboSdk::Instance().TrackEvent("show_time_reward", "");
    UI_WindowBase::SetShown(Icon_Card_TimeBonus.get(), Card());
}

void UI_TimeReward::ShowTime(std::int64_t seconds) {
    WidgetSupport::SetText(Text_TMP_Playtime.get(),
                           ScreenControls::FormatText(mTimeStr, GameManager::FormatTimeHMS(seconds)));
}

// Brings roll, clock text, icons and buttons up to date in one go, and returns whether the time
// reached the cap. A positive argument replaces the measured time, which is how Tick forces the
// payment for exactly the cap.
bool UI_TimeReward::CheckTimeCollectData(std::int64_t offlineSecondsDiff) {
    // The label's format is kept because ShowTime overwrites the label with finished text. It is
    // fetched before the early return below, since Tick needs it even when nothing has been earned
    // yet.
    if (mTimeStr.empty()) mTimeStr = WidgetSupport::LabelFormat(Text_TMP_Playtime.get());
    std::int64_t e = offlineSecondsDiff >= 1 ? offlineSecondsDiff : Elapsed();
    if (e < 1) return false;
    bool capped = false;
    if (e >= TimeCollect::kCapSeconds) {
        e = TimeCollect::kCapSeconds;
        capped = true;
    }
    ShowTime(e);
    const bool card = Card();
    // Gold is recomputed from the whole elapsed time rather than added to, so running this twice
    // for the same time cannot pay twice.
    mGettedItemDic_.entries[0].second = TimeCollect::GoldDue(e, mGoldPerSecond, card);
    // The random materials cannot be recomputed like gold, so they are saved as soon as Reconcile
    // reports a change; otherwise reopening the window could show a different roll.
    if (mGettedItemDic_.Reconcile(TimeCollect::MaterialsDue(e, card), Draw)) SaveTimeCollectData();
    // Whole minutes already paid for: 125 seconds gives 2, and Tick does nothing more to the roll
    // until the minute becomes 3.
    lastMinute_ = e / 60;
    UI_WindowBase::SetShown(SkeloBox.get(), mGettedItemDic_.Gold() > 0);
    RefreshItemView();
    SetButtons();
    return capped;
}

void UI_TimeReward::Update() {
    UI_TimeReward_Generated::Update();
    if (mUpdateTag && !closed_) Tick(engine::Time::deltaTime());
}

// Adds up frame times and works about once a second. The displayed time comes from Elapsed, not
// from this sum, so resetting it to 0 and dropping the remainder causes no drift.
void UI_TimeReward::Tick(float dt) {
    mTimeInterval += dt;
    if (mTimeInterval <= 1.0f) return;
    mTimeInterval = 0;
    const std::int64_t e = Elapsed();
    if (e > TimeCollect::kCapSeconds) {
        // The cap's own payment, once, in case the last whole minutes were skipped.
        if (lastMinute_ != TimeCollect::kCapSeconds / 60) CheckTimeCollectData(TimeCollect::kCapSeconds);
        WidgetSupport::SetText(
            Text_TMP_Playtime.get(),
            ScreenControls::FormatText(mTimeStr, std::to_string(GameManager::mTimeRewardHours()) + ":00:00"));
        // Past the cap nothing more can be earned, so ticking ends here; ReceiveOfflineRewards716
        // sets the tag again once the count restarts.
        mUpdateTag = false;
    } else if (e >= 0) {
        // A negative elapsed time matches neither branch, so text and roll keep their last values
        // until the clock catches up.
        ShowTime(e);
        // Whenever the whole minute moved (not only on its exact second, which a slow frame may skip).
        if (e / 60 != lastMinute_) {
            // If the last tick saw 119 seconds and this one sees 121, the minute goes from 1 to 2
            // and is paid although second 120 was never seen.
            lastMinute_ = e / 60;
            const bool card = Card();
            const int gold = TimeCollect::GoldDue(e, mGoldPerSecond, card);
            const bool goldChanged = gold != mGettedItemDic_.Gold();
            mGettedItemDic_.entries[0].second = gold;
            const int due = TimeCollect::MaterialsDue(e, card);
            // Reconcile runs only when materials are missing, so a tick never touches a roll that
            // already holds enough. A change in gold alone takes the branch below, which redraws
            // without saving.
            if (mGettedItemDic_.MaterialSum() < due && mGettedItemDic_.Reconcile(due, Draw)) {
                SaveTimeCollectData();
                UI_WindowBase::SetShown(SkeloBox.get(), true);
                RefreshItemView();
            } else if (goldChanged) {
                UI_WindowBase::SetShown(SkeloBox.get(), true);
                RefreshItemView();
            }
        }
    }
    SetButtons();
}

// Gold alone decides, matching ReceiveOfflineRewards716, which refuses a claim with less than 1
// gold even if materials are pending.
void UI_TimeReward::SetButtons() {
    const bool any = mGettedItemDic_.Gold() > 0;
    if (Btn_Claim) Btn_Claim->SetInteractable(any);
    if (Btn_Video) Btn_Video->SetInteractable(any);
}

// Kind 19 is stored in slot 4, while other kinds use their own number as the slot: 2 reads slot 2.
// A negative kind or one past the end gives 0 instead of reading outside the list.
int UI_TimeReward::GetAddChipCount(int kind) const {
    const int at = kind == 19 ? 4 : kind;
    return at >= 0 && at < static_cast<int>(mChipCount.size()) ? mChipCount[static_cast<std::size_t>(at)] : 0;
}

// Icons are matched to roll entries by index, with null meaning not created yet. Existing icons
// are given new data rather than replaced, so repeated refreshes don't take more from the pool.
void UI_TimeReward::RefreshItemView() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    while (mGettedItemList_.size() < mGettedItemDic_.entries.size()) mGettedItemList_.push_back(nullptr);
    bool any = false;
    for (std::size_t i = 0; i < mGettedItemDic_.entries.size(); ++i) {
        const auto [kind, count] = mGettedItemDic_.entries[i];
        if (count < 1) continue;
        any = true;
        auto item = std::dynamic_pointer_cast<ItemData>(model->CreateBaseItem(ItemTable::kItem, kind, count, 1, 0));
        if (!item) continue;
        ItemNormal*& icon = mGettedItemList_[i];
        if (!icon) {
            icon = ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(item));
            if (!icon) continue;
            icon->transform()->SetParent(TimeReward_List ? TimeReward_List->transform() : transform(), false);
            // Icons may be created in different refreshes, so the entry index is used as the
            // sibling index to keep the roll's order on screen.
            icon->transform()->SetSiblingIndex(static_cast<int>(i));
            icon->SetClickEnable(false);
        } else {
            icon->InitWithData(std::make_shared<ItemDataView>(item));
        }
        UI_WindowBase::SetShown(icon, true);
    }
    UI_WindowBase::SetShown(Text_NotYet.get(), !any);
}

void UI_TimeReward::LoadTimeCollectData() {
    GameManager* gm = LiveGameManager();
    if (gm && gm->mArchiveData_) mGettedItemDic_.FromJson(gm->mArchiveData_->_mTimeCollectData_);
}

// Writes the roll into the archive and syncs at once. Without an archive it does nothing, and the
// roll then lives only in this window.
void UI_TimeReward::SaveTimeCollectData() {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->mArchiveData_) return;
    gm->mArchiveData_->_mTimeCollectData_ = mGettedItemDic_.ToJson();
    gm->Sync();
}

// Builds grantable items from the roll without changing it. The factor multiplies each count, so
// an entry of 3 with factor 2 gives one item of 6; entries below 1 are left out.
std::vector<std::shared_ptr<BaseItemData>> UI_TimeReward::PendingItems(int factor) const {
    std::vector<std::shared_ptr<BaseItemData>> items;
    GameRunningData* model = LiveRunningData();
    if (!model) return items;
    for (const auto& [kind, count] : mGettedItemDic_.entries) {
        if (count < 1) continue;
        if (auto item = model->CreateBaseItem(ItemTable::kItem, kind, count * factor, 1, 0)) items.push_back(item);
    }
    return items;
}

// Returns false, with nothing changed, when there is no model or less than 1 gold.
bool UI_TimeReward::ReceiveOfflineRewards716(bool isDouble) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model || mGettedItemDic_.Gold() < 1) return false;
    // The items must be built before the roll is cleared, as they are made from its counts.
    const auto items = PendingItems(isDouble ? 2 : 1);
    // Marked first: the new claim time and an emptied roll, so neither a reopening nor a clock set back can
    // pay the same roll again; the grant then writes them with the items in one save.
    mGettedItemDic_.Clear();
    SaveTimeCollectData();
    gm->mOfflineRewardSeconds_ = static_cast<std::int64_t>(gm->GetTimeStamp(false));
    // Ticking may have stopped at the cap, so it is switched on again, and the paid minute goes
    // back to 0 to match the new claim time.
    mUpdateTag = true;
    lastMinute_ = 0;
    // The tag is cleared before the task counters move, so one setting of it counts for one claim
    // in both the weekly and the daily tasks.
    if (model->mTimeRewardTaskTag_) {
        model->mTimeRewardTaskTag_ = false;
        model->UpdateWeekTaskProgress(DailyTaskType::eTimeReward, 1);
        model->UpdateDailyTaskByType(DailyTaskType::eTimeReward, 1);
    }
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    tasks::StoreNow(items, "get_offline_reward");
    gm->ShowItemCollectEffect(items, true, false);
    tasks::Fire(RefreshGroups::kPage_Play_CheckTimeReward);
    for (const auto& base : items) {
        auto item = std::dynamic_pointer_cast<ItemData>(base);
        if (!item) continue;
        if (item->mItemType_() == ItemType::eGold)
            NimboSdk::Instance().TrackEvent("total_playtime_coins", "value," + std::to_string(item->mCount_()));
        gm->GoodsChangeByTypeDoDot(static_cast<int>(item->mItemType_()), "get_offline_reward", item->mCount_(), true);
    }
    // The pending reminder belongs to the old claim time, so it is cancelled before a new one is
    // queued for the restarted count.
    NimboSdk::Instance().CancelLocalNotification(kNotification);
    // The delayed action captures nothing from the window, so it can still run after the window
    // has been destroyed.
    gm->PushActionDelaySeconds(
        [] {
            NimboSdk::Instance().PushLocalNotification(kNotification, ServerClock::GetShowText(kNotificationTitle),
                                                       ServerClock::GetShowText(kNotificationBody),
                                                       TimeCollect::kCapSeconds, NimboSdk::LocalPushType::NoCycle,
                                                       false, "", "");
        },
        5.0f);
    tasks::Fire(RefreshGroups::kUpdateEquipUI);
    RefreshItemView();
    return true;
}

void UI_TimeReward::PlainClaim() {
    GameManager* gm = LiveGameManager();
    if (!gm || closed_) return;
    // Checked before clicks are refused, so a failed network check leaves the window usable for
    // another try.
    if (!BackEnd::IsNetValidAndPopTip()) return;
    RefuseClicksUntilDestroyed();
    ReceiveOfflineRewards716(false);
    Leave();
}

void UI_TimeReward::DoubledClaim() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model || closed_) return;
    if (!BackEnd::IsNetValidAndPopTip()) return;
    RefuseClicksUntilDestroyed();
    ReceiveOfflineRewards716(true);
    // A claim that paid has already cleared this tag, so the task isn't counted twice. The block
    // matters when ReceiveOfflineRewards716 returned false before reaching its own copy of this
    // step.
    if (model->mTimeRewardTaskTag_) {
        model->mTimeRewardTaskTag_ = false;
        model->UpdateWeekTaskProgress(DailyTaskType::eTimeReward, 1);
        model->UpdateDailyTaskByType(DailyTaskType::eTimeReward, 1);
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
        gm->Sync();
    }
    Leave();
}

// Doubles the claim by spending a ticket if one is held, otherwise by showing a video. The button
// is disabled before the video is requested and enabled again if none is ready or if one of the
// other two callbacks arrives.
void UI_TimeReward::OnVideo() {
    GameRunningData* model = LiveRunningData();
    if (!model || closed_) return;
    if (model->GetMovieTicketCount() >= 1) {
        model->ConsumeMovieTicket(1, "consume_MovieTicket");
        DoubledClaim();
        return;
    }
    if (Btn_Video) Btn_Video->SetInteractable(false);
    if (!RewardedVideo::IsReady()) {
        model->ShowTips(kTipNoVideo, true, "");
        if (Btn_Video) Btn_Video->SetInteractable(true);
        return;
    }
    // The window can be destroyed while the video is showing, so the callbacks hold this reference
    // and test it, together with closed_, before touching any member.
    engine::Ref<UI_TimeReward> self(this);
    video_.Show(
        [self] {
            // Watching counts for the daily task even when the window is gone, so this comes
            // before the test on self.
            if (GameManager* g = LiveGameManager())
                g->GetRunningData()->UpdateDailyTaskByType(DailyTaskType::eWatchAD, 1);
            if (self && !self->closed_) self->DoubledClaim();
        },
        [self] {
            if (self && !self->closed_ && self->Btn_Video) self->Btn_Video->SetInteractable(true);
        },
        [self](NimboSdk::AdEventType) {
            if (self && !self->closed_ && self->Btn_Video) self->Btn_Video->SetInteractable(true);
        });
}

// Shows the tickets held against the 1 needed: with 0 the number is red, with 3 it is yellow,
// followed by /1.
void UI_TimeReward::RefreshMovieTicket() {
    GameManager* gm = LiveGameManager();
    const int tickets = gm && gm->GetRunningData() ? gm->GetRunningData()->GetMovieTicketCount() : 0;
    const char* color = tickets < 1 ? "#FF0000" : "#FFDF04";
    WidgetSupport::SetText(Text_VideoTicket_Count.get(), fmt::format("<color={}>{}</color>/1", color, tickets));
}

// Shows either the ticket icon with its count or the video icon, using the same limit of 1 ticket
// by which OnVideo chooses how to pay.
void UI_TimeReward::RefreshVideoAdShow() {
    GameManager* gm = LiveGameManager();
    const int tickets = gm && gm->GetRunningData() ? gm->GetRunningData()->GetMovieTicketCount() : 0;
    UI_WindowBase::SetShown(Icon_VideoTicket.get(), tickets >= 1);
    UI_WindowBase::SetShown(Text_VideoTicket_Num.get(), tickets >= 1);
    WidgetSupport::SetText(Text_VideoTicket_Num.get(), std::to_string(tickets));
    UI_WindowBase::SetShown(Icon_Video.get(), tickets < 1);
}

// Grants the roll undoubled without closing the window. Unlike ReceiveOfflineRewards716 it leaves
// the claim time, task tag and reminder alone. The emptied roll is saved before the grant, so the
// saved copy no longer holds what is being paid.
void UI_TimeReward::GetRewards() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    const auto items = PendingItems(1);
    mGettedItemDic_.Clear();
    SaveTimeCollectData();
    if (!items.empty()) gm->GrantItems(items, "get_offline_reward", true);
    tasks::Fire(RefreshGroups::kTimeRewardCollected);
}

// Takes the roll's counts out of the player's holdings and leaves the roll itself as it is. Kinds
// the player doesn't hold are skipped.
void UI_TimeReward::RemoveRewards() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    for (const auto& [kind, count] : mGettedItemDic_.entries) {
        if (count < 1) continue;
        if (kind == TimeCollect::kGold) {
            model->ChangeGoldOrDiamond(ItemType::eGold, -count, false);
            continue;
        }
        auto& items = model->GetAllItemDic();
        // Clamped at zero: holding 2 with 5 to remove leaves 0, not -3.
        if (auto it = items.find(kind); it != items.end() && it->second)
            it->second->SetmCount_(std::max(0, it->second->mCount_() - count));
    }
}

// Setting closed_ first makes a second call do nothing and stops video callbacks from starting a
// claim while the window closes.
void UI_TimeReward::Leave() {
    if (closed_) return;
    closed_ = true;
    video_.Cancel();
    Close(true);
}

// Repeats the closing steps because the window can be destroyed without Leave, as with the back
// key. The icons came from a pool and go back to it.
void UI_TimeReward::OnDestroy() {
    closed_ = true;
    video_.Cancel();
    for (ItemNormal* icon : mGettedItemList_)
        if (icon) icon->PoolStore();
    mGettedItemList_.clear();
    // At shutdown the manager may already be gone, so its existence is tested before it is
    // fetched. Unregistering by game object covers both refresh events added in Init, whose
    // callbacks hold a raw pointer to this window.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_TimeReward_Generated::OnDestroy();
    tasks::Fire(RefreshGroups::kUpdateEquipUI);
    tasks::Fire(RefreshGroups::kRefreshEnterLevelHint);
}

ENGINE_REGISTER_TYPE(UI_TimeReward);

}  // namespace game
