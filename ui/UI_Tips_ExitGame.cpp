#include "ui/UI_Tips_ExitGame.h"

#include "platform/engine/Application.h"

namespace game {

void UI_Tips_ExitGame::Start() {
    UI_Tips_ExitGame_Generated::Start();
    // A missing button was already logged by the binding; the dialog still opens and the back key closes it.
    if (Btn_Cancel) Btn_Cancel->onClick().AddListener([this] { Close(true); });
    if (Btn_Confirm) Btn_Confirm->onClick().AddListener([] { engine::Application::Quit(); });
}

void UI_Tips_ExitGame::Reflect(engine::TypeBuilder<UI_Tips_ExitGame>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_ExitGame);

}  // namespace game
