/*
 * Fills one ticket pack's row with its price and reward icons and starts the payment when the buy
 * button is tapped. The icons are borrowed from a pool, so icons_ remembers them from InitWithData
 * until OnDestroy hands them back.
 */
#include "screens/chests/LootTicket_ItemSAComponent.h"

#include "controller/GameManager.h"
#include "model/links/BaseItemView.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/OfferPayment.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <utility>

namespace game {

void LootTicket_ItemSAComponent::InitWithData(std::shared_ptr<ChargePointInfo> info) {
    mChargeInfo = std::move(info);
    // A null pack leaves the row without icons and without a buy action.
    if (!mChargeInfo) return;
    WidgetSupport::SetText(Text_Price.get(), mChargeInfo->price_real);
    for (const auto& reward : mChargeInfo->rewards) {
        // Only items and equipment are drawn; other reward kinds get no icon but are still part of
        // the payment, which uses the full rewards list.
        if (!reward ||
            (reward->mBaseItemType_ != BaseItemType::eItem && reward->mBaseItemType_ != BaseItemType::eEquipment))
            continue;
        engine::Component* icon = GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(reward));
        if (!icon) continue;
        if (auto* equip = dynamic_cast<ItemEquip*>(icon)) equip->JustShowEquipment();
        if (auto* normal = dynamic_cast<ItemNormal*>(icon)) normal->SetClickEnable(false);
        if (Obj_Rewards) icon->transform()->SetParent(Obj_Rewards.get(), false);
        icons_.emplace_back(icon->gameObject());
    }
    if (Btn_Buy)
        Btn_Buy->onClick().AddListener([this] {
            if (mChargeInfo && OfferPayment::CanBuy())
                OfferPayment::Pay(mChargeInfo->payID, BackEnd::ConstructNewPaymentItems(mChargeInfo->rewards));
        });
}

void LootTicket_ItemSAComponent::OnDestroy() {
    for (auto& icon : icons_)
        if (icon) WidgetSupport::ReturnToPool(icon.get());
    icons_.clear();
    LootTicket_ItemSAComponent_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(LootTicket_ItemSAComponent);

}  // namespace game
