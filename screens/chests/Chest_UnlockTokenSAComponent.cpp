/*
 * Starts a chest's timer from a panel with a single button. Bind connects that button to the
 * model's unlock for this slot, and Draw writes the duration into the label's own format.
 */
#include "screens/chests/Chest_UnlockTokenSAComponent.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/StringFormat.h"
#include "platform/ui/UiHolderBinding.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Chest_UnlockTokenSAComponent::Bind(const char* holder) {
    ChestPanel::Bind(holder);
    engine::UiHolderBinding bind(holder, transform());
    bind(Btn_Unlock, "Btn_Unlock", "Btn_Unlock", "Button");
    bind(Text_TMP_UnlcokTime, "Text_TMP_UnlcokTime", "Text_TMP_UnlcokTime", "Text");
    if (Btn_Unlock)
        Btn_Unlock->onClick().AddListener([this] {
            if (GameRunningData* model = LiveRunningData()) model->UnlockTimeLimitBox(mPosIndex);
            Exit();
        });
}

void Chest_UnlockTokenSAComponent::Draw() {
    // Whole-number division drops any part of an hour: 10800 seconds show as 3, 5400 as 1 and
    // anything under 3600 as 0.
    if (mBoxData && Text_TMP_UnlcokTime)
        Text_TMP_UnlcokTime->SetText(engine::StringFormat::Format(WidgetSupport::LabelFormat(Text_TMP_UnlcokTime.get()),
                                                                  mBoxData->mCostTime_ / 3600));
}

ENGINE_REGISTER_TYPE(Chest_UnlockTokenSAComponent);

}  // namespace game
