/*
 * Fills the slot button of a chest that is still locked. Binding stores the label formats and
 * subscribes to the queue check event; Draw then writes the name, one duration label and the skin,
 * and ends in RefreshQueue, which the event also calls on its own. Name and duration come from the
 * box data the button holds, while the queue marks are read from the live box in the slot.
 */
#include "screens/chests/Btn_Chest_UnlockSAComponent.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/StringFormat.h"
#include "platform/ui/UiHolderBinding.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestSlot.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Btn_Chest_UnlockSAComponent::BindUIComponents() {
    engine::UiHolderBinding bind("Btn_Chest_UnlockSAComponent", transform());
    bind(SkeloBox, "SkeloBox", "SkeloBox", "SkeletonGraphic");
    bind(Text_TMP_Type, "Text_TMP_Type", "Text_TMP_Type", "Text");
    bind(Text_TMP_Time_H, "Text_TMP_Time_H", "Text_TMP_Time_H", "Text");
    bind(Text_TMP_Time_M, "Text_TMP_Time_M", "Text_TMP_Time_M", "Text");
    bind(Text_TMP_Time_S, "Text_TMP_Time_S", "Text_TMP_Time_S", "Text");
    bind(Text_TMP_lock, "Text_TMP_lock", "Text_TMP_lock", "GameObject");
    bind(Bg_Queued, "Bg_Queued", "Bg_Queued", "GameObject");
    bind(Text_TMP_CanQueue, "Text_TMP_CanQueue", "Text_TMP_CanQueue", "GameObject");
    // Taken at binding, before Draw writes into these labels. The order hours, minutes, seconds
    // must match the label array in Draw.
    formats_ = {WidgetSupport::LabelFormat(Text_TMP_Time_H.get()), WidgetSupport::LabelFormat(Text_TMP_Time_M.get()),
                WidgetSupport::LabelFormat(Text_TMP_Time_S.get())};
    // Keeps a repeated bind from registering a second callback; without a manager the flag stays
    // false, so a later bind can still register.
    if (!listening_)
        if (UI_Manager* ui = UI_Manager::GetInstance()) {
            listening_ = true;
            ui->RegisterRefreshEvent(
                gameObject(), [this](const std::string&) { RefreshQueue(); }, RefreshGroups::kChestBox_CheckOnQueue);
        }
}

void Btn_Chest_UnlockSAComponent::Draw() {
    if (!mBoxData) return;
    WidgetSupport::SetText(Text_TMP_Type.get(), mBoxData->mName_());
    // The unit doubles as an index into labels and formats_: unit 1 shows only the minutes label,
    // filled through formats_[1], and hides the other two.
    const ChestSlot::Duration d = ChestSlot::DurationOf(mBoxData->mCostTime_);
    const std::array<engine::Text*, 3> labels = {Text_TMP_Time_H.get(), Text_TMP_Time_M.get(), Text_TMP_Time_S.get()};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const bool chosen = static_cast<std::size_t>(d.unit) == i;
        if (!labels[i]) continue;
        UI_WindowBase::SetShown(labels[i], chosen);
        if (chosen) labels[i]->SetText(engine::StringFormat::Format(formats_[i], d.value));
    }
    ChestSlot::SetSkin(SkeloBox.get(), mBoxData->mIndex_, false);
    RefreshQueue();
}

void Btn_Chest_UnlockSAComponent::RefreshQueue() {
    const GameRunningData* model = LiveRunningData();
    const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
    // With no live model or an empty slot the marks stay as they were.
    if (!model || !box) return;
    const bool pass = model->mHasPassToken_;
    // Without the pass only the lock shows; with it, exactly one of the queued and can-queue marks
    // does.
    UI_WindowBase::SetShown(Text_TMP_lock, !pass);
    UI_WindowBase::SetShown(Bg_Queued, pass && box->mQueueTag_);
    UI_WindowBase::SetShown(Text_TMP_CanQueue, pass && !box->mQueueTag_);
}

void Btn_Chest_UnlockSAComponent::OnDestroy() {
    // The callback captures this, so it must go with the object. The manager may be gone first at
    // shutdown, hence the check before GetInstance.
    if (listening_ && UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(Btn_Chest_UnlockSAComponent);

}  // namespace game
