/*
 * Runs the window in which an endless chest is waited for, shortened or paid open. The timers, cut
 * counters and chest counts live in the game manager, and the small accessors at the top pick the
 * bronze or gold one by mChestType, so the rest of the code is shared by both kinds. RefreshUI
 * decides which buttons show, while Update keeps price and countdown current once a second. Videos
 * and tickets both end in HourCut, and the free and the diamond open both end in OpenChest. The
 * flags opened_ and closed_ make opening and closing happen once.
 */
#include "screens/chests/UI_Endless_OpenChest.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/endless/ChestData.h"
#include "controller/links/ISaveLink.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/TrackEventHelper.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "model/records/DailyTaskType.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestOpening.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace game {

namespace {

constexpr int kTipNoDiamonds = 7;
constexpr int kTipNoVideo = 41;
// How long the opening animation plays before the reward window replaces this one.
constexpr float kOpenSeconds = 1.0f;

}  // namespace

const ChestData* UI_Endless_OpenChest::Chest() const {
    return mGm ? (mChestType == 1 ? mGm->mGoldChestData() : mGm->mBronzeChestData()) : nullptr;
}

// Zero means the chest can be opened for free. Without a manager the result is -1, which
// GetGemCount prices at 0 without taking it for a finished countdown.
int UI_Endless_OpenChest::TimeLeft() const {
    if (!mGm) return -1;
    return mChestType == 1 ? mGm->RemainingGoldChestTime() : mGm->RemainingBronzeChestTime();
}

// Returns a reference into the manager, so HourCut changes the real counter through it. There is
// no null check here, nor in TimeStamp: callers must have tested mGm first.
int& UI_Endless_OpenChest::AdTimes() const {
    return mChestType == 1 ? mGm->mGoldChestAdTimes : mGm->mBronzeChestAdTimes;
}

std::int64_t& UI_Endless_OpenChest::TimeStamp() const {
    return mChestType == 1 ? mGm->mGoldChestTimeStamp : mGm->mBronzeChestTimeStamp;
}

int UI_Endless_OpenChest::Held() const {
    if (!mGm) return 0;
    const auto item = mChestType == 1 ? mGm->GoldChestItemData() : mGm->BronzeChestItemData();
    return item ? item->mCount_() : 0;
}

// Wires the buttons and draws the window for the current mChestType. InitWith fetches the manager
// and redraws as well, so neither depends on what the other has set up.
void UI_Endless_OpenChest::Init() {
    mGm = LiveGameManager();
    RefreshMovieTicket();
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        // Both registrations are tied to this game object, and OnDestroy drops them by the same
        // object; the lambdas hold a bare this and must not outlive the window.
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshMovieTicket(); }, RefreshGroups::kRefreshMovieTicket);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshVideoAdShow(); }, RefreshGroups::kRefreshShow_AD);
    }
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(true); });
    if (Vip_Bubble_CD)
        if (auto* bubble = Vip_Bubble_CD->GetComponent<engine::Button>())
            bubble->onClick().AddListener([this] {
                OpenWindow(WindowNames::kUI_Vip, WidgetSupport::kPopUp);
                CloseWindow(false);
            });
    RegisterBackKey([this] {
        if (mGm) RefuseClicksUntilDestroyed();
        CloseWindow(false);
    });
    RefreshVideoAdShow();
    if (Btn_Open) Btn_Open->onClick().AddListener([this] { OpenChest(); });
    if (Btn_UnlockGem) Btn_UnlockGem->onClick().AddListener([this] { OpenChestByDiamond(); });
    if (Btn_UnlockVideo) Btn_UnlockVideo->onClick().AddListener([this] { VideoCut(); });
    if (Btn_VideoTicket) Btn_VideoTicket->onClick().AddListener([this] { TicketCut(); });
    // The VIP block is wired when the window is built.
    RefreshVipBlock();
    RefreshUI();
}

void UI_Endless_OpenChest::InitWith(int chestType) {
    // Reduces the argument to the two values the accessors and RefreshUI test for: 1 stays gold,
    // while 0, 2 or -1 become bronze.
    mChestType = chestType == 1 ? 1 : 0;
    mGm = LiveGameManager();
    RefreshUI();
    // Must follow RefreshUI, which decides whether the video button is visible; the show event is
    // sent just when the offer can be seen.
    if (Btn_UnlockVideo && Btn_UnlockVideo->gameObject()->activeSelf())
        NimboSdk::Instance().TrackEvent(mChestType == 1 ? "endless_Gold_video_show" : "endless_Bronze_video_show", "");
}

