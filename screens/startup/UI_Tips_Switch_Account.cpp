/*
 * Freezes game time while the notice is up by setting the time scale to 0, and puts back the scale
 * it found. Confirming and being destroyed both lead to the same restore, so a scene change cannot
 * leave the game frozen.
 */
#include "screens/startup/UI_Tips_Switch_Account.h"

#include "platform/engine/Time.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

namespace game {

void UI_Tips_Switch_Account::Init() {
    // The scale it found comes back, so a paused game is not set running by the notice.
    foundTimeScale_ = engine::Time::timeScale();
    stopped_ = true;
    engine::Time::SetTimeScale(0);
    if (Btn_Confirm) {
        Btn_Confirm->onClick().AddListener([this] {
            RestoreTime();
            if (UI_Manager* ui = UI_Manager::GetInstance())
                ui->RemoveWindowByName(WindowNames::kUI_Tips_Switch_Account, true, 0);
        });
    }
}

void UI_Tips_Switch_Account::RestoreTime() {
    // Confirming restores first and the destruction that follows finds the flag down, so a scale
    // set by others in between is not overwritten.
    if (!stopped_) return;
    stopped_ = false;
    engine::Time::SetTimeScale(foundTimeScale_);
}

void UI_Tips_Switch_Account::OnDestroy() {
    RestoreTime();
    UI_Tips_Switch_Account_Generated::OnDestroy();
}

void UI_Tips_Switch_Account::Reflect(engine::TypeBuilder<UI_Tips_Switch_Account>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_Switch_Account);

}  // namespace game
