/*
 * Closes the tip once, whether by its close button, OK or Back, and OK also raises the refresh
 * that leads to battle.
 */
#include "screens/chests/UI_Tips_ChestSlotFilled.h"

#include "model/RefreshEvent.h"
#include "ui/RefreshGroups.h"

namespace game {

void UI_Tips_ChestSlotFilled::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Leave(false); });
    if (Btn_Ok) Btn_Ok->onClick().AddListener([this] { Leave(true); });
    RegisterBackKey([this] { Leave(false); });
}

void UI_Tips_ChestSlotFilled::Leave(bool toBattle) {
    // The buttons and Back share this flag, so the event is not raised twice.
    if (closed_) return;
    closed_ = true;
    if (!toBattle) {
        RefuseClicksUntilDestroyed();
    } else {
        FireRefreshEvent(RefreshGroups::kPage_Play_CheckToBattle);
    }
    Close(true);
}

ENGINE_REGISTER_TYPE(UI_Tips_ChestSlotFilled);

}  // namespace game
