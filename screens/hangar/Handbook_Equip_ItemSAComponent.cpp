/*
 * Fills one equipment cell and remembers what its tap needs; with null data the cell is neither
 * painted nor wired.
 */
#include "screens/hangar/Handbook_Equip_ItemSAComponent.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "screens/hangar/HandbookCells.h"
#include "screens/hangar/UI_Handbook.h"

namespace game {

void Handbook_Equip_ItemSAComponent::Init(std::shared_ptr<BaseEquipmentData> data, bool isOwned, UI_Handbook* parent) {
    mData = std::move(data);
    mIsOwned = isOwned;
    mParent = parent;
    if (!mData) return;
    HandbookCells::PaintEquip(*this, *mData, !isOwned);
    if (auto* button = GetComponent<engine::Button>()) {
        // Listeners are cleared first so that a cell initialised again opens one description per
        // tap, not one for each earlier Init.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] {
            if (mParent) mParent->ShowItemDesc(mData, mIsOwned, dynamic_cast<engine::RectTransform*>(transform()));
        });
    }
}

ENGINE_REGISTER_TYPE(Handbook_Equip_ItemSAComponent);

}  // namespace game
