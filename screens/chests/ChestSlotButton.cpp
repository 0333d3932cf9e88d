/*
 * Keeps a slot button's chest and slot, and opens the chooser on a tap. Data may arrive before
 * Start; it is then only stored, and Start draws it once the controls are bound.
 */
#include "screens/chests/ChestSlotButton.h"

#include "model/links/OpenWindow.h"
#include "platform/ui/Button.h"
#include "screens/chests/ChestSlot.h"
#include "screens/chests/UI_UnlockChest.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void ChestSlotButton::InitWithData(const TimeLimitBox& box, int slot) {
    mBoxData = box;
    mPosIndex = slot;
    if (started_) Draw();
}

void ChestSlotButton::Start() {
    started_ = true;
    BindUIComponents();
    if (auto* button = GetComponent<engine::Button>()) button->onClick().AddListener([this] { OnTap(); });
    Draw();
}

void ChestSlotButton::OnTap() {
    const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
    if (!box) return;
    // BoxAt points into the model's map, so the window gets a copy that doesn't depend on that
    // entry.
    const TimeLimitBox copy = *box;
    const int slot = mPosIndex;
    OpenWindow<UI_UnlockChest>(UI_UnlockChest::kName, WidgetSupport::kPopUp,
                               [&copy, slot](UI_UnlockChest& w) { w.InitWithData(copy, slot); });
}

ENGINE_REGISTER_TYPE(ChestSlotButton);

}  // namespace game
