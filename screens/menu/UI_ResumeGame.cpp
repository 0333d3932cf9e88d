#include "screens/menu/UI_ResumeGame.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "ui/UI_Base.h"
#include "ui/UI_Window.h"
#include "ui/tutorial/UI_TutorManager.h"

namespace game {

namespace {

bool IsTutoring() {
    return UI_TutorManager::IsInstantiated() && UI_TutorManager::GetInstance()->IsTutoring();
}

}  // namespace

void UI_ResumeGame::Init() {
    if (Btn_Confirm) Btn_Confirm->onClick().AddListener([this] { Confirm(); });
    if (Btn_Cancel) Btn_Cancel->onClick().AddListener([this] { Cancel(); });
    RegisterBackKey([this] { Cancel(); });
}

void UI_ResumeGame::DisableButtons() {
    if (Btn_Confirm) Btn_Confirm->SetInteractable(false);
    if (Btn_Cancel) Btn_Cancel->SetInteractable(false);
    if (Panel) Panel->SetEnabled(false);
}

void UI_ResumeGame::RunExitActions() {
    // The template's exit action ends by removing the window; without one it is closed here.
    auto* window = GetComponent<UI_Window>();
    auto* action = GetComponent<UI_Base>();
    if (window && action && !action->IsOutActionInvalid()) {
        window->RunOutAction();
    } else {
        Close(true);
    }
}

void UI_ResumeGame::Confirm() {
    if (answered_) return;
    answered_ = true;
    DisableButtons();
    RunExitActions();
    if (GameManager* gm = LiveGameManager()) {
        gm->SetmGameState_(GameManager::GameState::eReadyPlay);
        gm->mResumeGameTag = true;
        gm->ShowCurtain(false);
    }
}

void UI_ResumeGame::Cancel() {
    if (answered_) return;
    answered_ = true;
    DisableButtons();
    RunExitActions();
    if (GameManager* gm = LiveGameManager()) gm->ResetBattleData(true);
}

void UI_ResumeGame::Update() {
    // A tutorial owns the screen: the offer steps aside and comes again at the next visit of the page.
    if (!answered_ && IsTutoring()) {
        answered_ = true;
        RunExitActions();
    }
}

void UI_ResumeGame::Reflect(engine::TypeBuilder<UI_ResumeGame>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_ResumeGame);

}  // namespace game
