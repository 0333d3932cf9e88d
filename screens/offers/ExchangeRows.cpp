/*
 * Gives exchange rows their common steps: counting an owned item, sending and hearing refresh
 * events through UI_Manager, filling a two-number text, drawing a reward icon and switching the
 * three redeem buttons. The functions keep no state of their own; the icon reference belongs to
 * the caller and is changed in place. Without a UI_Manager, firing and listening do nothing.
 */
#include "screens/offers/ExchangeRows.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace ExchangeRows {

// Missing running data and an item absent from storage both count as 0, so callers can compare the
// result with a price directly.
int Owned(ItemType type) {
    GameRunningData* model = LiveRunningData();
    const auto item = model ? model->GetStorageItemByType(type) : nullptr;
    return item ? item->mCount_() : 0;
}

void Fire(const std::string& group, const std::string& argument) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(argument, group);
}

void Listen(engine::GameObject* owner, const std::string& group, std::function<void(const std::string&)> handler) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RegisterRefreshEvent(owner, std::move(handler), group);
}

// Two numbers into a template of "{0}" and "{1}".
std::string Format2(const std::string& pattern, int first, int second) {
    // FormatOne puts in the first number, then the first "{1}" is replaced here. A template
    // without "{1}" comes back with the second number left out.
    std::string s = ScreenControls::FormatOne(pattern, first);
    if (const auto at = s.find("{1}"); at != std::string::npos) s.replace(at, 3, std::to_string(second));
    return s;
}

// A pooled icon of the item under `anchor`, or the earlier one drawn again.
engine::GameObject* IconUnder(engine::Ref<engine::GameObject>& icon, const std::shared_ptr<BaseItemData>& item,
                              engine::Transform* anchor, bool clickable) {
    // The earlier icon goes back to the pool before another is made, and the reference is cleared
    // at once. If no new icon can be made, the caller is then left with null and not with an
    // object the pool already holds.
    if (icon) WidgetSupport::ReturnToPool(icon.get());
    icon = nullptr;
    engine::Component* made = item ? GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(item)) : nullptr;
    if (!made) return nullptr;
    made->transform()->SetParent(anchor, false);
    made->transform()->SetLocalPosition({0, 0, 0});
    // The search takes in inactive children too, so a selectable that is shown later stays off as
    // well.
    if (!clickable)
        for (auto* s : made->gameObject()->GetComponentsInChildren<engine::Selectable>(true)) s->SetInteractable(false);
    icon = made->gameObject();
    return icon.get();
}

void ShowButtons(engine::Transform* root, bool redeem, bool redeemNot, bool redeemed) {
    UI_WindowBase::SetShown(root, "Btn_Redeem", redeem);
    UI_WindowBase::SetShown(root, "Btn_RedeemNot", redeemNot);
    UI_WindowBase::SetShown(root, "Btn_Redeemed", redeemed);
}

}  // namespace ExchangeRows

}  // namespace game
