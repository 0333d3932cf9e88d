/*
 * Reads back what the purchase road sent: the last "pay" call's text is unescaped, decrypted, then
 * parsed.
 */
#include "screens/offers/tests/ShopFixture.h"

#include "online/net/HTTPSendClient.h"
#include "protocol/Plane.pb.h"

#include <gtest/gtest.h>

namespace testsupport {

PaymentItems ShopFixture::LastPayload(int* payId) const {
    PaymentItems payload;
    const auto calls = sdk->CallsTo("pay");
    // With no "pay" call yet, the result is an empty payload and *payId keeps the caller's value.
    if (calls.empty()) return payload;
    if (payId) *payId = std::get<std::int32_t>(calls.back().args.at(0));
    const std::string text = std::get<std::string>(calls.back().args.at(1));
    payload.ParseFromString(game::HTTPSendClient::Decrypt(game::HTTPSendClient::UnescapeDataString(text)));
    return payload;
}

void ShopFixture::Click(const engine::Ref<engine::Button>& b) {
    ASSERT_TRUE(b);
    b->onClick().Invoke();
}

}  // namespace testsupport
