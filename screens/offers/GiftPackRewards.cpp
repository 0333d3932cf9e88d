/*
 * Turns a gift pack message into the reward list to show and the payload its purchase sends. Of
 * finds the product by the pack's pay id and takes its rewards, or builds items from the pack's
 * own fields when the product lists none. Buy then takes the product and that list, packs the list
 * by parts and starts the payment.
 */
#include "screens/offers/GiftPackRewards.h"

#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/PlaneItemData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/UiHolderBinding.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftRewardList.h"
#include "screens/offers/OfferPayment.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <cstdint>

namespace game {

namespace {

constexpr int kPlaneTable = 1;

}  // namespace

GiftPackRewards GiftPackRewards::Of(const KAC& kac, bool withPlane) {
    GiftPackRewards made;
    made.product = OfferPayment::ProductOfPayId(static_cast<int>(kac.payid()));
    // Without a product there is nothing to sell, so the list stays empty even if the pack itself
    // names goods.
    if (!made.product) return made;
    if (!made.product->rewards.empty()) {
        made.rewards = made.product->rewards;
        return made;
    }
    // The pack counts planes from 1 and uses 0 for none, while table rows count from 0:
    // planeindexes 3 makes row 2.
    if (withPlane && kac.planeindexes() != 0)
        if (auto plane =
                BaseItemData::CreateBaseItem<BaseItemData>(kPlaneTable, static_cast<int>(kac.planeindexes()) - 1))
            made.rewards.push_back(std::move(plane));
    if (kac.gold() != 0) made.rewards.push_back(ItemData::CreateGoldItem(static_cast<int>(kac.gold())));
    if (kac.diamond() != 0) made.rewards.push_back(ItemData::CreateDiamondItem(static_cast<int>(kac.diamond())));
    // An item id holds the table above its last four digits and the row in them: 40012 gives table
    // 4, row 12. An id that makes no item is logged and skipped, so the rest still show.
    for (const GoodsItem& goods : kac.goods()) {
        auto item = BaseItemData::CreateBaseItem<BaseItemData>(static_cast<int>(goods.itemid() / 10000),
                                                               static_cast<int>(goods.itemid() % 10000));
        if (!item) {
            engine::Log::Warningf("GiftPack PayId:{}: goods {} make no item", kac.payid(), goods.itemid());
            continue;
        }
        item->SetmCount_(static_cast<int>(goods.count()));
        made.rewards.push_back(std::move(item));
    }
    return made;
}

PaymentItems GiftPackRewards::PayloadByParts(const GiftRewardList& rewards) {
    PaymentItems payload = BackEnd::NewPaymentItems();
    std::uint32_t gold = 0;
    std::uint32_t diamond = 0;
    BackEnd::Goods goods;
    BackEnd::Equipments equipments;
    // Stays -1 unless ConvertFrom sets a plane row, and is sent as text either way.
    int plane = -1;
    BackEnd::ConvertFrom(rewards, gold, diamond, goods, equipments, plane);
    payload.set_gold(gold);
    payload.set_diamond(diamond);
    *payload.mutable_goods() = std::move(goods);
    *payload.mutable_equipments() = std::move(equipments);
    payload.set_getplaneindex(std::to_string(plane));
    return payload;
}

bool GiftPackRewards::Buy(const ChargePointInfo* product, const GiftRewardList& rewards) {
    if (!product || !OfferPayment::CanBuy()) return false;
    return OfferPayment::Pay(product->payID, PayloadByParts(rewards));
}

}  // namespace game
