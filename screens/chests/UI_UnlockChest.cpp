/*
 * Picks which unlock panel to show from the state of the chest in the slot. InitWithData must set
 * the slot before Init, which looks the chest up again there and closes the window if the slot is
 * empty. The panels, the background tap and the refresh event all belong to one window, and Exit
 * lets it close once.
 */
#include "screens/chests/UI_UnlockChest.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Log.h"
#include "screens/chests/ChestSlot.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"

namespace game {

void UI_UnlockChest::InitWithData(const TimeLimitBox& box, int slot) {
    mBoxData = box;
    mPosIndex = slot;
}

void UI_UnlockChest::Init() {
    if (Panel) Panel->onClick().AddListener([this] { Exit(); });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { Exit(); }, RefreshGroups::kUI_UnlockChest_Exit);
    const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
    if (!box) {
        engine::Log::Warningf("UI_UnlockChest: slot {} holds no chest; the chooser closes", mPosIndex);
        Exit();
        return;
    }
    // The lambdas take auto because the panels need not share a type; a panel that is not bound is
    // skipped.
    const auto hide = [](auto& panel) {
        if (panel) UI_WindowBase::SetShown(panel, false);
    };
    const auto give = [this, box](auto& panel) {
        if (panel) panel->SetData(*box, mPosIndex);
    };
    if (box->mState_ == TimeLimitBoxState::eTiming) {
        hide(Chest_Unlock);
        hide(Chest_UnlockToken);
        hide(Chest_Queue);
        give(Chest_UnlockNow);
        return;
    }
    if (box->mState_ != TimeLimitBoxState::eLocked) return;
    hide(Chest_UnlockNow);
    GameRunningData* model = LiveRunningData();
    const auto& slots = model->GetTimeLimitBoxDic();
    const bool anyTiming = std::any_of(slots.begin(), slots.end(),
                                       [](const auto& e) { return e.second.mState_ == TimeLimitBoxState::eTiming; });
    // Tested before the pass, so with another chest already timing even a pass holder gets the
    // queue panel.
    if (anyTiming) {
        hide(Chest_Unlock);
        hide(Chest_UnlockToken);
        give(Chest_Queue);
    } else if (model->mHasPassToken_) {
        hide(Chest_Queue);
        hide(Chest_Unlock);
        give(Chest_UnlockToken);
    } else {
        hide(Chest_Queue);
        hide(Chest_UnlockToken);
        give(Chest_Unlock);
    }
}

void UI_UnlockChest::Exit() {
    if (closed_) return;
    closed_ = true;
    if (Panel) Panel->SetInteractable(false);
    // With a UI_Window on the object its run-out action is used; otherwise the window closes
    // directly.
    if (auto* window = GetComponent<UI_Window>())
        window->RunOutAction();
    else
        Close(true);
}

void UI_UnlockChest::OnDestroy() {
    closed_ = true;
    // The registered handler captures this, so it has to be removed before the window is gone.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_UnlockChest_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_UnlockChest);

}  // namespace game
