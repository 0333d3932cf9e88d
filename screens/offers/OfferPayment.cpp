/*
 * Answers product questions from the live running data and passes purchases to the live game
 * manager, keeping no state of its own. Both are fetched anew on each call and either may be
 * absent, which yields no product or a refused payment. A result event runs the other way, from
 * its text to a pay id and then to a product kind.
 */
#include "screens/offers/OfferPayment.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "ui/UI_WindowBase.h"

#include <exception>

namespace game {

std::shared_ptr<ChargePointInfo> OfferPayment::ProductOfType(int chargeType) {
    const GameRunningData* model = LiveRunningData();
    return model ? model->GetChargeInfoByType(chargeType) : nullptr;
}

std::shared_ptr<ChargePointInfo> OfferPayment::ProductOfPayId(int payId) {
    const GameRunningData* model = LiveRunningData();
    if (!model) return nullptr;
    const auto it = model->mChargePointInfos_.find(payId);
    return it == model->mChargePointInfos_.end() ? nullptr : it->second;
}

// The texts are set before the group is laid out, because the layout is measured from them; a null
// product leaves all three as they were.
void OfferPayment::ShowPrices(const ChargePointInfo* product, engine::Text* price, engine::Text* origin,
                              engine::RectTransform* group) {
    if (!product) return;
    if (price) price->SetText(product->price_real);
    if (origin) {
        origin->SetText(product->price_origin);
        UI_WindowBase::SetShown(origin, !product->price_origin.empty());
    }
    if (group) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
}

bool OfferPayment::Pay(int payId, const PaymentItems& payload) {
    GameManager* gm = LiveGameManager();
    return gm && gm->PayWithUnEncryptPayload(payId, payload);
}

bool OfferPayment::PayKAC(const KAC& kac) {
    return Pay(static_cast<int>(kac.payid()), BackEnd::ConvertFromKAC(kac));
}

int OfferPayment::PayIdOf(const std::string& argument) {
    int payId = 0;
    return engine::StringFormat::TryParseInt(argument, payId) ? payId : 0;
}

// Text that is no number is looked up as pay id 0; the -1 written here covers missing running
// data.
int OfferPayment::ChargeTypeOf(const std::string& argument) {
    const GameRunningData* model = LiveRunningData();
    return model ? model->GetChargeInfoTypeFromPayId(PayIdOf(argument)) : -1;
}

// Without a game manager this answers true, and the payment itself is then refused in Pay.
bool OfferPayment::CanBuy() {
    const GameManager* gm = LiveGameManager();
    return !gm || !gm->IsPurchaseInFlight();
}

}  // namespace game
