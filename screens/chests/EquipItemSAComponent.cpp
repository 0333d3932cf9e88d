/*
 * Draws a candidate's icon, adds a quality background when the item is equipment, and turns a tap
 * into a refresh event that carries the item's index as text.
 */
#include "screens/chests/EquipItemSAComponent.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "platform/ui/Button.h"
#include "screens/equipment/EquipmentSprites.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <utility>

namespace game {

namespace {

using equipmentsprites::Into;

void Fire(const std::string& event, int value) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(std::to_string(value), event);
}

}  // namespace

void EquipItemSAComponent::Awake() {
    EquipItemSAComponent_Generated::Awake();
    // The listener reads mIndex at the moment of the tap, so a later InitWithData call changes the
    // index that is sent without registering again.
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] { Fire(RefreshGroups::kLuckyChest_SelectEquip, mIndex); });
}

void EquipItemSAComponent::InitWithData(std::shared_ptr<BaseItemData> data, int index) {
    mData = std::move(data);
    mIndex = index;
    // With null data the new index is kept, but the sprites stay as they were.
    if (!mData) return;
    mData->GetIcon(Into(Img_Icon.get(), false));
    if (GameRunningData* model = LiveRunningData())
        if (const auto* equip = dynamic_cast<const BaseEquipmentData*>(mData.get()))
            model->GetBackIconByType(equip->mQualityType_, Into(Img_Quality.get(), false));
}

ENGINE_REGISTER_TYPE(EquipItemSAComponent);

}  // namespace game
