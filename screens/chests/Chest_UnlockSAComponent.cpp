/*
 * Starts the timer of a locked chest, or leads to the pass instead. Bind connects the two buttons,
 * Draw shows the chest's duration in a single unit, and Unlock starts the chest through the model
 * by its slot index and closes the panel. The first unlock also retires the click hint on the
 * slots page.
 */
#include "screens/chests/Chest_UnlockSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "platform/engine/StringFormat.h"
#include "platform/ui/UiHolderBinding.h"
#include "screens/chests/ChestSlot.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <array>

namespace game {

void Chest_UnlockSAComponent::Bind(const char* holder) {
    ChestPanel::Bind(holder);
    engine::UiHolderBinding bind(holder, transform());
    bind(Btn_Unlock, "Btn_Unlock", "Btn_Unlock", "Button");
    bind(Btn_BuyToken, "Btn_BuyToken", "Btn_BuyToken", "Button");
    bind(Text_TMP_UnlcokTime_H, "Text_TMP_UnlcokTime_H", "Text_TMP_UnlcokTime_H", "Text");
    bind(Text_TMP_UnlcokTime_M, "Text_TMP_UnlcokTime_M", "Text_TMP_UnlcokTime_M", "Text");
    bind(Text_TMP_UnlcokTime_S, "Text_TMP_UnlcokTime_S", "Text_TMP_UnlcokTime_S", "Text");
    if (Btn_Unlock) Btn_Unlock->onClick().AddListener([this] { Unlock(); });
    if (Btn_BuyToken)
        Btn_BuyToken->onClick().AddListener([this] {
            OpenPass();
            Exit();
        });
}

void Chest_UnlockSAComponent::Draw() {
    if (!mBoxData) return;
    const ChestSlot::Duration d = ChestSlot::DurationOf(mBoxData->mCostTime_);
    const std::array<engine::Text*, 3> labels = {Text_TMP_UnlcokTime_H.get(), Text_TMP_UnlcokTime_M.get(),
                                                 Text_TMP_UnlcokTime_S.get()};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!labels[i]) continue;
        // The unit's enum value doubles as the index into `labels`, so both must keep the order
        // hours, minutes, seconds. A duration in minutes has value 1: the second label gets the
        // number and the other two are hidden.
        const bool chosen = static_cast<std::size_t>(d.unit) == i;
        if (chosen) labels[i]->SetText(engine::StringFormat::Format(WidgetSupport::LabelFormat(labels[i]), d.value));
        UI_WindowBase::SetShown(labels[i], chosen);
    }
}

void Chest_UnlockSAComponent::Unlock() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // Done once only: the flag is set and synced, then the event hides the hint on a page that is
    // already open. Later unlocks find the flag set and skip all of this.
    if (!gm->mTimeLimitBoxTipsTag_) {
        gm->mTimeLimitBoxTipsTag_ = true;
        gm->Sync();
        FireRefreshEvent(RefreshGroups::kChestBox_RemoveClickTips);
    }
    model->UnlockTimeLimitBox(mPosIndex);
    Exit();
}

ENGINE_REGISTER_TYPE(Chest_UnlockSAComponent);

}  // namespace game
