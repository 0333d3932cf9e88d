#include "screens/offers/TotalPaySupply.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "screens/offers/OfferPayment.h"

namespace game {

namespace {

constexpr int kSupplyGold = 1;

}  // namespace

namespace TotalPaySupply {

std::shared_ptr<ChargePointInfo> SupplyGold() {
    return OfferPayment::ProductOfType(kSupplyGold);
}

// The supply's price text with `amount` in place of its number.
std::string PriceWith(const std::string& amount) {
    const auto product = SupplyGold();
    return product ? GameRunningData::ReplacePrice2(product->price_real, amount) : amount;
}

}  // namespace TotalPaySupply

}  // namespace game
