#pragma once

#include "screens/offers/GiftRewardList.h"

#include <memory>

class KAC;
class PaymentItems;

namespace game {

class ChargePointInfo;

// What a gift pack shows and sells: its product (the one of the pack's pay id, or none) and the product's reward
// list, or, when that is empty, the pack's plane, gold, diamonds and goods in that order. The pack's equipment is
// never shown.
struct GiftPackRewards {
    std::shared_ptr<ChargePointInfo> product;
    GiftRewardList rewards;

    static GiftPackRewards Of(const KAC& kac, bool withPlane);
    // The purchase of a shown list: gold and diamonds summed, goods and equipment, the plane row or "-1".
    static PaymentItems PayloadByParts(const GiftRewardList& rewards);
    static bool Buy(const ChargePointInfo* product, const GiftRewardList& rewards);
};

}  // namespace game