void UI_Endless_OpenChest::RefreshMovieTicket() {
    const int tickets = mGm && mGm->GetRunningData() ? mGm->GetRunningData()->GetMovieTicketCount() : 0;
    const char* color = tickets < 1 ? "#FF0000" : "#FFDF04";
    WidgetSupport::SetText(Text_VideoTicket_Count.get(), fmt::format("<color={}>{}</color>/1", color, tickets));
}

void UI_Endless_OpenChest::RefreshVideoAdShow() {
    // With a ticket in hand the button shows the ticket icon and the count instead of the video
    // icon, matching VideoCut, which spends a ticket before it tries a video.
    const int tickets = mGm && mGm->GetRunningData() ? mGm->GetRunningData()->GetMovieTicketCount() : 0;
    UI_WindowBase::SetShown(Icon_VideoTicket, tickets > 0);
    UI_WindowBase::SetShown(Icon_Video, tickets <= 0);
    if (tickets > 0) WidgetSupport::SetText(Text_VideoTicket_Num.get(), std::to_string(tickets));
}

void UI_Endless_OpenChest::RefreshVipBlock() {
    const bool gold = mGm && mGm->IsGoldVip();
    UI_WindowBase::SetShown(transform(), "Bg_Lower_Black", !gold);
    if (Btn_BuyToken) {
        // This method runs again after the VIP window is gone, so the earlier listener is removed
        // first; otherwise one click would open the VIP window twice.
        Btn_BuyToken->onClick().RemoveAllListeners();
        Btn_BuyToken->onClick().AddListener([this] {
            engine::GameObject* vip = OpenWindow(WindowNames::kUI_Vip, WidgetSupport::kPopUp);
            if (vip) StartCoroutine(RefreshVipBlockAfter(this, engine::Ref<engine::GameObject>(vip)));
        });
    }
}

engine::Routine UI_Endless_OpenChest::RefreshVipBlockAfter(UI_Endless_OpenChest* self,
                                                           engine::Ref<engine::GameObject> vip) {
    // The VIP state may have changed while that window was open, so the block is drawn again after
    // it has gone.
    co_await GameManager::WaitWindowGone(vip);
    self->RefreshVipBlock();
}

void UI_Endless_OpenChest::RefreshUI() {
    if (!mGm || closed_) return;
    // The formats are taken from the labels once, before the first SetText below replaces them.
    // Reading them again later would give the filled-in text, with no placeholder left for the
    // number.
    if (mVideoRemaingFormatStr.empty()) mVideoRemaingFormatStr = WidgetSupport::LabelFormat(Text_Remaining.get());
    if (mVideoTimeFormatStr.empty()) mVideoTimeFormatStr = WidgetSupport::LabelFormat(Text_VideoTime.get());
    const int cuts = AdTimes();
    WidgetSupport::SetText(Text_Remaining.get(), engine::StringFormat::Format(mVideoRemaingFormatStr, cuts));
    UI_WindowBase::SetShown(Text_ChestName_Bronze, mChestType == 0);
    UI_WindowBase::SetShown(Text_ChestName_Golden, mChestType == 1);
    const char* skin = mChestType == 1 ? "chest_2" : "chest_1";
    const std::array<engine::Text*, 3> rewardLabels = {Text_Reward_CoinNum.get(), Text_Reward_MaterialNum.get(),
                                                       Text_Reward_CrystalNum.get()};
    if (const ChestData* chest = Chest())
        for (int group = 1; group <= 3; ++group) {
            // Award groups are keyed from 1 and the labels indexed from 0. A group that is absent,
            // empty or starts with null leaves its label as it was.
            const auto it = chest->mAwards.find(group);
            if (it == chest->mAwards.end() || it->second.empty() || !it->second.front()) continue;
            const int n = it->second.front()->mCount_();
            // Shows a range from the base count to half as much again, rounded up: a count of 5
            // gives 5 + ceil(2.5), so the label reads 5-8.
            WidgetSupport::SetText(rewardLabels[static_cast<std::size_t>(group - 1)],
                                   fmt::format("{}-{}", n, n + static_cast<int>(std::ceil(n * 0.5))));
        }
    // Time left and chests held drive all the buttons. With one chest and t at 0 just the open
    // button shows; at t = 90 with two cuts left the diamond and video buttons show, plus the VIP
    // bubble for a player without gold VIP. With no chest held they are all hidden and the tip
    // appears.
    const int t = TimeLeft();
    const int c = Held();
    const bool vip = mGm->IsGoldVip();
    UI_WindowBase::SetShown(Text_Tips_NoChest, c < 1);
    chests::Play(chests::SkeletonUnder(Chest_Open.get()), skin, t != 0 ? "stand2" : "stand", true);
    UI_WindowBase::SetShown(Btn_Open, t == 0 && c >= 1);
    UI_WindowBase::SetShown(Vip_Bubble_CD, t != 0 && cuts >= 1 && c >= 1 && !vip);
    UI_WindowBase::SetShown(Btn_UnlockGem, c >= 1 && t != 0);
    UI_WindowBase::SetShown(Btn_UnlockVideo, t != 0 && cuts > 0 && c >= 1);
    UI_WindowBase::SetShown(Btn_UnlockCoin, false);
    UI_WindowBase::SetShown(Bg_Lower_VideoTicket, false);
    UI_WindowBase::SetShown(Icon_Silver, false);
    UI_WindowBase::SetShown(Icon_Gold, false);
    WidgetSupport::SetText(Text_VideoTime.get(), engine::StringFormat::Format(mVideoTimeFormatStr, 1));
}

