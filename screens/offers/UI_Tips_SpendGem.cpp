/*
 * Asks for confirmation of a diamond cost, which is inserted into the format found in the
 * description label. InitWithData and the callback must be set beforehand: the amount is read
 * once, in Init, and the callback when confirm is tapped.
 */
#include "screens/offers/UI_Tips_SpendGem.h"

#include "screens/ScreenControls.h"
#include "ui/widgets/WidgetSupport.h"

#include <utility>

namespace game {

void UI_Tips_SpendGem::ClearUIComponents() {
    UI_Tips_SpendGem_Generated::ClearUIComponents();
}

void UI_Tips_SpendGem::Init() {
    WidgetSupport::SetText(Text_Desc.get(),
                           ScreenControls::FormatOne(WidgetSupport::LabelFormat(Text_Desc.get()), mSpendGem_));
    if (Btn_Confirm)
        Btn_Confirm->onClick().AddListener([this] {
            // The action may open another window; this one is gone first.
            std::function<void()> confirm = std::move(mConfirmCallBack_);
            // The callback was moved into a local because closing may destroy the window along
            // with its members; nothing after this line may use them.
            Close(true);
            if (confirm) confirm();
        });
    if (Btn_Cancel) Btn_Cancel->onClick().AddListener([this] { Close(true); });
}

ENGINE_REGISTER_TYPE(UI_Tips_SpendGem);

}  // namespace game
