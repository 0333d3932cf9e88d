/*
 * Offers a shot-down player a way back into the battle and otherwise hands over to the results
 * window. Init pauses the battle and fills the window, while Update runs the countdown. Every way
 * out checks closed_ and goes through Leave, which sets it, removes the window and resumes the
 * battle; the paid, free and VIP ways then call RevivePlayer, and giving up opens the results
 * instead. pauseTiming holds the countdown while a shop, VIP window or video is in front, and the
 * code that set it is paired with a callback or routine that clears it.
 */
#include "screens/battle/UI_Revive.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/links/OpenWindow.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "screens/ScreenControls.h"
#include "screens/offers/TicketLabel.h"
#include "screens/offers/UI_Vip.h"
#include "ui/ClickRefusal.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace game {

namespace {

constexpr int kCountSound = 25;
// Used for both the pause in Init and the resume in Leave, so the battle slows down and speeds up
// over the same time.
constexpr float kPauseSeconds = 0.6f;
constexpr int kTipNoDiamonds = 7;
constexpr int kTipNoVideo = 41;
constexpr int kTipNoTicket = 90;

}  // namespace

void UI_Revive::Init() {
    gm_ = LiveGameManager();
    if (!gm_) {
        engine::Log::Error("[ UI_Revive:] no game controller; nothing to revive");
        return;
    }
    GameRunningData* model = gm_->GetRunningData();
    gm_->PauseGame(true, kPauseSeconds, engine::Ease::OutSine);
    if (Text_Countdown) Text_Countdown->SetText(std::to_string(totalTime));
    // Called by hand because the refresh events registered below only cover later changes.
    RefreshTickets();
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseAndShowResults(false); });
    if (Btn_GemRevive) Btn_GemRevive->onClick().AddListener([this] { OnGemRevive(); });
    if (Btn_VideoRevive) Btn_VideoRevive->onClick().AddListener([this] { OnVideoRevive(); });
    if (Btn_VideoTicket) Btn_VideoTicket->onClick().AddListener([this] { OnVideoTicket(); });
    if (Btn_FreeRevive) Btn_FreeRevive->onClick().AddListener([this] { OnFreeRevive(); });
    if (Btn_Vip) Btn_Vip->onClick().AddListener([this] { OnVip(); });
    UI_Manager* ui = UI_Manager::GetInstance();
    if (ui) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshTickets(); }, RefreshGroups::kRefreshMovieTicket);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshVideoIcons(); }, RefreshGroups::kRefreshShow_AD);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshTopBar(); }, RefreshGroups::kDefault);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshTopBar(); }, RefreshGroups::kChangeGoldOrDiamond);
    }
    RefreshVideoIcons();
    const int lives = model ? model->GetStorageItemByType(ItemType::eMoreLife)->mCount_() : 0;
    // Exactly one of these two buttons is shown: with 0 extra lives the diamond price, with 1 or
    // more the free revive. A missing model counts as 0 lives.
    UI_WindowBase::SetShown(Btn_FreeRevive, lives >= 1);
    UI_WindowBase::SetShown(Btn_GemRevive, lives < 1);
    if (Text_TMP_ReviveCount) Text_TMP_ReviveCount->SetText(fmt::format("{}/1", lives));
    // The comparison is strict. With a stored time of 100000 the video is still held back at
    // 143200 and offered from 143201, unless mShowVideoReviveAlways_ skips the wait.
    // StoreVideoTime writes the stored time.
    const bool offerVideo =
        gm_->mShowVideoReviveAlways_ ||
        static_cast<std::int64_t>(ServerClock::GetTimeStamp(false)) - gm_->mLastRiviveADTime_ > 43200;
    UI_WindowBase::SetShown(Btn_VideoRevive, offerVideo);
    if (offerVideo) {
        UI_WindowBase::SetShown(transform(), "VideoTicket", false);
        UI_WindowBase::SetShown(Icon_Silver, false);
        UI_WindowBase::SetShown(Icon_Gold, false);
    }
    RegisterBackKey([this] { CloseAndShowResults(true); });
    NimboSdk::Instance().TrackEvent("revivalvideo_show", "");
    RefreshTopBar();
}

