/*
 * Runs a text dialog whose confirm button follows the input: each change goes to TextChange, which
 * shows or hides the button. The close button, the panel and the back key all end in CloseDialog.
 */
#include "screens/menu/UI_Feedback.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/GameObject.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

namespace game {

void UI_Feedback::Init() {
    // Hidden by hand at first, because TextChange runs only when the text changes.
    if (Btn_Confirm) UI_WindowBase::SetShown(Btn_Confirm, false);
    if (InputField) InputField->onValueChanged().AddListener([this](const std::string& t) { TextChange(t); });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseDialog(); });
    if (Panel) Panel->onClick().AddListener([this] { CloseDialog(); });
    RegisterBackKey([this] { CloseDialog(); });
}

void UI_Feedback::TextChange(const std::string& text) {
    if (Btn_Confirm) UI_WindowBase::SetShown(Btn_Confirm, !text.empty());
}

engine::Routine UI_Feedback::PostEmail() {
    co_await engine::NextFrame();
}

void UI_Feedback::CloseDialog() {
    // Clicks are refused before the removal is asked for, so a second click cannot ask again.
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(WindowNames::kUI_Feedback, true, 0);
}

void UI_Feedback::Reflect(engine::TypeBuilder<UI_Feedback>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Feedback);

}  // namespace game
