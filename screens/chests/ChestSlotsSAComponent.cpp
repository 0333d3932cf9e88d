/*
 * Keeps the four chest slots of the page in step with the live model. Start subscribes to three
 * refresh events, two of which lead to Redraw, and then draws once by itself. Redraw hands each
 * slot's chest to the button child that fits its state and hides the others. No chest is stored
 * here, so a redraw can run at any time and repeat without harm.
 */
#include "screens/chests/ChestSlotsSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Transform.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestSlot.h"
#include "screens/chests/ChestSlotButton.h"
#include "screens/chests/UI_Tips_ChestSlotFilled.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void ChestSlotsSAComponent::Start() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { Redraw(); }, RefreshGroups::kChestBox_RefreshBoxState);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RemoveClickTips(); }, RefreshGroups::kChestBox_RemoveClickTips);
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                Redraw();
                // One notice, however many slot views hear the chest go.
                UI_Manager* manager = UI_Manager::GetInstance();
                if (manager && !manager->IsWindowExist(UI_Tips_ChestSlotFilled::kName))
                    OpenWindow(UI_Tips_ChestSlotFilled::kName, WidgetSupport::kPopUp);
            },
            RefreshGroups::kChestBox_BoxFlyToEmail);
    }
    const GameManager* gm = LiveGameManager();
    // Once the first unlock has set this flag, the event that hides the click hint is not fired
    // again from there, so the hint has to be hidden at start as well.
    if (gm && gm->mTimeLimitBoxTipsTag_) RemoveClickTips();
    Redraw();
}

void ChestSlotsSAComponent::Redraw() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    // Runs before any slot is read, so the loop draws the states this check leaves behind.
    model->CheckTimeLimitBoxData();
    for (int slot = 0; slot < ChestSlot::kSlots; ++slot) {
        engine::Transform* holder = transform()->Find("Slot" + std::to_string(slot));
        if (!holder) continue;
        const TimeLimitBox* box = ChestSlot::BoxAt(slot);
        // For an empty slot the locked state is only a filler: `shown` also needs a chest, so no
        // button appears and only the "Empty" mark does.
        const auto state = box ? box->mState_ : TimeLimitBoxState::eLocked;
        UI_WindowBase::SetShown(holder, "Empty", !box);
        const std::array<std::pair<const char*, TimeLimitBoxState>, 3> kinds = {
            {{"Btn_Chest_Unlock", TimeLimitBoxState::eLocked},
             {"Btn_Chest_Unlocking", TimeLimitBoxState::eTiming},
             {"Btn_Chest_Unlocked", TimeLimitBoxState::eReadyOpen}}};
        for (const auto& [name, kind] : kinds) {
            engine::Transform* t = holder->Find(name);
            if (!t) continue;
            // At most one kind matches. A timing chest in slot 2 activates
            // Slot2/Btn_Chest_Unlocking and hides the other two buttons.
            const bool shown = box && state == kind;
            // Handed its chest before it first becomes active.
            if (shown)
                if (auto* button = t->gameObject()->GetComponent<ChestSlotButton>()) button->InitWithData(*box, slot);
            UI_WindowBase::SetShown(t, shown);
        }
    }
}

void ChestSlotsSAComponent::RemoveClickTips() {
    UI_WindowBase::SetShown(transform(), "Img_ClickTips", false);
}

void ChestSlotsSAComponent::OnDestroy() {
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(ChestSlotsSAComponent);

}  // namespace game
