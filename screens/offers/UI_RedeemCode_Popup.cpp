/*
 * Shows the claim button only while the code field holds text. The close button, a tap on the
 * panel and the back key all end in Leave.
 */
#include "screens/offers/UI_RedeemCode_Popup.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/links/BaseItemView.h"
#include "online/BackEnd.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Selectable.h"
#include "screens/ScreenControls.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void UI_RedeemCode_Popup::Init() {
    const auto leave = [this] { Leave(); };
    if (Btn_Close) Btn_Close->onClick().AddListener(leave);
    if (Panel) Panel->OnClick = [leave](engine::PointerEventData&) { leave(); };
    RegisterBackKey(leave);
    // The button is hidden explicitly because the listener below runs only when the text changes;
    // until the first edit it would otherwise keep its initial state. Deleting the whole code
    // hides it again.
    UI_WindowBase::SetShown(Btn_Claim, false);
    // The code is never checked or sent here: there is no backend to verify it.
    if (Input_Code)
        Input_Code->onValueChanged().AddListener(
            [this](const std::string& text) { UI_WindowBase::SetShown(Btn_Claim, !text.empty()); });
}

void UI_RedeemCode_Popup::Leave() {
    CloseRefusingClicks();
}

ENGINE_REGISTER_TYPE(UI_RedeemCode_Popup);

}  // namespace game
