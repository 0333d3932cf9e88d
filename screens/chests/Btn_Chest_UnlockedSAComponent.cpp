/*
 * Shows a ready chest in its skin and passes a tap on to the model, which opens the box by slot
 * index.
 */
#include "screens/chests/Btn_Chest_UnlockedSAComponent.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/ui/UiHolderBinding.h"
#include "screens/chests/ChestSlot.h"

namespace game {

void Btn_Chest_UnlockedSAComponent::BindUIComponents() {
    engine::UiHolderBinding bind("Btn_Chest_UnlockedSAComponent", transform());
    bind(SkeloBox, "SkeloBox", "SkeloBox", "SkeletonGraphic");
}

void Btn_Chest_UnlockedSAComponent::Draw() {
    if (mBoxData) ChestSlot::SetSkin(SkeloBox.get(), mBoxData->mIndex_, false);
}

void Btn_Chest_UnlockedSAComponent::OnTap() {
    GameRunningData* model = LiveRunningData();
    // The slot is looked up again at the tap, so a tap on a slot that has become empty does
    // nothing.
    if (model && ChestSlot::BoxAt(mPosIndex)) model->OpenTimeLimitBox(mPosIndex);
}

ENGINE_REGISTER_TYPE(Btn_Chest_UnlockedSAComponent);

}  // namespace game
