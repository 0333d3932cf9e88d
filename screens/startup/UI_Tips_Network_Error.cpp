/*
 * Shows an error message and leads the button, the panel and the back key into one closing step;
 * an empty message leaves the label as it is.
 */
#include "screens/startup/UI_Tips_Network_Error.h"

#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

namespace game {

void UI_Tips_Network_Error::Init() {
    if (Btn_Confirm) Btn_Confirm->onClick().AddListener([this] { CloseNotice(); });
    if (Panel) Panel->onClick().AddListener([this] { CloseNotice(); });
    RegisterBackKey([this] { CloseNotice(); });
}

void UI_Tips_Network_Error::SetErrorMsg(const std::string& msg) {
    if (Text_TMP && !msg.empty()) Text_TMP->SetText(msg);
}

// Clicks are refused first, so a second tap before the window is destroyed does not ask for its
// removal again.
void UI_Tips_Network_Error::CloseNotice() {
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RemoveWindowByName("TopMost", WindowNames::kUI_Tips_Network_Error, true);
}

void UI_Tips_Network_Error::Reflect(engine::TypeBuilder<UI_Tips_Network_Error>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_Network_Error);

}  // namespace game