int UI_Endless_OpenChest::GetGemCount(int seconds) {
    const ChestData* chest = Chest();
    if (seconds == -1) seconds = TimeLeft();
    // This is how the window notices that the countdown has ended: Update asks for the price while
    // the diamond button is visible, and at 0 the refresh swaps that button for the free open.
    if (seconds == 0) {
        RefreshUI();
        return 0;
    }
    if (seconds < 0 || !chest) return 0;
    // A started minute counts in full: 61 seconds are 2 minutes, so an mPrice of 3 asks 6
    // diamonds, and 60 seconds ask 3.
    return chest->mPrice * static_cast<int>(std::ceil(static_cast<double>(seconds) / 60.0));
}

void UI_Endless_OpenChest::Update() {
    if (!mGm || closed_ || opened_) return;
    // The field starts at 1, so the first frame with any elapsed time already fills the labels.
    // Subtracting 1 instead of resetting to 0 carries the remainder over, which keeps the average
    // step at one second.
    interval += static_cast<float>(engine::Time::deltaTime());
    if (interval <= 1.0f) return;
    interval -= 1.0f;
    if (Btn_UnlockGem && Btn_UnlockGem->gameObject()->activeSelf()) {
        const int price = GetGemCount(-1);
        // Labels are written only on a change. shownPrice_ starts at -1, so even a first price of
        // 0 is written.
        if (price != shownPrice_) {
            shownPrice_ = price;
            WidgetSupport::SetText(Text_GemNum.get(), std::to_string(price));
        }
    }
    std::string text = mChestType == 1 ? mGm->ReamingGoldChestTimeStr() : mGm->ReamingBronzeChestTimeStr();
    if (text != shownTime_) {
        shownTime_ = std::move(text);
        if (engine::Transform* label = transform()->Find("Text_Time"))
            if (auto* t = label->gameObject()->GetComponent<engine::Text>()) t->SetText(shownTime_);
    }
}

void UI_Endless_OpenChest::OpenChestByDiamond() {
    GameRunningData* model = mGm ? mGm->GetRunningData() : nullptr;
    if (!model || opened_ || Held() < 1) return;
    // Priced afresh at the click, since the label can be up to a second old; the same figure is
    // then checked, spent and reported.
    const int price = GetGemCount(-1);
    if (model->DiamondCount() < price) {
        model->ShowTips(kTipNoDiamonds, true, "");
        return;
    }
    model->ConsumeStorageItem(ItemType::eDiamond, price, true, "gem_OpenChest");
    mGm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "endless_openChest", -price, true);
    OpenChest();
    NimboSdk::Instance().TrackEvent("endless_chest_gems", fmt::format("value,{}", price));
}

void UI_Endless_OpenChest::OpenChest() {
    GameRunningData* model = mGm ? mGm->GetRunningData() : nullptr;
    const ChestData* chest = Chest();
    if (!model || !chest || opened_ || Held() < 1) return;
    // Set before anything is spent. From here a second click, a diamond open, a cut and the
    // periodic update all return early.
    opened_ = true;
    // A pending video is dropped, because its callback would run HourCut and shift the time stamp
    // that is reset just below.
    video_.Cancel();
    mGm->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eOpenEndlessBox), 1);
    TimeStamp() = 0;
    // Drawn, spent, granted and saved in this step: closing during the opening loses nothing.
    const auto awards = chest->GetAwards();
    model->ConsumeStorageItem(mChestType == 1 ? ItemType::eGoldChest : ItemType::eBronzeChest, 1, true, "");
    for (const auto& item : awards)
        if (item) model->AddBaseItemToStorage(item, true, "gem_EndlessChest");
    mGm->Sync();
    mGm->UpLoadUserData(false);
    mGm->SaveLink().SaveIfDirty();
    for (const auto& item : awards) {
        // Reporting needs an item type and count, so awards that are not ItemData are granted
        // above but skipped here.
        const auto* plain = dynamic_cast<const ItemData*>(item.get());
        if (!plain) continue;
        if (plain->mItemType_() == ItemType::eGold)
            NimboSdk::Instance().TrackEvent("endless_chest_coins", fmt::format("value,{}", plain->mCount_()));
        mGm->GoodsChangeByTypeDoDot(static_cast<int>(plain->mItemType_()), "endless_openChest", plain->mCount_(), true);
    }
    UI_WindowBase::SetShown(Chest_Open, false);
    UI_WindowBase::SetShown(Chest_Opened, true);
    chests::Play(chests::SkeletonUnder(Chest_Opened.get()), mChestType == 1 ? "chest_2" : "chest_1", "open", false);
    if (SoundManager::IsInstantiated()) SoundManager::GetInstance()->PlaySoundFromResources("Sounds/boxopen1", false);
    // Shown when the opening ends; in storage already.
    OpenWindowAfter(awards);
}

