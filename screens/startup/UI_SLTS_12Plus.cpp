/*
 * Gives the notice its one action: a click on the close button removes the window by name, and
 * without that button Init does nothing.
 */
#include "screens/startup/UI_SLTS_12Plus.h"

#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

namespace game {

void UI_SLTS_12Plus::Init() {
    if (Btn_Close) {
        Btn_Close->onClick().AddListener([] {
            if (UI_Manager* ui = UI_Manager::GetInstance())
                ui->RemoveWindowByName(WindowNames::kUI_SLTS_12Plus, true, 0);
        });
    }
}

void UI_SLTS_12Plus::Reflect(engine::TypeBuilder<UI_SLTS_12Plus>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_SLTS_12Plus);

}  // namespace game
