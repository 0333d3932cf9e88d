/*
 * Lets the player pay for a video reward with an ad or a ticket and reports the choice to the
 * callback given in RegisterCallback. A ticket is spent here before the report, while an ad
 * reports only from its success handler. The buttons are disabled at the start of either path and
 * come back by a handler or a short delay. Every delayed handler holds a Ref and checks closed_,
 * because the window may be gone by the time it runs.
 */
#include "screens/offers/UI_Video_AdOrTickets.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/links/OpenWindow.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "screens/ScreenControls.h"
#include "screens/offers/TicketLabel.h"
#include "screens/offers/UI_Tips_VideoTicket_Lack.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <exception>
#include <utility>

namespace game {

void UI_Video_AdOrTickets::RegisterCallback(Callback callback, std::function<void()> cancelCallback) {
    mAction = std::move(callback);
    mCancelCallback = std::move(cancelCallback);
}

void UI_Video_AdOrTickets::Init() {
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { Cancel(); };
    RegisterBackKey([this] { Cancel(); });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Cancel(); });
    if (Btn_VideoTicket) Btn_VideoTicket->onClick().AddListener([this] { OnVideoTicket(); });
    if (Btn_VideoAd) Btn_VideoAd->onClick().AddListener([this] { OnVideoAd(); });
    RefreshTickCount();
}

void UI_Video_AdOrTickets::Cancel() {
    if (closed_) return;
    // Copied first because closing may release the window and its members. The callback then runs
    // after the close, and closed_ keeps a second tap from running it again.
    std::function<void()> cancel = mCancelCallback;
    CloseWindow();
    if (cancel) cancel();
}

void UI_Video_AdOrTickets::Report(int mode, std::function<void()> action) {
    // Mode 1 means a ticket was spent, mode 0 that an ad was watched. Only exceptions derived from
    // std::exception are caught.
    if (!mAction) return;
    try {
        mAction(mode, std::move(action));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("UI_Video_AdOrTickets: the result callback failed: ") + e.what());
    }
}

void UI_Video_AdOrTickets::OnVideoTicket() {
    if (closed_) return;
    SetBtnEnable(false);
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    const int tickets = model ? model->GetMovieTicketCount() : 0;
    // Without a result callback no ticket is spent, since nobody would grant the reward.
    if (tickets >= 1 && mAction) {
        model->ConsumeMovieTicket(1, "consume_MovieTicket");
        const int left = tickets - 1;
        engine::Ref<UI_Video_AdOrTickets> self(this);
        std::function<void()> close;
        // With tickets left the caller receives the close action and decides when the window goes;
        // with none left the action stays empty and the window closes here. From 3 tickets, 2
        // remain and the caller closes; from 1, 0 remain and CloseWindow follows the report.
        if (left >= 1)
            close = [self] {
                if (self) self->CloseWindow();
            };
        Report(1, close);
        if (left == 0) CloseWindow();
    } else {
        SetBtnEnable(true);
        if (gm && gm->IsInFightScene)
            gm->ShowTips(kTipNoTicketInBattle);
        else
            OpenWindow(UI_Tips_VideoTicket_Lack::kName, WidgetSupport::kPopUp);
    }
    // The last ticket or the callback may have closed the window, and then its buttons must stay
    // disabled.
    if (closed_) return;
    RefreshTickCount();
    EnableLater(0.3f);
}

void UI_Video_AdOrTickets::OnVideoAd() {
    if (closed_) return;
    SetBtnEnable(false);
    GameManager* gm = LiveGameManager();
    if (!RewardedVideo::IsReady() || !mAction) {
        SetBtnEnable(true);
        if (gm && gm->GetRunningData()) gm->GetRunningData()->ShowTips(kTipNoVideo, true, "");
        return;
    }
    engine::Ref<UI_Video_AdOrTickets> self(this);
    video_.Show(
        [self] {
            if (!self || self->closed_) return;
            // An ad passes no close action: the window closes itself below. The callback may
            // destroy it, hence the second check of self before that.
            self->Report(0, nullptr);
            if (GameManager* g = LiveGameManager())
                g->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
            if (self) self->CloseWindow();
        },
        [self] {
            if (self && !self->closed_) self->SetBtnEnable(true);
        },
        [self](NimboSdk::AdEventType type) {
            engine::Log::Infof("UI_Video_AdOrTickets ad event {}", static_cast<int>(type));
            if (self && !self->closed_) self->SetBtnEnable(true);
        });
    // Brings the buttons back after a second even if no ad handler has run by then.
    EnableLater(1.0f);
}

void UI_Video_AdOrTickets::EnableLater(float seconds) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    engine::Ref<UI_Video_AdOrTickets> self(this);
    gm->PushActionDelaySeconds(
        [self] {
            if (self && !self->closed_) self->SetBtnEnable(true);
        },
        seconds);
}

void UI_Video_AdOrTickets::RefreshTickCount() {
    const GameManager* gm = LiveGameManager();
    const int tickets = gm && gm->GetRunningData() ? gm->GetRunningData()->GetMovieTicketCount() : 0;
    WidgetSupport::SetText(Text_VideoTicket_Count.get(), TicketLabel(tickets));
}

void UI_Video_AdOrTickets::SetBtnEnable(bool enable) {
    for (engine::Button* b : {Btn_VideoAd.get(), Btn_VideoTicket.get(), Btn_Close.get()})
        if (b) b->SetInteractable(enable);
    WidgetSupport::SetClickEnable(Panel ? Panel->gameObject() : nullptr, enable, true);
}

void UI_Video_AdOrTickets::CloseWindow() {
    if (closed_) return;
    closed_ = true;
    // Cancels the running ad request together with the window; OnDestroy does the same for a
    // window destroyed without CloseWindow.
    video_.Cancel();
    CloseRefusingClicks();
}

void UI_Video_AdOrTickets::OnDestroy() {
    closed_ = true;
    video_.Cancel();
    UI_Video_AdOrTickets_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_Video_AdOrTickets);

}  // namespace game
