/*
 * Offers one randomly chosen boost in exchange for a movie ticket or a rewarded video. Start picks
 * the option, labels the panel and wires the buttons. A grant stores the option in the running
 * data's mMasterOption_, while declining or a failed video stores -1. These paths then meet in
 * Exit, which runs the exit action set by the owning window at most once. The video's answer
 * arrives later through an SDK event and may outlive the panel.
 */
#include "screens/battle/VideoSupplySAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "ui/ClickRefusal.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace game {

namespace {

constexpr int kTipNoVideo = 41;
constexpr int kTipNoTicket = 90;
constexpr const char* kVideoPlacement = "freevideo";

// Stores the option before refreshing the player, so the refresh already runs with it in place.
// Option 2 refreshes the maximum health and any other value the general player data. With no
// player the option is still kept.
void ApplyMaster(GameManager& gm, int option) {
    GameRunningData* model = gm.GetRunningData();
    if (!model) return;
    model->mMasterOption_ = option;
    if (IPlayer* player = gm.mPlayer_.get()) {
        if (option == 2) {
            player->RefreshMaxHp();
        } else {
            player->RefreshPlayerData(false, false);
        }
    }
}

}  // namespace

void VideoSupplySAComponent::Start() {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->GetRunningData()) return;
    GameRunningData& model = *gm->GetRunningData();
    RefreshTickets();
    // Ticket and ad changes both lead to the same redraw. The handlers capture this, which is why
    // OnDestroy has to unregister them.
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshTickets(); }, RefreshGroups::kRefreshMovieTicket);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshTickets(); }, RefreshGroups::kRefreshShow_AD);
    }
    if (auto* b = ScreenControls::Find<engine::Button>(transform(), "Btn_Video"))
        b->onClick().AddListener([this] { OnVideo(); });
    if (auto* b = ScreenControls::Find<engine::Button>(transform(), "VideoTicket/Btn_VideoTicket"))
        b->onClick().AddListener([this] { OnVideoTicket(); });
    if (auto* b = ScreenControls::Find<engine::Button>(transform(), "Btn_Close"))
        b->onClick().AddListener([this] { Decline(); });
    for (const char* path : {"Video_Vip", "Btn_Video/Icon_Silver", "Btn_Video/Icon_Gold"})
        UI_WindowBase::SetShown(transform(), path, false);
    // Drawn once and kept, so the boost described on the panel is the one granted later.
    randOption = engine::Random::Range(1, 3);
    if (randOption == 2) {
        UI_WindowBase::SetShown(transform(), "Bg_Hp_Item", true);
        if (auto* t = ScreenControls::Find<engine::Text>(transform(), "Bg_Hp_Item/Text_TMP_HpDesc"))
            t->SetText(ScreenControls::FormatOne(t->text(), model.GetMasterHp()));
    } else {
        UI_WindowBase::SetShown(transform(), "Bg_Atk_Item", true);
        if (auto* t = ScreenControls::Find<engine::Text>(transform(), "Bg_Atk_Item/Text_TMP_AtkDesc"))
            t->SetText(ScreenControls::FormatOne(t->text(), model.GetMasterAtk()));
    }
    // The back key counts as declining, just like the close button.
    backKey_.Join(gameObject(), [this] { Decline(); });
}

void VideoSupplySAComponent::RefreshTickets() {
    GameManager* gm = LiveGameManager();
    const int tickets = gm && gm->GetRunningData() ? gm->GetRunningData()->GetMovieTicketCount() : 0;
    // No tickets gives a red "0/1", three give "3/1" in the other colour. The icons on the video
    // button follow the same count: a ticket when at least one is held, otherwise the video.
    if (auto* t = ScreenControls::Find<engine::Text>(transform(), "VideoTicket/Text_VideoTicket_Count"))
        t->SetText(fmt::format("<color={}>{}</color>/1", tickets < 1 ? "#FF0000" : "#FFDF04", tickets));
    UI_WindowBase::SetShown(transform(), "Btn_Video/Icon_VideoTicket", tickets > 0);
    UI_WindowBase::SetShown(transform(), "Btn_Video/Icon_Video", tickets <= 0);
    if (auto* t = ScreenControls::Find<engine::Text>(transform(), "Btn_Video/Icon_VideoTicket/Text_VideoTicket_Num"))
        t->SetText(std::to_string(tickets));
}

void VideoSupplySAComponent::Grant() {
    if (GameManager* gm = LiveGameManager()) ApplyMaster(*gm, randOption);
}

