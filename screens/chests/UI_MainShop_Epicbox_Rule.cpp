/*
 * Gives the rules window its two ways out, the close button and the back key, during Init.
 */
#include "screens/chests/UI_MainShop_Epicbox_Rule.h"

#include "screens/chests/ChestOpening.h"

namespace game {

void UI_MainShop_Epicbox_Rule::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Close(true); });
    RejoinBackKey([this] { CloseRefusingClicks(); });
}

ENGINE_REGISTER_TYPE(UI_MainShop_Epicbox_Rule);

}  // namespace game
