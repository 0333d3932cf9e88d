/*
 * Swallows the back key with an empty handler and lets the opener replace the message; an empty
 * message keeps the label's present text.
 */
#include "screens/startup/UI_Tips_Network_Connect.h"

namespace game {

void UI_Tips_Network_Connect::Init() {
    RegisterBackKey([] {});
}

void UI_Tips_Network_Connect::InitText(const std::string& msg) {
    if (Text_TMP && !msg.empty()) Text_TMP->SetText(msg);
}

void UI_Tips_Network_Connect::Reflect(engine::TypeBuilder<UI_Tips_Network_Connect>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_Network_Connect);

}  // namespace game
