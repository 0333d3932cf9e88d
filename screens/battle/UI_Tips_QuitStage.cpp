/*
 * Asks whether to leave the battle and keeps it paused while the question is open. Continue, also
 * reached by the back key, just closes the window. Quit first hangs QuitSteps on the window's
 * destruction, then removes the window, so the results open only after OnDestroy has begun undoing
 * the changes made in Init.
 */
#include "screens/battle/UI_Tips_QuitStage.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/TrackEventHelper.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "ui/ClickRefusal.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <fmt/format.h>

#include <charconv>

namespace game {

namespace {

constexpr float kQuitEase = 0.01f;

}  // namespace

void UI_Tips_QuitStage::Init() {
    gm_ = LiveGameManager();
    if (!gm_) {
        Close(true);
        return;
    }
    // Saved before it is switched off, because OnDestroy restores exactly this value.
    NeedShowPauseUIWhenLoseFocusBak_ = gm_->mNeedShowPauseUIWhenLoseFocus_;
    gm_->mNeedShowPauseUIWhenLoseFocus_ = false;
    gm_->PauseGame(true, kQuitEase, engine::Ease::OutSine);
    if (Btn_Continue) Btn_Continue->onClick().AddListener([this] { OnContinue(); });
    if (Btn_Quit) Btn_Quit->onClick().AddListener([this] { OnQuit(); });
    RegisterBackKey([this] { OnContinue(); });
}

void UI_Tips_QuitStage::OnContinue() {
    // left_ is shared with OnQuit, so whichever button comes first decides and the other does
    // nothing.
    if (left_ || !gm_) return;
    left_ = true;
    RefuseClicksUntilDestroyed();
    Close(true);
}

void UI_Tips_QuitStage::OnQuit() {
    if (left_ || !gm_) return;
    left_ = true;
    GameManager* gm = gm_;
    // Holds the controller itself instead of this, since the window is going away when the
    // callback runs. It has to be set before the removal below, which may trigger it.
    OnDestroyCallBack = [gm] { QuitSteps(*gm); };
    if (UI_Manager* ui = UI_Manager::GetInstance(); !ui || !ui->RemoveWindowByObj(gameObject(), true))
        engine::Object::Destroy(gameObject());
    if (gm_->IsNormalModeType()) TrackEventHelper::TrackLevelEnd(gm_->GetCurrentStageIndex());
}

void UI_Tips_QuitStage::QuitSteps(GameManager& gm) {
    if (gm.GetGameModeType() != GameManager::GameModeType::eActivityMode) {
        // The first play is reported as stage -1, and the wave as the counter less one: stage 2
        // with the counter at 8 gives "level,2-7".
        const int stage = gm.mFirstPlayTag_ ? -1 : gm.GetCurrentStageIndex();
        NimboSdk::Instance().TrackEvent("quitnumber", fmt::format("level,{}-{}", stage, gm.mCurrentWave_ - 1));
    }
    // Stopped before the results are created, so that a routine started on the controller by the
    // new window would not be stopped as well.
    gm.StopAllCoroutines();
    gm.CreatePopUp(WindowNames::kUI_GameOver);
}

void UI_Tips_QuitStage::OnDestroy() {
    // Without a controller Init changed nothing, so there is nothing to put back.
    if (gm_) {
        gm_->PauseGame(false, kQuitEase, engine::Ease::OutSine);
        ClickRefusal::LetThrough();
        gm_->mNeedShowPauseUIWhenLoseFocus_ = NeedShowPauseUIWhenLoseFocusBak_;
    }
    UI_Tips_QuitStage_Generated::OnDestroy();
}

void UI_Tips_QuitStage::Reflect(engine::TypeBuilder<UI_Tips_QuitStage>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_QuitStage);

}  // namespace game
