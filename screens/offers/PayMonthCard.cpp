/*
 * Starts a month card purchase by putting its diamonds into a fresh payload and paying under the
 * product's pay id.
 */
#include "screens/offers/PayMonthCard.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/RefreshEvent.h"
#include "model/items/ItemData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "online/VipMails.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

bool PayMonthCard(const std::shared_ptr<ChargePointInfo>& product, int diamonds) {
    // A purchase already in flight counts as a refusal, just like a missing product.
    if (!product || !OfferPayment::CanBuy()) return false;
    PaymentItems payload = BackEnd::NewPaymentItems();
    // diamonds must not be negative, because the cast would turn -1 into 4294967295.
    payload.set_diamond(static_cast<std::uint32_t>(diamonds));
    return OfferPayment::Pay(product->payID, payload);
}

}  // namespace game
