/*
 * Makes the close button remove this window by its name; if the holder has no such button, nothing
 * is wired and Init does nothing.
 */
#include "screens/startup/UI_DeleteSave.h"

#include "ui/UI_Manager.h"

namespace game {

void UI_DeleteSave::Init() {
    if (Btn_Close1) {
        Btn_Close1->onClick().AddListener([] {
            if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName("UI_DeleteSave", true, 0);
        });
    }
}

void UI_DeleteSave::Reflect(engine::TypeBuilder<UI_DeleteSave>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_DeleteSave);

}  // namespace game