void UI_Endless_OpenChest::OpenWindowAfter(const std::vector<std::shared_ptr<BaseItemData>>& awards) {
    // Kept in a member because the routine reads the awards a second later, when the caller's
    // local list is gone.
    mAwardsShown = awards;
    StartCoroutine(RemoveAfterOpen(this));
}

engine::Routine UI_Endless_OpenChest::RemoveAfterOpen(UI_Endless_OpenChest* self) {
    co_await engine::WaitForSeconds(kOpenSeconds);
    const auto awards = self->mAwardsShown;
    OpenWindow<UI_GotItem>(WindowNames::kUI_GotItem, WidgetSupport::kPopUp, [&awards](UI_GotItem& d) {
        d.InitWithData(BaseItemView::Of(awards), true, false, "gem_EndlessChest");
    });
    // Returns at once if closed_ is already set, so the window is not closed a second time.
    self->CloseWindow(false);
}

// Moves the start of the countdown 3600 seconds into the past, so a stamp of 10000 becomes 6400.
// The cut counter stops at 0, because TicketCut arrives here without checking it.
void UI_Endless_OpenChest::HourCut() {
    if (!mGm) return;
    TimeStamp() -= kHourCut;
    if (AdTimes() > 0) --AdTimes();
    RefreshUI();
    mGm->Sync();
}

void UI_Endless_OpenChest::VideoCut() {
    GameRunningData* model = mGm ? mGm->GetRunningData() : nullptr;
    // A video still being waited for blocks another request, so one wait cannot yield two cuts.
    if (!model || opened_ || AdTimes() < 1 || video_.IsWaiting()) return;
    TrackEventHelper::TrackRewardVideo(mChestType == 1 ? "endless_gold_chest" : "endless_silver_chest");
    // A ticket replaces the video: it cuts the hour at once and does not count towards the watch
    // task, which is advanced in the video callback.
    if (model->GetMovieTicketCount() >= 1) {
        model->ConsumeMovieTicket(1, "consume_MovieTicket");
        HourCut();
        return;
    }
    if (Btn_UnlockVideo) Btn_UnlockVideo->SetInteractable(false);
    if (!RewardedVideo::IsReady()) {
        model->ShowTips(kTipNoVideo, true, "");
        if (Btn_UnlockVideo) Btn_UnlockVideo->SetInteractable(true);
        return;
    }
    // Only a finished video (6) cuts; a failed one (7) ends the wait; interim events are ignored.
    video_.Show(
        [this] {
            if (mGm) mGm->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
            HourCut();
        },
        {}, {}, 1);
}

void UI_Endless_OpenChest::TicketCut() {
    GameRunningData* model = mGm ? mGm->GetRunningData() : nullptr;
    if (!model || opened_) return;
    if (model->GetMovieTicketCount() < 1) {
        OpenWindow(WindowNames::kUI_Tips_VideoTicket_Lack, WidgetSupport::kPopUp);
        return;
    }
    model->ConsumeMovieTicket(1, "consume_MovieTicket");
    HourCut();
}

// The first call wins. The close button takes the path with the window's out action, other callers
// close directly, and both drop a pending video first.
void UI_Endless_OpenChest::CloseWindow(bool viaExit) {
    if (closed_) return;
    closed_ = true;
    video_.Cancel();
    if (viaExit) {
        if (auto* window = GetComponent<UI_Window>()) window->RunOutAction();
        if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(std::string(kName), true, 1.0f);
        return;
    }
    Close(true);
}

void UI_Endless_OpenChest::OnDestroy() {
    closed_ = true;
    video_.Cancel();
    // Asks only for a manager that already exists, since this can run while the game is being torn
    // down.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_Endless_OpenChest_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_Endless_OpenChest);

}  // namespace game