void UI_Revive::RefreshTickets() {
    if (Text_VideoTicket_Count && gm_ && gm_->GetRunningData())
        Text_VideoTicket_Count->SetText(TicketLabel(gm_->GetRunningData()->GetMovieTicketCount()));
}

void UI_Revive::RefreshVideoIcons() {
    const int tickets = gm_ && gm_->GetRunningData() ? gm_->GetRunningData()->GetMovieTicketCount() : 0;
    // The two icons exclude each other: a held ticket replaces the video sign, because
    // OnVideoRevive spends a ticket before it asks for a video.
    UI_WindowBase::SetShown(Icon_VideoTicket, tickets > 0);
    UI_WindowBase::SetShown(Icon_Video, tickets <= 0);
    if (tickets > 0 && Text_VideoTicket_Num) Text_VideoTicket_Num->SetText(std::to_string(tickets));
}

// A pending, not yet displayed change is taken off what the bar shows.
void UI_Revive::RefreshTopBar() {
    GameRunningData* model = gm_ ? gm_->GetRunningData() : nullptr;
    if (!model) return;
    // Keyed by item type, holding the amount not yet displayed. With 500 gold in the model and 100
    // pending the bar shows 400; a type without an entry shows its full count.
    auto& pending = model->ItemChangeDict();
    auto shown = [&pending](ItemType type, int value) {
        const auto it = pending.find(type);
        return it == pending.end() ? value : value - it->second;
    };
    if (Text_TMP_SpNum)
        Text_TMP_SpNum->SetText(
            fmt::format("{}/{}", shown(ItemType::ePower, model->mStamina()), model->mMaxStamina_()));
    if (Text_TMP_CoinNum) Text_TMP_CoinNum->SetText(std::to_string(shown(ItemType::eGold, model->GoldCount())));
    if (Text_TMP_GemNum) Text_TMP_GemNum->SetText(std::to_string(shown(ItemType::eDiamond, model->DiamondCount())));
    UI_WindowBase::SetShown(Bg_Level_Normal, true);
    UI_WindowBase::SetShown(Bg_Level_Silver, false);
    UI_WindowBase::SetShown(Bg_Level_Glod, false);
}

void UI_Revive::Update() {
    // Stops for good at 0, so the label never goes negative.
    if (pauseTiming || totalTime < 1) return;
    // Unscaled time, since Init has paused the battle and scaled time would slow the countdown
    // with it.
    intervalTime -= static_cast<float>(engine::Time::unscaledDeltaTime());
    if (intervalTime > 0) return;
    if (gm_) gm_->PlaySound(kCountSound);
    --totalTime;
    // Restarted at a full second, not carried over: a frame that takes the interval from 0.01 to
    // -0.04 drops the 0.04. One frame therefore takes off one second at most, however long it was.
    intervalTime = 1;
    if (Text_Countdown) Text_Countdown->SetText(std::to_string(totalTime));
}

void UI_Revive::CloseAndShowResults(bool fromBackKey) {
    // closed_ makes a second call harmless, for example the back key after the close button.
    if (closed_ || !gm_) return;
    RefuseClicksUntilDestroyed();
    if (!fromBackKey) totalTime = 0;
    // The failure event goes out before Leave resumes the battle, and the results are opened only
    // once this window has been removed.
    gm_->BattleHooks().doLevelSuccessDot(false);
    Leave();
    gm_->CreatePopUp(WindowNames::kUI_GameOver);
}

