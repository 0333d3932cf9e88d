// Application pause, focus and quit, and the game pause (a tween of the global time scale).
#include "controller/GameManager.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "controller/links/ISaveLink.h"
#include "controller/links/IUI_Tips_Network_Connect.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/links/BattleLinks.h"

namespace game {

// On return to the foreground the save link is told before the day change is checked. The pause
// window is also opened then, not on the way out, and only if the flag asks for it and a battle
// screen exists.
void GameManager::OnApplicationPause(bool pauseStatus) {
    engine::Log::Info(std::string("OnApplicationPause ") + (pauseStatus ? "true" : "false"));
    // To the background: the save link bumps the sync version, runs the full save and writes what changed.
    if (pauseStatus) mSaveLink_->OnApplicationPause(true);
    if (!pauseStatus) {
        isFirstResumeApplication = false;
        mSaveLink_->OnApplicationPause(false);
        CheckLocalDayChange();
    }
    UI_Manager* ui = UI_Manager::GetInstance();
    if (pauseStatus || !ui || !mNeedShowPauseUIWhenLoseFocus_) return;
    if (!BattleScreen()) return;
    // Repeated resumes must not stack a second pause window on one that is still open.
    if (!ui->GetWindow<engine::GameObject>(WindowNames::kUI_Pause, "TopMost"))
        ui->CreateAndAddWindowByName<engine::GameObject>(WindowNames::kUI_Pause, "TopMost",
                                                         UI_Manager::UIAddType::eSuperposition);
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    engine::Log::Info(std::string("OnApplicationFocus ") + (hasFocus ? "true" : "false"));
}

void GameManager::OnApplicationQuit() {
    mSaveLink_->OnApplicationQuit();
}

void GameManager::PauseGame(bool isPause, float duration, engine::Ease easeType) {
    // Two live tweens would both write the time scale each frame, so the old one goes first. The
    // new one starts from the current scale: resuming at 0.4 ramps from 0.4 to 1.
    if (mGameTimeScaleTween_) mGameTimeScaleTween_.Kill(false);
    mGameTimeScaleTween_ = engine::Tween();
    if (IPlayer* player = mPlayer_.get()) player->SetIgnoreControlTimeScale(isPause);
    const auto get = [] { return static_cast<float>(engine::Time::timeScale()); };
    const auto set = [](float v) { engine::Time::SetTimeScale(v); };
    if (isPause) {
        ChangeResolutionByCheckFPSLink::mCheckActived_ = false;
        // SetUpdate(true) runs the tween on unscaled time. On scaled time it would slow itself
        // down, and a resume from 0 could never advance.
        mGameTimeScaleTween_ = engine::Tweens::To(get, set, 0.0f, duration).SetUpdate(true).SetEase(easeType);
    } else {
        mGameTimeScaleTween_ =
            engine::Tweens::To(get, set, 1.0f, duration).SetUpdate(true).SetEase(easeType).OnComplete([] {
                // The check goes off as soon as a pause begins but comes back only once the scale
                // has reached 1.
                ChangeResolutionByCheckFPSLink::mCheckActived_ = true;
            });
    }
    mGameTimeScaleTween_.SetId("TimeScale");
}

// Switching on also opens the mask, with an empty message. Switching off only clears the flag, so
// the window stays until PopUpNetConnectingUI is called with isRemove true.
void GameManager::NetConnectingUIContinueShow(bool isShow) {
    mIsAlwaysShowConnecting_ = isShow;
    if (isShow) PopUpNetConnectingUI(false, "");
}

void GameManager::PopUpNetConnectingUI(bool isRemove, const std::string& msg) {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    constexpr const char* kWindow = WindowNames::kUI_Tips_Network_Connect;
    if (!isRemove) {
        // A mask already up is left as it is, so a second request doesn't change its message.
        if (mNetConnectingUI_) return;
        mNetConnectingUI_ =
            ui->CreateAndAddWindowByName<engine::GameObject>(kWindow, "TopMost", UI_Manager::UIAddType::eSuperposition);
        if (auto* notice = mNetConnectingUI_ ? mNetConnectingUI_->GetComponent<IUI_Tips_Network_Connect>() : nullptr)
            notice->InitText(msg);
        return;
    }
    // The back end's resync keeps the mask up until it switches the flag off.
    if (mIsAlwaysShowConnecting_) return;
    if (mNetConnectingUI_)
        ui->RemoveWindowByObj(mNetConnectingUI_.get(), true);
    else
        ui->RemoveWindowByName("TopMost", kWindow, true);
    // Without this reset the next show request could take the removed window for a live one and
    // return early.
    mNetConnectingUI_.Reset();
}

}  // namespace game
