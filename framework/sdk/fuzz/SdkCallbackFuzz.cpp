// The device's callbacks from arbitrary bytes: the first byte picks the callback, the rest is its message
// ("|"-separated fields). With every event heard, each message is parsed in full and must end in an event
// or a log line, never a crash or an out-of-range read.
// seeds: framework/sdk/tests/NimboSdkListenerTest.cpp
#include "framework/sdk/NimboSdkListener.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

template <class... A>
void Hear(engine::Event<A...>& event) {
    event.Add([](A...) {});
}

// Subscribed once: the events are static and outlive every run.
const bool kHeard = [] {
    using L = game::NimboSdkListener;
    Hear(L::OnPaymentEvent);
    Hear(L::OnPaymentWithPayloadEvent);
    Hear(L::OnNetworkChangedEvent);
    Hear(L::OnSNSEvent);
    Hear(L::OnCacheUrlResult);
    Hear(L::OnLeaderBoardEvent);
    Hear(L::OnReceiveServerResult);
    Hear(L::OnReceivePaymentsPrice);
    Hear(L::OnReceiveServerExtra);
    Hear(L::OnReceiveNotificationData);
    Hear(L::OnDeepLinkReceivedEvent);
    Hear(L::OnAdEvent);
    Hear(L::OnResumeAdEvent);
    Hear(L::OnLogoutInGame);
    Hear(L::OnSilentLoginGoogleEvent);
    Hear(L::OnLoginGoogleEvent);
    Hear(L::OnLogoutGoogleEvent);
    Hear(L::OnUpdateLeaderBoardEvent);
    Hear(L::OnUpdateAchievementEvent);
    Hear(L::OnReceiveIdCardVerifiedResultEvent);
    Hear(L::OnPrivacyAcceptEvent);
    return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)kHeard;
    if (size == 0) return 0;
    const auto& callbacks = game::NimboSdkListener::Callbacks();
    callbacks[data[0] % callbacks.size()].callback(std::string(testsupport::FuzzText(data + 1, size - 1)));
    return 0;
}
