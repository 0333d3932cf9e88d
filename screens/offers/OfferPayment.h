#pragma once

#include <memory>
#include <string>

class KAC;
class PaymentItems;

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ChargePointInfo;

// The offer side of a real-money purchase, the same for every offer: the product by its kind or pay id, its two
// price labels, the payment through the controller (one purchase in flight) and the result mapped back to a kind.
class OfferPayment {
public:
    // The first product of the kind, or none.
    static std::shared_ptr<ChargePointInfo> ProductOfType(int chargeType);
    static std::shared_ptr<ChargePointInfo> ProductOfPayId(int payId);
    // `price_real` into `price`, `price_origin` into `origin` (hidden while it is empty, that is outside a
    // discount of 1 to 99), then the group that holds both laid out again so the strike line fits.
    static void ShowPrices(const ChargePointInfo* product, engine::Text* price, engine::Text* origin,
                           engine::RectTransform* group);
    // Enciphers the payload and pays `payId`; false, with a line, when nothing went to the SDK (no product,
    // another purchase in flight, no cipher).
    static bool Pay(int payId, const PaymentItems& payload);
    // A gift pack's purchase: its payload built by the pack converter.
    static bool PayKAC(const KAC& kac);
    // The pay id a result event carries (0 when the text is no number) and its product kind (-1: no product).
    static int PayIdOf(const std::string& argument);
    static int ChargeTypeOf(const std::string& argument);
    // Buy buttons take clicks only while no purchase is in flight.
    static bool CanBuy();
};

}  // namespace game
