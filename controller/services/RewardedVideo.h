#pragma once

#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <functional>

namespace game {

// One rewarded-video request of a screen. The subscription to the SDK's ad events belongs to this object, so a
// screen that goes away hears nothing more, and other screens' handlers are left alone. Only the latest request
// of the process is answered: "finished" (6) grants once, through GameManager::PushADCloseAction; "show failed"
// (7) ends the wait without a grant; every other event is interim (17 and 18 set and clear the ad-showing flag).
class RewardedVideo {
public:
    static constexpr const char* kPlacement = "freevideo";

    using Grant = std::function<void()>;
    using Interim = std::function<void(NimboSdk::AdEventType)>;

    static bool IsReady();
    // Asks the SDK for a video whether or not one is ready (the callers that must check call IsReady first).
    // `failed` runs on 7, `interim` on every other event but 6.
    void Show(Grant grant, Grant failed = {}, Interim interim = {}, int rewardId = 1);
    bool IsWaiting() const { return static_cast<bool>(token_); }
    void Cancel() { token_.Reset(); }

private:
    void OnEvent(std::uint64_t request, NimboSdk::AdEventType type);

    engine::Subscription token_;
    std::uint64_t request_ = 0;
    Grant grant_;
    Grant failed_;
    Interim interim_;
};

}  // namespace game
