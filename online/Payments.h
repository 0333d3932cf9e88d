#pragma once

#include <cstdint>
#include <string>

class PaymentItems;

namespace game {

class ChargePointInfo;
class GameManager;

// Real-money purchases: a payload is enciphered and handed to the SDK with the product's pay id and kept pending
// (other-info-2, written at once) until its result arrives; a success grants the pending payload once, applies the
// side effects of the product's charge type and records revenue and analytics. Main thread.
class Payments {
public:
    // Orders below this (in cents) are not kept for the feedback count.
    static constexpr std::int64_t PayFeedbackCents = 99;

    static void PayWithPayload(GameManager& gm, int payId, const std::string& payload);
    // The payload serialised and enciphered for the SDK; empty, with a line, when it cannot be.
    static std::string Encipher(int payId, const PaymentItems& payload);
    // `result` is NimboSdk::PaymentResult; a pay id above 9999 is reduced by 10000.
    static void OnPaymentResultWithPayload(GameManager& gm, int result, int billingId, const std::string& payloadData);
    static void OnPaymentResult(GameManager& gm, int result, int billingId);
    // At start-up: the old tag from billing id 32's subscription, and the tags of the subscriptions the SDK
    // reports active among the products of charge types 20, 21, 36, 37, 42 and 43.
    static void CheckSubscriptions(GameManager& gm);

private:
    // Everything of a result but the end of the purchase in flight; true when a pending purchase was taken.
    static bool ApplyPaymentResult(GameManager& gm, int result, int billingId, const std::string& payloadData);
};

}  // namespace game
