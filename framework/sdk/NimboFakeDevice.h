#pragma once

#include "platform/sdk/FakeSdk.h"

namespace game {

// Scripts a fake SDK to behave like a cooperative device, so the purchase, ad and sign-in flows run end to end
// on this machine: every purchase succeeds (its payload echoed back), every rewarded video is watched to the
// end, logins and consent succeed, and the device facts have plausible values. Answers arrive as listener
// messages in a later frame, as from the device.
class NimboFakeDevice {
public:
    static void Script(engine::FakeSdk& fake);
    // Percent-decoding of an escaped data string ("%20" → " "); malformed escapes stay as written.
    static std::string UnescapeDataString(std::string_view text);
};

}  // namespace game
