#include "screens/chests/UI_MainShop_Epicbox_Rule.h"

#include "screens/chests/ChestOpening.h"

namespace game {

void UI_MainShop_Epicbox_Rule::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Close(true); });
    chests::RegisterBack(gameObject(), [this] {
        chests::ClearClickResponse();
        Close(true);
    });
}

void UI_MainShop_Epicbox_Rule::OnDestroy() {
    chests::LeaveBackKey(gameObject());
    UI_MainShop_Epicbox_Rule_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_MainShop_Epicbox_Rule);

}  // namespace game
