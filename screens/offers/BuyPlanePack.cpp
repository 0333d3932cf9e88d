/*
 * Turns a plane pack's product record into a payment: the rewards become the payment items, and
 * the pay id names what is bought.
 */
#include "screens/offers/BuyPlanePack.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "model/GameRunningData.h"
#include "model/items/PlaneType.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/ui/LayoutRebuilder.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/ScrollRectScaleCenter.h"

#include <algorithm>

namespace game {

bool BuyPlanePack(const ChargePointInfo* product) {
    // A null product or a refusal by CanBuy gives false before any payment items are built;
    // otherwise the caller gets Pay's own result.
    if (!product || !OfferPayment::CanBuy()) return false;
    return OfferPayment::Pay(product->payID, BackEnd::ConstructNewPaymentItems(product->rewards));
}

}  // namespace game
