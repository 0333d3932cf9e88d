/*
 * Closes the notice on either button and then runs the matching static action, if one is set.
 */
#include "screens/startup/UI_Tips_Download_Error.h"

#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

namespace game {

void UI_Tips_Download_Error::Init() {
    if (Btn_Cancel) {
        Btn_Cancel->onClick().AddListener([this] {
            ExitWindow();
            // The action is copied because it may assign the static again while it runs. Being
            // static, it is still readable after the window has been removed.
            if (auto then = CancelAction) then();
        });
    }
    if (Btn_Confirm) {
        Btn_Confirm->onClick().AddListener([this] {
            ExitWindow();
            if (auto then = ComfirmAction) then();
        });
    }
}

void UI_Tips_Download_Error::ExitWindow() {
    StopAllCoroutines();
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RemoveWindowByName(WindowNames::kUI_Tips_Download_Error, true, 0);
}

void UI_Tips_Download_Error::Reflect(engine::TypeBuilder<UI_Tips_Download_Error>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_Download_Error);

}  // namespace game
