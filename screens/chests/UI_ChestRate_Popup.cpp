/*
 * Shows one of the two rate panels by the caller's number, and lets the back key, the backdrop and
 * either panel's close button dismiss the popup.
 */
#include "screens/chests/UI_ChestRate_Popup.h"

#include "platform/ui/Button.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void UI_ChestRate_Popup::Init(int op) {
    // A negative op turns into a huge unsigned value and lands on the golden side, so exactly one
    // panel shows: 1 gives obsidian, 2 and -1 give golden.
    const auto unsignedOp = static_cast<unsigned>(op);
    UI_WindowBase::SetShown(GoldenChestRate, unsignedOp > 1);
    UI_WindowBase::SetShown(ObsidianChestRate, unsignedOp < 2);
    RegisterBackKey([this] { Leave(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { Leave(); };
    const auto closeByName = [this] {
        RefuseClicksUntilDestroyed();
        if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
    };
    for (engine::Image* panel : {GoldenChestRate.get(), ObsidianChestRate.get()})
        if (auto* close = ScreenControls::Find<engine::Button>(panel ? panel->transform() : nullptr, "Btn_Close"))
            close->onClick().AddListener(closeByName);
}

void UI_ChestRate_Popup::Leave() {
    CloseRefusingClicks();
}

ENGINE_REGISTER_TYPE(UI_ChestRate_Popup);

}  // namespace game
