/*
 * Shows a chest whose time is running. Draw sets the skin and restarts the countdown, Update feeds
 * it the frame time, and whenever the countdown reports Shown the remaining seconds go to Show,
 * which writes the time and the price.
 */
#include "screens/chests/Btn_Chest_UnlockingSAComponent.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiHolderBinding.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Btn_Chest_UnlockingSAComponent::BindUIComponents() {
    engine::UiHolderBinding bind("Btn_Chest_UnlockingSAComponent", transform());
    bind(SkeloBox, "SkeloBox", "SkeloBox", "SkeletonGraphic");
    bind(Text_CountTime, "Text_CountTime", "Text_CountTime", "Text");
    bind(Text_TMP_GemNum, "Text_TMP_GemNum", "Text_TMP_GemNum", "Text");
}

void Btn_Chest_UnlockingSAComponent::Draw() {
    if (!mBoxData) return;
    ChestSlot::SetSkin(SkeloBox.get(), mBoxData->mIndex_, false);
    countdown.Restart(true);
}

void Btn_Chest_UnlockingSAComponent::Update() {
    // Filled by the countdown and used only when the step is Shown.
    int left = 0;
    if (countdown.Update(mPosIndex, static_cast<float>(engine::Time::deltaTime()), left) ==
        ChestSlot::Countdown::Step::Shown)
        Show(left);
}

// The same step as in Update without the frame time, so a caller need not wait for the interval.
void Btn_Chest_UnlockingSAComponent::Poll() {
    int left = 0;
    if (countdown.Poll(mPosIndex, left) == ChestSlot::Countdown::Step::Shown) Show(left);
}

void Btn_Chest_UnlockingSAComponent::Show(int left) {
    const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
    // The two texts are independent: the time needs the model for its format, the price needs the
    // box for its full diamond cost. The price is worked out anew from the seconds left on each
    // call.
    if (const GameRunningData* model = LiveRunningData())
        WidgetSupport::SetText(Text_CountTime.get(), model->GetTimeStr(left));
    if (box)
        WidgetSupport::SetText(Text_TMP_GemNum.get(),
                               std::to_string(ChestSlot::FinishNowPrice(left, box->mCostDiamond_)));
}

ENGINE_REGISTER_TYPE(Btn_Chest_UnlockingSAComponent);

}  // namespace game
