/*
 * Fills one reward cell from an item: icon, count and, for equipment, a quality background.
 */
#include "screens/chests/RewardItemSAComponent.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "screens/ScreenControls.h"
#include "screens/equipment/EquipmentSprites.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <utility>

namespace game {

namespace {

using equipmentsprites::Into;

}  // namespace

void RewardItemSAComponent::InitWithData(std::shared_ptr<BaseItemData> data, bool epic) {
    mData = std::move(data);
    // Done before the null check: without data only the epic effect changes and the other parts
    // keep their last state.
    UI_WindowBase::SetShown(Fx_Epic, epic);
    if (!mData) return;
    mData->GetIcon(Into(Img_Icon.get(), false));
    const int count = mData->mCount_();
    UI_WindowBase::SetShown(Text_Count, count > 1);
    WidgetSupport::SetText(Text_Count.get(), std::to_string(count));
    const auto* equip = dynamic_cast<const BaseEquipmentData*>(mData.get());
    // The cast gives null for anything but equipment, which hides a background left over from an
    // earlier reward.
    UI_WindowBase::SetShown(Img_Bg, equip != nullptr);
    if (GameRunningData* model = LiveRunningData(); equip && model)
        model->GetBackIconByType(equip->mQualityType_, Into(Img_Bg.get(), false));
}

ENGINE_REGISTER_TYPE(RewardItemSAComponent);

}  // namespace game
