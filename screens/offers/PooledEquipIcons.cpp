/*
 * Wraps each piece of equipment in a view, takes a pooled icon for it, sets it up and records it,
 * until Return hands the recorded icons back.
 */
#include "screens/offers/PooledEquipIcons.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/links/EquipmentView.h"
#include "model/links/OpenWindow.h"
#include "online/BackEnd.h"
#include "platform/engine/Transform.h"
#include "screens/ScreenControls.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

ItemEquip* PooledEquipIcons::Add(const std::shared_ptr<BaseEquipmentData>& piece, engine::Transform* list,
                                 bool withDescription, bool clickable) {
    // A null piece, or a pool that yields no icon, returns null and records nothing, so callers
    // must check the result.
    if (!piece) return nullptr;
    ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(piece));
    if (!icon) return nullptr;
    if (list) icon->transform()->SetParent(list, false);
    icon->SetClickEnable(clickable);
    if (withDescription) icon->SetShowDescribtion();
    icons_.emplace_back(icon);
    return icon;
}

void PooledEquipIcons::Return() {
    // Entries whose reference has become null are skipped. Clearing the list makes a repeated call
    // harmless, such as the destructor's after an explicit Return.
    for (auto& icon : icons_)
        if (icon) icon->PoolStore();
    icons_.clear();
}

}  // namespace game
