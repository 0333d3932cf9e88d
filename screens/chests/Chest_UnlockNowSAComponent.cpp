/*
 * Counts an unlocking chest down and sells its immediate finish. Draw restarts the countdown;
 * Update advances it by frame time, while Poll asks for a step at once. Both pass a changed time
 * to Show and close the panel when the timer ends. The displayed price follows the last poll, but
 * UnlockNow works it out afresh before spending.
 */
#include "screens/chests/Chest_UnlockNowSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiHolderBinding.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Chest_UnlockNowSAComponent::Bind(const char* holder) {
    ChestPanel::Bind(holder);
    engine::UiHolderBinding bind(holder, transform());
    bind(Btn_UnlockNow, "Btn_UnlockNow", "Btn_UnlockNow", "Button");
    bind(Text_CountTime, "Text_CountTime", "Text_CountTime", "Text");
    bind(Text_TMP_GemNum, "Text_TMP_GemNum", "Btn_UnlockNow/Text_TMP_GemNum", "Text");
    if (Btn_UnlockNow) Btn_UnlockNow->onClick().AddListener([this] { UnlockNow(); });
}

void Chest_UnlockNowSAComponent::Draw() {
    countdown.Restart(mBoxData.has_value());
}

void Chest_UnlockNowSAComponent::Update() {
    int left = 0;
    const auto step = countdown.Update(mPosIndex, static_cast<float>(engine::Time::deltaTime()), left);
    if (step == ChestSlot::Countdown::Step::Shown) Show(left);
    if (step == ChestSlot::Countdown::Step::Ended) Exit();
}

void Chest_UnlockNowSAComponent::Poll() {
    int left = 0;
    const auto step = countdown.Poll(mPosIndex, left);
    if (step == ChestSlot::Countdown::Step::Shown) Show(left);
    if (step == ChestSlot::Countdown::Step::Ended) Exit();
}

void Chest_UnlockNowSAComponent::Show(int left) {
    const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
    if (!box) return;
    // The price drops as ten-minute blocks run out: 601 seconds still count as two blocks, 600 as
    // one.
    mOpenCost = ChestSlot::FinishNowPrice(left, box->mCostDiamond_);
    if (const GameRunningData* model = LiveRunningData())
        WidgetSupport::SetText(Text_CountTime.get(), model->GetTimeStr(left));
    WidgetSupport::SetText(Text_TMP_GemNum.get(), std::to_string(mOpenCost));
}

void Chest_UnlockNowSAComponent::UnlockNow() {
    GameManager* gm = LiveGameManager();
    if (!gm || !ChestSlot::BoxAt(mPosIndex)) return;
    const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
    // The chest may have become ready since the last poll, and only a running timer can be bought
    // off.
    if (!box || box->mState_ != TimeLimitBoxState::eTiming) return;
    // The price of the time left now.
    mOpenCost = ChestSlot::FinishNowPrice(ChestSlot::TimeLeft(*box), box->mCostDiamond_);
    if (!SpendDiamonds(mOpenCost)) return;
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "endless_openChest", -mOpenCost, true);
    // Stopped before the chest is made ready, so this panel does not go on counting a finished
    // timer.
    countdown.Restart(false);
    if (GameRunningData* model = LiveRunningData()) model->TimeLimitBoxTimingOver(mPosIndex);
    Exit();
}

ENGINE_REGISTER_TYPE(Chest_UnlockNowSAComponent);

}  // namespace game