void UI_Revive::OnGemRevive() {
    if (closed_ || !gm_ || !gm_->GetRunningData()) return;
    // Same as at least kGemPrice: 30 diamonds revive at once, 29 lead to the shop.
    if (gm_->GetRunningData()->DiamondCount() > kGemPrice - 1) {
        GemRevive();
        return;
    }
    // The toast alone: the shop is opened here so that its close can be waited on.
    gm_->GetRunningData()->ShowTips(kTipNoDiamonds, false, "");
    engine::GameObject* shop = gm_->CreatePopUp(WindowNames::kUI_LackShop_Gem);
    // Without a shop window nothing would ever clear pauseTiming, so the countdown is held only
    // after the shop has opened.
    if (!shop) return;
    pauseTiming = true;
    StartCoroutine(WaitShop(this, engine::Ref<engine::GameObject>(shop)));
}

// Waits for the shop to go, lets the countdown run on and looks at the balance again. If it now
// covers the price the revive is bought without another click; otherwise the window stays as it
// was.
engine::Routine UI_Revive::WaitShop(UI_Revive* self, engine::Ref<engine::GameObject> shop) {
    co_await GameManager::WaitWindowGone(shop);
    self->pauseTiming = false;
    if (self->gm_ && self->gm_->GetRunningData() && self->gm_->GetRunningData()->DiamondCount() > kGemPrice - 1)
        self->GemRevive();
}

// Does not check the balance itself: both callers have done so. The closed_ test still matters for
// WaitShop, which may resume after another way out was taken.
void UI_Revive::GemRevive() {
    if (closed_) return;
    RefuseClicksUntilDestroyed();
    totalTime = 0;
    gm_->GetRunningData()->ConsumeDiamond("gem_Revive", kGemPrice);
    Leave();
    RevivePlayer();
    // The stage index is sent one higher, so index 4 is tracked as Reviveinlevel_5.
    NimboSdk::Instance().TrackEvent(fmt::format("Reviveinlevel_{}", gm_->GetCurrentStageIndex() + 1), "");
    // The price is spelled out in the text here, so a change of kGemPrice has to be repeated in
    // it.
    NimboSdk::Instance().TrackEvent("revival_gems", "value,30");
    gm_->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "revive", -kGemPrice, true);
    // Records the kind of revive: 1 for a ticket or video, 2 for diamonds, 3 for an extra life.
    gm_->mRevive_ = 2;
}

void UI_Revive::OnFreeRevive() {
    GameRunningData* model = gm_ ? gm_->GetRunningData() : nullptr;
    if (closed_ || !model || model->GetStorageItemByType(ItemType::eMoreLife)->mCount_() < 1) return;
    RefuseClicksUntilDestroyed();
    totalTime = 0;
    model->ConsumeStorageItem(ItemType::eMoreLife, 1, true, "");
    gm_->mIsNeedSyncGoods_ = true;
    Leave();
    RevivePlayer();
    gm_->mRevive_ = 3;
}

// Reached from its own button and from OnVideoRevive when a ticket is held. It also stores the
// video time, so a ticket starts the same wait as a watched video.
void UI_Revive::OnVideoTicket() {
    GameRunningData* model = gm_ ? gm_->GetRunningData() : nullptr;
    if (closed_ || !model) return;
    if (model->GetMovieTicketCount() < 1) {
        gm_->ShowTips(kTipNoTicket);
        return;
    }
    model->ConsumeMovieTicket(1, "consume_MovieTicket");
    RefuseClicksUntilDestroyed();
    totalTime = 0;
    Leave();
    RevivePlayer();
    StoreVideoTime();
    gm_->mRevive_ = 1;
}

void UI_Revive::OnVideoRevive() {
    GameRunningData* model = gm_ ? gm_->GetRunningData() : nullptr;
    if (closed_ || !model) return;
    if (model->GetMovieTicketCount() >= 1) {
        OnVideoTicket();
        return;
    }
    // Checked before anything is locked, so a missing video costs only a toast and the other
    // buttons keep working.
    if (!RewardedVideo::IsReady()) {
        gm_->ShowTips(kTipNoVideo);
        return;
    }
    // Clicks are refused while the video runs, but closed_ stays false: VideoRevive needs it false
    // to go through, and the other ways back need it if the video fails.
    RefuseClicksUntilDestroyed();
    totalTime = 0;
    pauseTiming = true;
    video_.Show(
        [this] {
            VideoRevive();
            gm_->mRevive_ = 1;
        },
        [this] {
            // No video after all: the countdown and the other ways back return.
            pauseTiming = false;
            ClickRefusal::LetThrough();
        },
        {}, 0);
}

