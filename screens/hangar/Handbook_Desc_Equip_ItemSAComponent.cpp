/*
 * Keeps the equipment record and paints it with the shared handbook painter, the lock hidden
 * whatever isOwned says.
 */
#include "screens/hangar/Handbook_Desc_Equip_ItemSAComponent.h"

#include "screens/hangar/HandbookCells.h"

namespace game {

void Handbook_Desc_Equip_ItemSAComponent::Init(std::shared_ptr<BaseEquipmentData> data, bool isOwned) {
    mData = std::move(data);
    mIsOwned = isOwned;
    if (mData) HandbookCells::PaintEquip(*this, *mData, false);
}

ENGINE_REGISTER_TYPE(Handbook_Desc_Equip_ItemSAComponent);

}  // namespace game
