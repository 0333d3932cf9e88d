#pragma once

#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Receives the SDK's messages (one text argument, fields joined with "|"), parses them and raises typed
// events. The events are static, so screens subscribe without a reference to the object, and must remove
// their handlers when they close. A message that arrives while an event has no subscriber is dropped
// unparsed; a malformed one ends its callback with a log line and no event.
class NimboSdkListener : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "NimboSdkListener";

    using AdEventType = NimboSdk::AdEventType;
    using PaymentResult = NimboSdk::PaymentResult;
    using SnsEventType = NimboSdk::SnsEventType;
    using GoogleEventType = NimboSdk::GoogleEventType;
    using NetworkStatus = NimboSdk::NetworkStatus;

    // The listener, found in the loaded scenes or made (kept across scene loads).
    static NimboSdkListener* Instance();

    static engine::Event<PaymentResult, int> OnPaymentEvent;
    static engine::Event<PaymentResult, int, std::string> OnPaymentWithPayloadEvent;
    static engine::Event<NetworkStatus> OnNetworkChangedEvent;
    static engine::Event<SnsEventType, int> OnSNSEvent;
    static engine::Event<bool, int, std::string> OnCacheUrlResult;
    static engine::Event<bool, bool, std::string, std::string> OnLeaderBoardEvent;
    static engine::Event<int, bool, std::string> OnReceiveServerResult;
    static engine::Event<std::string> OnReceivePaymentsPrice;
    static engine::Event<std::string> OnReceiveServerExtra;
    static engine::Event<std::string> OnReceiveNotificationData;
    static engine::Event<std::string> OnDeepLinkReceivedEvent;
    // (type, rewardId, tag, adType)
    static engine::Event<AdEventType, int, std::string, int> OnAdEvent;
    static engine::Event<> OnResumeAdEvent;
    static engine::Event<> OnLogoutInGame;
    static engine::Event<bool> OnSilentLoginGoogleEvent;
    static engine::Event<GoogleEventType, std::string> OnLoginGoogleEvent;
    static engine::Event<bool> OnLogoutGoogleEvent;
    static engine::Event<GoogleEventType, std::string> OnUpdateLeaderBoardEvent;
    static engine::Event<GoogleEventType, std::string> OnUpdateAchievementEvent;
    static engine::Event<int> OnReceiveIdCardVerifiedResultEvent;
    static engine::Event<bool> OnPrivacyAcceptEvent;

    // Screens call this before showing a rewarded video, so only the current screen hears the outcome.
    static void ClearOnAdEvent() { OnAdEvent.Clear(); }
    // Removes every handler of every event (tests, restarts).
    static void Internal_Reset();

    // The SDK's callbacks, by the names it sends.
    static void onReceiveReward(const std::string& message);
    static void onFullAdClosed(const std::string& message);
    static void onFullAdClicked(const std::string& message);
    static void onVideoAdClosed(const std::string& message);
    static void onBannerAdClicked(const std::string& message);
    static void onCrossAdClicked(const std::string& message);
    static void onAdShow(const std::string& message);
    static void onAdClicked(const std::string& message);
    static void adLoaded(const std::string& message);
    static void OnResumeAd(const std::string& message = {});
    static void onPaymentSuccess(const std::string& message);
    static void onPaymentSuccessWithPayload(const std::string& message);
    static void onPaymentFail(const std::string& message);
    static void onPaymentCanceled(const std::string& message);
    static void onPaymentSystemError(const std::string& message);
    static void onPaymentSystemValid(const std::string& message);
    static void onReceiveBillPrices(const std::string& message);
    static void onNetworkChanged(const std::string& message);
    static void onDeepLinkReceived(const std::string& message);
    static void onLogoutInGame(const std::string& message = {});
    static void onReceiveIdCardVerifiedResult(const std::string& message);
    static void onPrivacyAccept(const std::string& message);
    static void onReceiveLoginResult(const std::string& message);
    static void onReceiveInviteResult(const std::string& message);
    static void onReceiveLikeResult(const std::string& message);
    static void onReceiveChallengeResult(const std::string& message);
    static void onSubmitSuccess(const std::string& message);
    static void onSubmitFailure(const std::string& message);
    static void onLoadSuccess(const std::string& message);
    static void onLoadFailure(const std::string& message);
    static void onServerResult(const std::string& message);
    static void onCacheUrlResult(const std::string& message);
    static void onReceiveServerExtra(const std::string& message);
    static void onReceiveNotificationData(const std::string& message);
    static void onSilentLoginGoogle(const std::string& message);
    static void onLogoutGoogle(const std::string& message);
    static void onLoginGoogleSuccess(const std::string& message);
    static void onLoginGoogleFailure(const std::string& message = {});
    static void onUpdateLeaderBoard(const std::string& message);
    static void onUpdateAchievement(const std::string& message);

    using Callback = void (*)(const std::string&);
    struct CallbackEntry {
        const char* name;
        Callback callback;
    };
    static const std::vector<CallbackEntry>& Callbacks();
    // Runs the callback of that name; false when there is none.
    static bool Dispatch(std::string_view method, const std::string& message);

    static void Reflect(engine::TypeBuilder<NimboSdkListener>& t);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static engine::Ref<NimboSdkListener> _instance;
};

}  // namespace game
