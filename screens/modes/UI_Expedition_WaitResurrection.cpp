/*
 * Counts down a revive wait that can be shortened with a ticket or a video, bought off with
 * diamonds, or left running. The controller holds the start time and the revive flag, and Update
 * derives the remaining time from that start. Shorten moves the start back, and Update notices
 * when the wait is over. EndWait clears the flag, while the close button and the back key go
 * straight to CloseSelf and leave it as it is.
 */
#include "screens/modes/UI_Expedition_WaitResurrection.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/ExpeditionShared.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr const char* kTicketReason = "consume_MovieTicket";

void SaveReviveState(GameManager& gm) {
    gm.SaveExpeditionModeReviveState(gm.mArchiveData_.get(), true, false);
}

}  // namespace

// A negative rest shows as zero; 125 seconds give 00:02:05.
std::string UI_Expedition_WaitResurrection::TimeText(std::int64_t remaining) {
    const std::int64_t s = remaining > 0 ? remaining : 0;
    return fmt::format("{:02}:{:02}:{:02}", s / kHourSeconds % 24, s / 60 % 60, s % 60);
}

void UI_Expedition_WaitResurrection::Init() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    UI_Manager* ui = UI_Manager::GetInstance();
    RefreshMovieTicket();
    // Both refresh handlers hold this window, so OnDestroy has to unregister them through the same
    // game object.
    if (ui)
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshMovieTicket(); }, RefreshGroups::kRefreshMovieTicket);
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseSelf(); });
    RegisterBackKey([this] { CloseSelf(); });
    if (ui)
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshVideoAdShow(); }, RefreshGroups::kRefreshShow_AD);
    RefreshVideoAdShow();
    if (Btn_SkipVideo) Btn_SkipVideo->onClick().AddListener([this] { OnVideoClicked(); });
    if (Btn_VideoTicket) Btn_VideoTicket->onClick().AddListener([this] { OnTicketClicked(); });
    if (Btn_SkipGem) Btn_SkipGem->onClick().AddListener([this] { OnGemClicked(); });
    // The wait grows by kHourSeconds with the revive count: a count of 0 gives one of them, a
    // count of 2 gives three.
    mCdTime = (static_cast<std::int64_t>(gm->mReviveCount_) + 1) * kHourSeconds;
    WidgetSupport::SetText(Text_VideoTime.get(),
                           FillFormat(WidgetSupport::LabelFormat(Text_VideoTime.get()), kSkipHoursText));
    UI_WindowBase::SetShown(Icon_Silver.get(), false);
    UI_WindowBase::SetShown(Icon_Gold.get(), false);
    NimboSdk::Instance().TrackEvent("yzh_revival_show", "");
}

void UI_Expedition_WaitResurrection::Update() {
    GameManager* gm = LiveGameManager();
    if (!gm || closed_) return;
    // Derived afresh from the stored start, so a shortened wait shows at the next call. With a
    // start of 1000, mCdTime 3600 and the clock at 4000, 600 remain. The wait ends only below
    // zero, and closed_ then keeps later calls from ending it again.
    std::int64_t remaining = gm->mReviveTime_ + mCdTime - static_cast<std::int64_t>(gm->GetTimeStamp(false));
    if (remaining < 0) {
        EndWait();
        remaining = 0;
    }
    WidgetSupport::SetText(Text_Time.get(), TimeText(remaining));
    // Kept for OnGemClicked, which charges the price last shown.
    mCostGemCount = GemCost(remaining);
    WidgetSupport::SetText(Text_GemNum.get(), std::to_string(mCostGemCount));
}

void UI_Expedition_WaitResurrection::RefreshMovieTicket() {
    GameManager* gm = LiveGameManager();
    if (GameRunningData* model = gm ? gm->GetRunningData() : nullptr)
        WidgetSupport::SetText(Text_VideoTicket_Count.get(), MovieTicketCountText(model->GetMovieTicketCount()));
}

void UI_Expedition_WaitResurrection::RefreshVideoAdShow() {
    GameRunningData* model = LiveRunningData();
    ShowVideoOrTicket(Icon_Video.get(), Icon_VideoTicket.get(), Text_VideoTicket_Num.get(),
                      model ? model->GetMovieTicketCount() : 0);
}

// A held ticket is spent first; a video is requested only without one.
void UI_Expedition_WaitResurrection::OnVideoClicked() {
    GameRunningData* model = LiveRunningData();
    if (!model || closed_) return;
    if (model->GetMovieTicketCount() >= 1) {
        SpendTicket();
        return;
    }
    if (!RewardedVideo::IsReady()) {
        model->ShowTips(kNoVideoTip, false, "");
        return;
    }
    // The grant belongs to this window's request: a video that ends after the window went changes nothing.
    video_.Show([this] {
        // Looked up again because the video ends later than the click. The daily task is counted
        // here since no ticket is spent on this path.
        GameManager* g = LiveGameManager();
        if (!g || !g->GetRunningData()) return;
        g->GetRunningData()->UpdateDailyTaskByType(DailyTaskType::eWatchAD, 1);
        Shorten();
    });
    NimboSdk::Instance().TrackEvent("yzh_revival_click", "");
}

void UI_Expedition_WaitResurrection::OnTicketClicked() {
    GameRunningData* model = LiveRunningData();
    if (!model || closed_) return;
    if (model->GetMovieTicketCount() < 1) {
        WidgetSupport::OpenPopUpObject(WindowNames::kUI_Tips_VideoTicket_Lack);
        return;
    }
    SpendTicket();
}

// Callers must have checked for running data and at least one ticket.
void UI_Expedition_WaitResurrection::SpendTicket() {
    // The spend itself counts the watched ad.
    if (GameManager* gm = LiveGameManager()) gm->GetRunningData()->ConsumeMovieTicket(1, kTicketReason);
    Shorten();
}

// Only the start time moves. If less than kSkipSeconds was left, the next Update finds a negative
// rest and ends the wait through EndWait.
void UI_Expedition_WaitResurrection::Shorten() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    gm->mReviveTime_ -= kSkipSeconds;
    SaveReviveState(*gm);
}

void UI_Expedition_WaitResurrection::OnGemClicked() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model || closed_) return;
    // The local copy keeps the balance check, the charge and the tracked value the same.
    const int cost = mCostGemCount;
    if (model->DiamondCount() < cost) {
        WidgetSupport::OpenPopUpObject(WindowNames::kUI_LackShop_Gem);
        return;
    }
    model->ConsumeStorageItem(ItemType::eDiamond, cost, true, "gem_ExpeditionRevive");
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "expedition_waitTime_reduce", -cost, false);
    EndWait();
    NimboSdk::Instance().TrackEvent("yzh_revival_gems", fmt::format("value,{}", cost));
}

void UI_Expedition_WaitResurrection::EndWait() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    // Cleared before the save, so the stored state says the wait is over.
    gm->mIsNeedRevive_ = false;
    SaveReviveState(*gm);
    CloseSelf();
}

// closed_ is set before closing, so Update and the three click handlers do nothing from then on,
// even while the window still exists.
void UI_Expedition_WaitResurrection::CloseSelf() {
    if (closed_) return;
    closed_ = true;
    CloseRefusingClicks();
}

void UI_Expedition_WaitResurrection::OnDestroy() {
    // The reward callback holds this window, so its request is cancelled before the window goes.
    video_.Cancel();
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_Expedition_WaitResurrection_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_Expedition_WaitResurrection);

}  // namespace game
