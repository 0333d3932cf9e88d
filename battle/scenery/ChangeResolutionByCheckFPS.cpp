/*
 * Samples the frame rate in real time and offers a lower quality when the running average is poor.
 * Update turns frame times into interval means, folds these into mAverageFPS_ and judges it after
 * every mCheckSecTargetValue_ intervals. The offer opens at once, or through a coroutine on the
 * controller while a tutorial runs. A flag in the running data keeps a later Start from watching
 * again.
 */
#include "battle/scenery/ChangeResolutionByCheckFPS.h"

#include "battle/BattleServices.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"

namespace game {

engine::Ref<ChangeResolutionByCheckFPS> ChangeResolutionByCheckFPS::mInstance_;

namespace {

bool IsTutoring() {
    if (!UI_TutorManager::IsInstantiated()) return false;
    const UI_TutorManager* tutor = UI_TutorManager::GetInstance();
    return tutor && tutor->IsTutoring();
}

}  // namespace

void ChangeResolutionByCheckFPS::Internal_Reset() {
    mInstance_ = nullptr;
}

void ChangeResolutionByCheckFPS::Start() {
    mInstance_ = this;
    ChangeResolutionByCheckFPSLink::mCheckActived_ = true;
    timeleft = updateInterval;
    // Without this the first frame time would count from application start.
    lastSample = static_cast<float>(engine::Time::realtimeSinceStartup());
    gm = LiveGameManager();
    const GameRunningData* r = gm ? gm->GetRunningData() : nullptr;
    if (r && r->mHadShowChangeQualityHint_) SetEnabled(false);
}

void ChangeResolutionByCheckFPS::OnDestroy() {
    // Only the current instance clears the pointer, so a replacement that has already started
    // stays registered.
    if (mInstance_.get() == this) mInstance_ = nullptr;
}

void ChangeResolutionByCheckFPS::OpenOffer() {
    if (UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr)
        ui->CreateAndAddWindowByName<engine::GameObject>(WindowNames::kUI_Tips_DynamicQuality, "TopMost",
                                                         UI_Manager::UIAddType::eSuperposition);
}

// The body uses no instance state, so it can run on the controller independently of this
// component.
engine::Routine ChangeResolutionByCheckFPS::ShowTipsDynamicQuality() {
    const auto tutoring = [] { return IsTutoring(); };
    co_await engine::WaitWhile(tutoring);
    co_await engine::WaitForSecondsRealtime(1);
    OpenOffer();
}

void ChangeResolutionByCheckFPS::Update() {
    GameManager* controller = gm.get();
    const GameRunningData* r = controller ? controller->GetRunningData() : nullptr;
    UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    if (ui && ui->IsWindowExist(WindowNames::kUI_Tips_StartGame_Download)) return;
    if (r && !r->mUseHighQuality_) return;
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (!ChangeResolutionByCheckFPSLink::mCheckActived_ || engine::Time::timeScale() < 1) {
        // The sample time keeps moving, so the skipped stretch is not counted as one very long
        // frame afterwards.
        lastSample = now;
        return;
    }
    const float dt = now - lastSample;
    lastSample = now;
    // A frame in which no real time passed has no rate.
    if (dt > 0) {
        frames += 1;
        timeleft -= dt;
        // Sums the rates of single frames: frames of 0.02 s and 0.1 s give 50 and 10, a mean of
        // 30.
        accum += 1 / dt;
    }
    // The frame count is checked because it is the divisor below.
    if (timeleft <= 0 && frames > 0) {
        fps = accum / frames;
        accum = 0;
        frames = 0;
        timeleft = updateInterval;
        mCheckSecCount_ += 1;
        gotIntervals += 1;
        // The newest interval weighs half. From the starting 60, five intervals at 20 give 40, 30,
        // 25, 22.5 and 21.25, which brings the offer; five at 35 end near 35.8, which does not.
        mAverageFPS_ = (fps + mAverageFPS_) * 0.5f;
    }
    if (mCheckSecCount_ >= mCheckSecTargetValue_) {
        mCheckSecCount_ = 0;
        if (mAverageFPS_ <= kOfferAverage && !mChangedResolution_) {
            // Stops later updates, but the rest of this one still runs, including the event below.
            SetEnabled(false);
            if (controller) {
                if (GameRunningData* model = controller->GetRunningData()) model->mHadShowChangeQualityHint_ = true;
                controller->SaveSection("SaveSettingInfo", controller->mArchiveData_.get(), true, false);
                controller->Sync();
            }
            if (IsTutoring() && controller)
                controller->StartCoroutine(ShowTipsDynamicQuality());
            else
                OpenOffer();
            mChangedResolution_ = true;
        }
    }
    // The one event waits for a finished interval: before it the rate is only the starting guess.
    if (controller && controller->mIsCanDoFpsDot_ && gotIntervals >= 1) {
        // Cleared before sending, so the request is answered once.
        controller->mIsCanDoFpsDot_ = false;
        NimboSdk::Instance().TrackEvent("player_fps", "value," + engine::StringFormat::Format("{0}", fps));
    }
}

void ChangeResolutionByCheckFPS::Reflect(engine::TypeBuilder<ChangeResolutionByCheckFPS>& t) {
    t.Field("updateInterval", &ChangeResolutionByCheckFPS::updateInterval);
    t.Field("mCheckSecTargetValue_", &ChangeResolutionByCheckFPS::mCheckSecTargetValue_);
}

ENGINE_REGISTER_TYPE(ChangeResolutionByCheckFPS)

}  // namespace game

ENGINE_RESET_HOOK(&game::ChangeResolutionByCheckFPS::Internal_Reset)