void UI_Revive::OnVip() {
    if (closed_ || !gm_) return;
    // Written through a reference to this local, so the callback has to run before OpenWindow
    // returns. If it does not run, the countdown simply goes on.
    bool opened = false;
    OpenWindow<UI_Vip>(UI_Vip::kName, WidgetSupport::kPopUp, [this, &opened](UI_Vip& vip) {
        opened = true;
        // The battle may end this window while the VIP window is open.
        engine::Ref<UI_Revive> self(this);
        // The first callback only releases the countdown; the second revives. Both test the
        // reference first and do nothing once this window is gone.
        vip.SetCallBack(
            [self] {
                if (self) self->pauseTiming = false;
            },
            [self] {
                if (self) self->VipRevive();
            });
    });
    if (opened) pauseTiming = true;
}

// A subscription bought from here revives like a watched video, without a revive kind.
void UI_Revive::VipRevive() {
    if (closed_ || !gm_) return;
    gm_->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
    RefuseClicksUntilDestroyed();
    totalTime = 0;
    Leave();
    RevivePlayer();
    StoreVideoTime();
}

void UI_Revive::VideoRevive() {
    if (closed_ || !gm_) return;
    // Clicks were already refused and the countdown zeroed in OnVideoRevive, so unlike the other
    // ways this one starts directly with Leave.
    Leave();
    gm_->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
    RevivePlayer();
    StoreVideoTime();
    TrackEventHelper::TrackRewardVideo("inlevel_revive");
    Unsubscribe();
}

void UI_Revive::StoreVideoTime() {
    // With the video always on offer the time is never read for a decision, so neither the stamp
    // nor the save is needed.
    if (gm_->mShowVideoReviveAlways_) return;
    gm_->mLastRiviveADTime_ = static_cast<std::int64_t>(ServerClock::GetTimeStamp(false));
    gm_->SaveSectionNow(IModelHost::Section::SaveOtherInfo);
}

void UI_Revive::RevivePlayer() {
    if (IPlayer* player = gm_->mPlayer_.get()) {
        player->revive();
    } else {
        engine::Log::Warning("[ UI_Revive:] no player plane to revive");
    }
}

void UI_Revive::Leave() {
    // Set before the window is removed, so any handler or late callback that runs from here on
    // returns at its closed_ test. Callers keep using gm_ afterwards and count on this object
    // outliving the removal call.
    closed_ = true;
    for (engine::Button* b : {Btn_Close.get(), Btn_GemRevive.get(), Btn_VideoRevive.get(), Btn_VideoTicket.get(),
                              Btn_FreeRevive.get(), Btn_Vip.get()})
        if (b) b->SetInteractable(false);
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RemoveWindowByName(WidgetSupport::kPopUp, WindowNames::kUI_Revive, true);
    gm_->PauseGame(false, kPauseSeconds, engine::Ease::OutSine);
}

void UI_Revive::Unsubscribe() {
    video_.Cancel();
}

void UI_Revive::OnDestroy() {
    // Cancels the video first, as its callbacks hold a plain pointer to this window. The refresh
    // events are then dropped by game object, which covers all four registrations from Init.
    Unsubscribe();
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    if (gm_) gm_->mNeedShowPauseUIWhenLoseFocus_ = true;
    UI_Revive_Generated::OnDestroy();
}

void UI_Revive::Reflect(engine::TypeBuilder<UI_Revive>& t) {
    t.Base<UI_WindowBase>();
    t.Field("totalTime", &UI_Revive::totalTime);
    t.Field("intervalTime", &UI_Revive::intervalTime);
    t.Field("pauseTiming", &UI_Revive::pauseTiming);
}

ENGINE_REGISTER_TYPE(UI_Revive);

}  // namespace game
