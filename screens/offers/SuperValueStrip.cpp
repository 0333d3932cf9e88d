/*
 * Turns a super-value pack into a reward list, draws that list as a strip and starts the purchase.
 * Rewards feeds Fill, which draws the cells and returns the description for the caller to show.
 * Buy works from the pack itself and needs no earlier call to the other two.
 */
#include "screens/offers/SuperValueStrip.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "persistence/config/GiftPacks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

#include <fmt/format.h>

namespace game {

GiftRewardList SuperValueStrip::Rewards(const KAC& kac) {
    GiftRewardList rewards;
    BackEnd::ConvertFrom(kac.gold(), kac.diamond(), kac.goods(), kac.equipments(), rewards);
    return rewards;
}

// Drawing and description use the same list, so the text matches the cells. The caller has to
// place the returned text; nothing here sets a label.
std::string SuperValueStrip::Fill(engine::GameObject* cellTemplate, engine::GameObject* plusTemplate,
                                  const GiftRewardList& rewards) {
    GiftStrip::FillCopies(cellTemplate, plusTemplate, rewards, GiftItemCell::CountRule::OrdinaryAboveOne, false);
    return GiftStrip::DescribeCounted(rewards, ",");
}

bool SuperValueStrip::Buy(const KAC& kac) {
    // Tested before the product lookup, so a moment when buying is not allowed returns false
    // without logging a warning about the pay id.
    if (!OfferPayment::CanBuy()) return false;
    if (!OfferPayment::ProductOfPayId(static_cast<int>(kac.payid()))) {
        engine::Log::Warningf("SuperValue PayId:{}: no such product; nothing is paid", kac.payid());
        return false;
    }
    return OfferPayment::PayKAC(kac);
}

}  // namespace game
