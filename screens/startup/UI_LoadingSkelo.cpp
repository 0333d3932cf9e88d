/*
 * Runs the curtain between scenes. An opener calls one of the three Show methods: closing and
 * opening start an animation and record its state name, and Update watches for its end, while the
 * first battle uses a fade with its own callback. OpTag marks that the curtain has acted, so the
 * follow-up step runs once. Missing animations or components take a direct path to the same step,
 * so the transition does not hang.
 */
#include "screens/startup/UI_LoadingSkelo.h"

#include "controller/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "screens/startup/LoadingTips.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <exception>
#include <string>

namespace game {

engine::Animator* UI_LoadingSkelo::Anim() const {
    return Loading ? Loading->GetComponent<engine::Animator>() : nullptr;
}

void UI_LoadingSkelo::Init() {
    // Unscaled time keeps the curtain moving when the game's time scale is zero.
    if (engine::Animator* anim = Anim()) anim->updateMode = engine::Animator::AnimatorUpdateMode::UnscaledTime;
    // Registered without an action: the back key does nothing while the curtain is on top.
    RegisterBackKey(nullptr);
}

void UI_LoadingSkelo::PlayLoadingSound() {
    try {
        if (GameManager* gm = GameManager::GetInstance()) gm->PlaySound(kLoadingSound);
    } catch (const std::exception& e) {
        // A missing sound row must not stop the transition.
        engine::Log::Warning(std::string("UI_LoadingSkelo: no loading sound | ") + e.what());
    }
}

void UI_LoadingSkelo::ShowClose() {
    PlayLoadingSound();
    IsClose = true;
    // Draws the new tip before ShowTip reads it; ShowOpen does not draw, it shows the current one.
    LoadingTips::RandGameTips();
    ShowTip();
    engine::Animator* anim = Anim();
    if (!anim || !anim->HasState(0, kCloseState)) {
        engine::Log::Warning("UI_LoadingSkelo: no closing animation, going to the loading scene at once");
        // Set before leaving, so that Update does not act a second time.
        OpTag = true;
        GoToLoadingScene();
        return;
    }
    anim->Play(kCloseState, 0);
    // Arms the check in Update; while this name is empty, Update returns at once.
    awaitedState_ = kCloseState;
}

void UI_LoadingSkelo::ShowOpen() {
    IsClose = false;
    ShowTip();
    StartCoroutine(WaitToOpen());
}

// Waits half a second of real time, whatever the time scale, before the sound and the animation
// start. Update does nothing meanwhile, because the awaited state is still empty.
engine::Routine UI_LoadingSkelo::WaitToOpen() {
    co_await engine::WaitForSecondsRealtime(0.5);
    PlayLoadingSound();
    engine::Animator* anim = Anim();
    if (!anim || !anim->HasState(0, kOpenState)) {
        engine::Log::Warning("UI_LoadingSkelo: no opening animation, removing the curtain");
        OpTag = true;
        RemoveCurtain();
        co_return;
    }
    anim->Play(kOpenState, 0);
    awaitedState_ = kOpenState;
}

void UI_LoadingSkelo::ShowFirstEnterBattle() {
    if (Loading) Loading->SetActive(false);
    if (PanelBlack) PanelBlack->SetActive(true);
    // The fade's callback moves on here, so Update is shut out from the start.
    OpTag = true;
    engine::CanvasGroup* group = PanelBlack ? PanelBlack->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) {
        // Without a fade the screen would stay black for ever: go on to the loading scene at once.
        engine::Log::Warning("UI_LoadingSkelo: no canvas group on PanelBlack, going to the loading scene at once");
        GoToLoadingScene();
        return;
    }
    // Fades to full opacity in one second on unscaled time. The callback captures nothing, because
    // GoToLoadingScene is static.
    engine::UiTweens::Fade(group, 1, 1).SetUpdate(true).SetLink(gameObject()).OnComplete([] { GoToLoadingScene(); });
}

void UI_LoadingSkelo::Update() {
    if (OpTag || awaitedState_.empty()) return;
    engine::Animator* anim = Anim();
    if (!anim) return;
    // Only the awaited state counts: the idle state before it, or the old one until Play applies, may have run
    // past its end already.
    const engine::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
    // A normalized time of 1 means one full play: 0.99 still waits, 1.0 goes on.
    if (!info.IsName(awaitedState_) || info.normalizedTime < 1) return;
    OpTag = true;
    if (IsClose)
        GoToLoadingScene();
    else
        RemoveCurtain();
}

// The curtain stays up while the scene loads and goes only on completion, so the change behind it
// is not seen. Static, so the completion callback holds no pointer to the window.
void UI_LoadingSkelo::GoToLoadingScene() {
    engine::SceneManager::LoadSceneAsync("Scene_Loading")->OnCompleted([](engine::AsyncOperation*) {
        RemoveCurtain();
    });
}

void UI_LoadingSkelo::RemoveCurtain() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(WidgetSupport::kPopUp, kWindowName, true);
}

void UI_LoadingSkelo::ShowTip() {
    if (Text_TMP_Tips) Text_TMP_Tips->SetText(LoadingTips::GetGameTipsText());
}

void UI_LoadingSkelo::Reflect(engine::TypeBuilder<UI_LoadingSkelo>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_LoadingSkelo);

}  // namespace game
