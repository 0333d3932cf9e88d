/*
 * Runs the login-switch question. The opener passes the variant and its action through
 * SetConfirmCallBack; confirming runs that action once and then the exit actions, while cancel and
 * the back key close the window without running it.
 */
#include "screens/social/UI_SwitchLogin_Notice.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"

#include <utility>

namespace game {

void UI_SwitchLogin_Notice::Init() {
    RegisterBackKey([this] { CloseNotice(); });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseNotice(); });
}

void UI_SwitchLogin_Notice::SetConfirmCallBack(bool isSplashLogin, std::function<void()> action) {
    UI_WindowBase::SetShown(Text_Splash, isSplashLogin);
    UI_WindowBase::SetShown(Text_Setting, !isSplashLogin);
    if (!Btn_Confirm) return;
    // Clearing first means a second call replaces the earlier action instead of adding to it.
    Btn_Confirm->onClick().RemoveAllListeners();
    Btn_Confirm->onClick().AddListener([this, action = std::move(action)] {
        // Once: the exit actions take a while, and a second tap would run the action again.
        if (confirmed_) return;
        // Set before the action runs, so a tap that arrives during the action is refused too.
        confirmed_ = true;
        if (Btn_Confirm) Btn_Confirm->SetInteractable(false);
        if (action) action();
        RunExitActions();
    });
}

void UI_SwitchLogin_Notice::CloseNotice() {
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
}

void UI_SwitchLogin_Notice::RunExitActions() {
    // The template's exit action ends by removing the window.
    if (auto* window = GetComponent<UI_Window>()) {
        window->RunOutAction();
    } else {
        // A window without the UI_Window component has no exit action to remove it, so it is
        // closed directly.
        Close(true);
    }
}

void UI_SwitchLogin_Notice::Reflect(engine::TypeBuilder<UI_SwitchLogin_Notice>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_SwitchLogin_Notice);

}  // namespace game