// done_ is set before the exit action runs, so a repeated call, for instance from a late ad event,
// ends at the first line. The buttons are disabled because the window may still be visible while
// it closes.
void VideoSupplySAComponent::Exit() {
    if (done_) return;
    done_ = true;
    for (const char* name : {"Btn_Video", "Btn_Close", "VideoTicket/Btn_VideoTicket"})
        if (auto* b = ScreenControls::Find<engine::Button>(transform(), name)) b->SetInteractable(false);
    if (exit_) exit_();
}

void VideoSupplySAComponent::OnVideoTicket() {
    GameManager* gm = LiveGameManager();
    if (done_ || !gm || !gm->GetRunningData()) return;
    // With too few tickets only a tip appears and the panel stays open for another choice.
    if (gm->GetRunningData()->GetMovieTicketCount() < 1) {
        gm->ShowTips(kTipNoTicket);
        return;
    }
    gm->GetRunningData()->ConsumeMovieTicket(1, "consume_MovieTicket");
    Grant();
    Exit();
}

void VideoSupplySAComponent::OnVideo() {
    GameManager* gm = LiveGameManager();
    if (done_ || !gm || !gm->GetRunningData()) return;
    // A held ticket is spent before any video is shown, in line with the ticket icon on this
    // button.
    if (gm->GetRunningData()->GetMovieTicketCount() >= 1) {
        OnVideoTicket();
        return;
    }
    if (!NimboSdk::Instance().HasRewardAd(kVideoPlacement)) {
        gm->ShowTips(kTipNoVideo);
        return;
    }
    gm->mNeedShowPauseUIWhenLoseFocus_ = false;
    // Has to come before the Add below, or it would take out the new handler too.
    NimboSdkListener::ClearOnAdEvent();
    // The handler belongs to no panel: a reward that comes after the panel is gone still applies, once.
    auto id = std::make_shared<std::uint64_t>(0);
    engine::Ref<VideoSupplySAComponent> self(this);
    // Copied because the reward may arrive when the panel, and randOption with it, no longer
    // exists.
    const int option = randOption;
    *id = NimboSdkListener::OnAdEvent.Add([id, self, option](NimboSdk::AdEventType type, int, const std::string&, int) {
        // Looked up at each event instead of captured, as the battle may have ended while the
        // video was playing.
        GameManager* g = LiveGameManager();
        if (!g) return;
        g->mNeedShowPauseUIWhenLoseFocus_ = true;
        switch (type) {
            case NimboSdk::AdEventType::RewardAdShowFinished:
                // Only the reward takes the handler out; a close or failure leaves it in place. If
                // the close comes first, the option becomes -1 and the panel exits; a reward that
                // follows still replaces the -1 with the real option, and its call to Exit does
                // nothing.
                NimboSdkListener::OnAdEvent.Remove(*id);
                g->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
                ApplyMaster(*g, option);
                if (self) self->Exit();
                break;
            case NimboSdk::AdEventType::AdShown:
                GameManager::SetIsADShowing(true);
                break;
            case NimboSdk::AdEventType::AdClosed:
            case NimboSdk::AdEventType::RewardAdShowFailed:
            case NimboSdk::AdEventType::RewardAdClosed:
                if (type == NimboSdk::AdEventType::AdClosed) GameManager::SetIsADShowing(false);
                // A finished panel has its result already, so a late close must not overwrite it
                // with -1.
                if (self && !self->done_) {
                    if (g->GetRunningData()) g->GetRunningData()->mMasterOption_ = -1;
                    self->Exit();
                }
                break;
            default:
                break;
        }
    });
    NimboSdk::Instance().ShowRewardAd(kVideoPlacement, 1);
    NimboSdk::Instance().TrackEvent("power-upvideo_click", "");
}

void VideoSupplySAComponent::Decline() {
    GameManager* gm = LiveGameManager();
    if (done_ || !gm) return;
    ClickRefusal::Refuse();
    // Any value other than 0 keeps UI_Supply from offering the master again; -1 marks it as
    // offered but not taken.
    if (gm->GetRunningData()) gm->GetRunningData()->mMasterOption_ = -1;
    Exit();
}

void VideoSupplySAComponent::OnDestroy() {
    backKey_.OwnerDestroyed(gameObject());
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    // Lifts the refusal set in Decline, and is called whichever way the panel ended.
    ClickRefusal::LetThrough();
}

ENGINE_REGISTER_TYPE(VideoSupplySAComponent);

}  // namespace game
