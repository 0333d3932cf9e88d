/*
 * Turns the SDK's text messages into typed static events that game code can subscribe to. A
 * message arrives by callback name, either through Dispatch or through the handlers that Reflect
 * registers, and both take their names from the table in Callbacks. The static callback found
 * there splits the text at its bars, checks the numbers it needs and raises an event; with no
 * handler subscribed it raises nothing. The component itself holds no message state: it exists to
 * pass engine life cycle calls on to NimboSdk, and Instance finds or creates it.
 */
#include "NimboSdkListener.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace game {

ENGINE_REGISTER_TYPE(NimboSdkListener)

engine::Ref<NimboSdkListener> NimboSdkListener::_instance;

// The events are static, so handlers can subscribe before a listener object exists, and they stay
// subscribed until Internal_Reset clears them. An event added here needs its own line there too.
engine::Event<NimboSdk::PaymentResult, int> NimboSdkListener::OnPaymentEvent;
engine::Event<NimboSdk::PaymentResult, int, std::string> NimboSdkListener::OnPaymentWithPayloadEvent;
engine::Event<NimboSdk::NetworkStatus> NimboSdkListener::OnNetworkChangedEvent;
// The number is the raw result for challenge events and 0 for login, invite and like events.
engine::Event<NimboSdk::SnsEventType, int> NimboSdkListener::OnSNSEvent;
// Arguments are success, the numeric tag of the request and the result text, which is empty on
// failure.
engine::Event<bool, int, std::string> NimboSdkListener::OnCacheUrlResult;
// The first flag is true for a submitted score and false for a load; the second is success. The
// last text is filled only by a successful load.
engine::Event<bool, bool, std::string, std::string> NimboSdkListener::OnLeaderBoardEvent;
// Arguments are the id from the message, success and the result text.
engine::Event<int, bool, std::string> NimboSdkListener::OnReceiveServerResult;
engine::Event<std::string> NimboSdkListener::OnReceivePaymentsPrice;
engine::Event<std::string> NimboSdkListener::OnReceiveServerExtra;
engine::Event<std::string> NimboSdkListener::OnReceiveNotificationData;
engine::Event<std::string> NimboSdkListener::OnDeepLinkReceivedEvent;
// Arguments are the event type, the reward id or -1 where there is none, the tag and the ad type
// code.
engine::Event<NimboSdk::AdEventType, int, std::string, int> NimboSdkListener::OnAdEvent;
engine::Event<> NimboSdkListener::OnResumeAdEvent;
engine::Event<> NimboSdkListener::OnLogoutInGame;
engine::Event<bool> NimboSdkListener::OnSilentLoginGoogleEvent;
engine::Event<NimboSdk::GoogleEventType, std::string> NimboSdkListener::OnLoginGoogleEvent;
engine::Event<bool> NimboSdkListener::OnLogoutGoogleEvent;
engine::Event<NimboSdk::GoogleEventType, std::string> NimboSdkListener::OnUpdateLeaderBoardEvent;
engine::Event<NimboSdk::GoogleEventType, std::string> NimboSdkListener::OnUpdateAchievementEvent;
engine::Event<int> NimboSdkListener::OnReceiveIdCardVerifiedResultEvent;
engine::Event<bool> NimboSdkListener::OnPrivacyAcceptEvent;

namespace {

using AdEventType = NimboSdk::AdEventType;
using PaymentResult = NimboSdk::PaymentResult;
using SnsEventType = NimboSdk::SnsEventType;
using GoogleEventType = NimboSdk::GoogleEventType;

constexpr const char* kDefaultTag = "Default";

// A decimal integer with optional sign and surrounding blanks, within 32 bits.
std::optional<int> ParseInt(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The tail also loses line ends, which the front does not, so "42\r\n" gives 42.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    // std::from_chars accepts a minus sign but not a plus, so the plus has to go first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be consumed: "12abc" stops at the "a" and is refused, as are an empty
    // text and a value such as 3000000000 that overflows int.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// The "|"-separated fields of one message. Failed reads log the callback and field, never the text, which
// may carry account data or payloads.
class Fields {
public:
    // Splits at every bar and keeps empty fields, so positions stay fixed: "a||b" gives "a", ""
    // and "b". An empty message still gives one empty field, so size() is at least 1 and index 0
    // can be read without a check. There is no escape, so a field cannot contain a bar.
    Fields(const char* callback, const std::string& message) : callback_(callback) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t bar = message.find('|', start);
            parts_.push_back(message.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
    }
    std::size_t size() const { return parts_.size(); }
    // Has no bounds check: for an index above 0, test size() or call Need first.
    const std::string& operator[](std::size_t i) const { return parts_[i]; }
    // Treats a missing field and an empty one alike. It returns a copy, so the result outlives a
    // temporary Fields.
    std::string TagAt(std::size_t i) const { return i < size() && !parts_[i].empty() ? parts_[i] : kDefaultTag; }

    // Takes a count, not an index: reading index 2 calls for Need(3).
    bool Need(std::size_t n) const {
        if (size() >= n) return true;
        engine::Log::Warningf("NimboSdkListener.{}: expected {} fields, got {}", callback_, n, size());
        return false;
    }
    // Empty means the field is missing or not a number, and the warning has then been logged, so
    // callers just return. Fields are counted from 1 in the log, from 0 in the code.
    std::optional<int> Int(std::size_t i) const {
        if (!Need(i + 1)) return std::nullopt;
        auto v = ParseInt(parts_[i]);
        if (!v) engine::Log::Warningf("NimboSdkListener.{}: field {} is not a number", callback_, i + 1);
        return v;
    }
    // The quiet counterpart of Int, for optional fields: a missing or unreadable number becomes
    // the fallback with no warning.
    int IntOr(std::size_t i, int fallback) const {
        if (i >= size()) return fallback;
        return ParseInt(parts_[i]).value_or(fallback);
    }

private:
    // Not copied, so it must outlive this object; the callers pass string literals.
    const char* callback_;
    std::vector<std::string> parts_;
};

void RaiseAd(AdEventType type, int rewardId, const std::string& tag, int adType) {
    NimboSdkListener::OnAdEvent.Invoke(type, rewardId, tag, adType);
}

// Callbacks that carry only a tag (first field).
void RaiseTaggedAd(const char* callback, const std::string& message, AdEventType type, int adType) {
    // Testing the event first avoids splitting a message that nobody is waiting for.
    if (!NimboSdkListener::OnAdEvent) return;
    RaiseAd(type, -1, Fields(callback, message).TagAt(0), adType);
}

// An ad type and a tag; with fewer than two fields an interstitial of the default tag.
std::pair<int, std::string> AdTypeAndTag(const Fields& f) {
    if (f.size() < 2) return {NimboSdk::ADTYPE_INTERTITIAL, kDefaultTag};
    // An unreadable ad type becomes 0. The tag is passed on as it stands, so an empty second field
    // stays empty here, whereas TagAt would give the default tag.
    return {f.IntOr(0, 0), f[1]};
}

// A result code where 0 means success.
void RaiseSns(const char* callback, const std::string& message, SnsEventType success, SnsEventType failure) {
    if (!NimboSdkListener::OnSNSEvent) return;
    // Only the first field counts: "0" raises the success type and "3" the failure type, while
    // "abc" logs a warning and raises nothing.
    auto r = Fields(callback, message).Int(0);
    if (!r) return;
    NimboSdkListener::OnSNSEvent.Invoke(*r == 0 ? success : failure, 0);
}

// A failed, cancelled or refused payment: both payment events, each when heard.
void RaisePaymentEnd(const char* callback, const std::string& message, PaymentResult result) {
    // Parsing goes ahead if either event is heard, so each one needs its own test again before it
    // is raised.
    if (!NimboSdkListener::OnPaymentEvent && !NimboSdkListener::OnPaymentWithPayloadEvent) return;
    auto id = Fields(callback, message).Int(0);
    if (!id) return;
    if (NimboSdkListener::OnPaymentEvent) NimboSdkListener::OnPaymentEvent.Invoke(result, *id);
    if (NimboSdkListener::OnPaymentWithPayloadEvent) {
        // These endings carry no purchase record, so the payload is empty.
        NimboSdkListener::OnPaymentWithPayloadEvent.Invoke(result, *id, std::string());
    }
}

void RaisePaymentSystem(bool valid) {
    if (!NimboSdkListener::OnPaymentEvent) return;
    // Set before the event is raised, so a handler that reads the flag already sees the new state.
    NimboSdk::Instance().paymentSystemValid = valid;
    NimboSdkListener::OnPaymentEvent.Invoke(
        valid ? PaymentResult::PaymentSystemValid : PaymentResult::PaymentSystemError, -1);
}

// Google updates: (id, flag) where an empty flag or "1" means failure.
void RaiseGoogleUpdate(const std::string& message, engine::Event<GoogleEventType, std::string>& event,
                       GoogleEventType success, GoogleEventType failure) {
    if (!event) return;
    Fields f("onUpdate", message);
    // Without a flag field the id is not trusted either: handlers get a failure with "-1" in its
    // place.
    if (f.size() < 2) return event.Invoke(failure, "-1");
    // The flag is compared as text, so anything other than an empty field or exactly "1" is a
    // success: "top|0" raises success with "top", and "top|" raises failure with "top".
    event.Invoke(f[1].empty() || f[1] == "1" ? failure : success, f[0]);
}

void RaiseText(engine::Event<std::string>& event, const std::string& message) {
    if (event) event.Invoke(message);
}

// Only the exact text "1" is true. This is the reverse of the Google update flag, where "1" means
// failure.
void RaiseFlag(engine::Event<bool>& event, const std::string& message) {
    if (event) event.Invoke(message == "1");
}

std::string FirstField(const std::string& message) {
    // With no bar, find returns npos and substr gives back the whole message.
    return message.substr(0, message.find('|'));
}

}  // namespace

// Reads status, reward id, optional tag and an optional fourth number. "0|12|shop" raises
// RewardAdShowFinished with id 12 and tag "shop"; "1|12" raises RewardAdShowFailed with id 12 and
// the default tag.
void NimboSdkListener::onReceiveReward(const std::string& message) {
    if (!OnAdEvent) return;
    engine::Log::Info("**** onReceiveReward " + message);
    Fields f("onReceiveReward", message);
    // Too short to name a reward, yet still reported as a failed show, so that a handler waiting
    // for the outcome hears one.
    if (f.size() < 2) {
        engine::Log::Info("**** onReceiveReward False");
        return RaiseAd(AdEventType::RewardAdShowFailed, -1, kDefaultTag, NimboSdk::ADTYPE_VIDEO);
    }
    auto status = f.Int(0);
    auto rewardId = f.Int(1);
    // An unreadable status or id raises no event at all, unlike the short message above. Both are
    // read before the test, so the log names each bad field.
    if (!status || !rewardId) return;
    // A fourth field may be absent, but if present it must be a number or the message is dropped.
    if (f.size() >= 4 && !f.Int(3)) return;
    const bool success = *status == 0;
    engine::Log::Infof("**** onReceiveReward {}", success ? "True" : "False");
    RaiseAd(success ? AdEventType::RewardAdShowFinished : AdEventType::RewardAdShowFailed, *rewardId, f.TagAt(2),
            NimboSdk::ADTYPE_VIDEO);
}

void NimboSdkListener::onFullAdClosed(const std::string& message) {
    RaiseTaggedAd("onFullAdClosed", message, AdEventType::FullAdClosed, NimboSdk::ADTYPE_INTERTITIAL);
}
void NimboSdkListener::onFullAdClicked(const std::string& message) {
    RaiseTaggedAd("onFullAdClicked", message, AdEventType::FullAdClicked, NimboSdk::ADTYPE_INTERTITIAL);
}
void NimboSdkListener::onVideoAdClosed(const std::string& message) {
    RaiseTaggedAd("onVideoAdClosed", message, AdEventType::RewardAdClosed, NimboSdk::ADTYPE_VIDEO);
}
void NimboSdkListener::onBannerAdClicked(const std::string& message) {
    RaiseTaggedAd("onBannerAdClicked", message, AdEventType::BannerAdClicked, NimboSdk::ADTYPE_BANNER);
}
void NimboSdkListener::onCrossAdClicked(const std::string& message) {
    RaiseTaggedAd("onCrossAdClicked", message, AdEventType::CrossAdClicked, NimboSdk::ADTYPE_OTHER);
}

void NimboSdkListener::onAdShow(const std::string& message) {
    if (!OnAdEvent) return;
    // AdTypeAndTag returns copies, so both values remain valid after the temporary Fields is gone.
    auto [adType, tag] = AdTypeAndTag(Fields("onAdShow", message));
    AdEventType type = AdEventType::FullAdClicked;
    if (adType == NimboSdk::ADTYPE_INTERTITIAL)
        type = AdEventType::FullAdShown;
    else if (adType == NimboSdk::ADTYPE_VIDEO)
        type = AdEventType::RewardAdShown;
    else if (adType >= NimboSdk::ADTYPE_BANNER && adType <= NimboSdk::ADTYPE_NATIVE)
        type = AdEventType::AdShown;
    RaiseAd(type, -1, tag, adType);
}

// Expects the ad type first and the tag second, the opposite order to adLoaded.
void NimboSdkListener::onAdClicked(const std::string& message) {
    if (!OnAdEvent) return;
    auto [adType, tag] = AdTypeAndTag(Fields("onAdClicked", message));
    static const std::pair<int, AdEventType> kTypes[] = {
        {NimboSdk::ADTYPE_VIDEO, AdEventType::RewardAdClicked},
        {NimboSdk::ADTYPE_BANNER, AdEventType::BannerAdClicked},
        {NimboSdk::ADTYPE_ICON, AdEventType::IconAdClicked},
        {NimboSdk::ADTYPE_NATIVE, AdEventType::NativeAdClicked},
    };
    // Holds for any code the table does not list, interstitials included.
    AdEventType type = AdEventType::FullAdClicked;
    for (const auto& [code, t] : kTypes) {
        if (code == adType) type = t;
    }
    RaiseAd(type, -1, tag, adType);
}

void NimboSdkListener::adLoaded(const std::string& message) {
    if (!OnAdEvent) return;
    Fields f("adLoaded", message);
    // The tag comes first and the ad type second; a missing or unreadable type is passed on as -1.
    RaiseAd(AdEventType::AdLoadCompleted, -1, f.TagAt(0), f.IntOr(1, -1));
}

void NimboSdkListener::OnResumeAd(const std::string&) {
    if (OnResumeAdEvent) OnResumeAdEvent.Invoke();
}

// Raises OnPaymentEvent alone. A success with a payload has its own callback and event, whereas
// failed and cancelled payments reach both events through RaisePaymentEnd.
void NimboSdkListener::onPaymentSuccess(const std::string& message) {
    if (!OnPaymentEvent) return;
    auto id = Fields("onPaymentSuccess", message).Int(0);
    if (!id) return;
    OnPaymentEvent.Invoke(PaymentResult::Success, *id);
}

void NimboSdkListener::onPaymentSuccessWithPayload(const std::string& message) {
    // The payload is the player's purchase record: only the billing id goes to the log.
    engine::Log::Warning("onPaymentSuccessWithPayload : " + FirstField(message));
    if (!OnPaymentWithPayloadEvent) return;
    Fields f("onPaymentSuccessWithPayload", message);
    if (f.size() < 2) return;
    // Uses ParseInt rather than Int because a bad id is not dropped here: it gets its own warning
    // and still ends in an event.
    auto id = ParseInt(f[0]);
    if (!id) {
        // A success that names no purchase cannot be granted.
        engine::Log::Warning("onPaymentSuccessWithPayload : the billing id is not a number; taken as a failed payment");
        // Id 0 stands in for the unreadable one, and the payload still goes along so the handler
        // can see what arrived.
        return OnPaymentWithPayloadEvent.Invoke(PaymentResult::Failed, 0, f[1]);
    }
    OnPaymentWithPayloadEvent.Invoke(PaymentResult::Success, *id, f[1]);
}

void NimboSdkListener::onPaymentFail(const std::string& message) {
    engine::Log::Warning("onPaymentFail : " + FirstField(message));
    RaisePaymentEnd("onPaymentFail", message, PaymentResult::Failed);
}

void NimboSdkListener::onPaymentCanceled(const std::string& message) {
    RaisePaymentEnd("onPaymentCanceled", message, PaymentResult::Cancel);
}

void NimboSdkListener::onPaymentSystemError(const std::string&) {
    RaisePaymentSystem(false);
}
void NimboSdkListener::onPaymentSystemValid(const std::string&) {
    RaisePaymentSystem(true);
}
// The text is handed over whole, bars included; splitting it is up to the handler.
void NimboSdkListener::onReceiveBillPrices(const std::string& message) {
    RaiseText(OnReceivePaymentsPrice, message);
}

void NimboSdkListener::onNetworkChanged(const std::string& message) {
    if (!OnNetworkChangedEvent) return;
    auto n = Fields("onNetworkChanged", message).Int(0);
    if (!n) return;
    // Any positive number counts as reachable; 0 and negative numbers do not.
    OnNetworkChangedEvent.Invoke(*n > 0 ? NetworkStatus::StatusReachable : NetworkStatus::StatusNotReachable);
}

void NimboSdkListener::onDeepLinkReceived(const std::string& message) {
    RaiseText(OnDeepLinkReceivedEvent, message);
}

void NimboSdkListener::onLogoutInGame(const std::string&) {
    if (OnLogoutInGame) OnLogoutInGame.Invoke();
}

void NimboSdkListener::onReceiveIdCardVerifiedResult(const std::string& message) {
    if (!OnReceiveIdCardVerifiedResultEvent) return;
    auto age = Fields("onReceiveIdCardVerifiedResult", message).Int(0);
    if (age) OnReceiveIdCardVerifiedResultEvent.Invoke(*age);
}

void NimboSdkListener::onPrivacyAccept(const std::string& message) {
    if (!OnPrivacyAcceptEvent) return;
    auto n = Fields("onPrivacyAccept", message).Int(0);
    // Here 0 means accepted: "0" raises true and any other number false.
    if (n) OnPrivacyAcceptEvent.Invoke(*n == 0);
}

void NimboSdkListener::onReceiveLoginResult(const std::string& message) {
    RaiseSns("onReceiveLoginResult", message, SnsEventType::LoginSuccess, SnsEventType::LoginFailed);
}
void NimboSdkListener::onReceiveInviteResult(const std::string& message) {
    RaiseSns("onReceiveInviteResult", message, SnsEventType::InviteSuccess, SnsEventType::InviteFailed);
}
void NimboSdkListener::onReceiveLikeResult(const std::string& message) {
    RaiseSns("onReceiveLikeResult", message, SnsEventType::LikeSuccess, SnsEventType::LikeFailed);
}

// Does not go through RaiseSns because the meaning differs: a positive number is the success and
// is itself passed on. "3" raises ChallengeSuccess with 3, and "0" raises ChallengeFailed with 0.
void NimboSdkListener::onReceiveChallengeResult(const std::string& message) {
    if (!OnSNSEvent) return;
    auto r = Fields("onReceiveChallengeResult", message).Int(0);
    if (r) OnSNSEvent.Invoke(*r > 0 ? SnsEventType::ChallengeSuccess : SnsEventType::ChallengeFailed, *r);
}

void NimboSdkListener::onSubmitSuccess(const std::string& message) {
    if (OnLeaderBoardEvent) OnLeaderBoardEvent.Invoke(true, true, message, "");
}
void NimboSdkListener::onSubmitFailure(const std::string& message) {
    if (OnLeaderBoardEvent) OnLeaderBoardEvent.Invoke(true, false, message, "");
}

void NimboSdkListener::onLoadSuccess(const std::string& message) {
    if (!OnLeaderBoardEvent) return;
    Fields f("onLoadSuccess", message);
    // Both fields are handed over as text; a message with fewer than two logs a warning and raises
    // nothing.
    if (f.Need(2)) OnLeaderBoardEvent.Invoke(false, true, f[0], f[1]);
}

void NimboSdkListener::onLoadFailure(const std::string& message) {
    if (OnLeaderBoardEvent) OnLeaderBoardEvent.Invoke(false, false, message, "");
}

void NimboSdkListener::onServerResult(const std::string& message) {
    if (!OnReceiveServerResult) return;
    Fields f("onServerResult", message);
    if (!f.Need(3)) return;
    auto id = f.Int(0);
    auto r = f.Int(1);
    // "7|0|ok" raises (7, true, "ok"); a result other than 0 gives false but still delivers the
    // text.
    if (id && r) OnReceiveServerResult.Invoke(*id, *r == 0, f[2]);
}

void NimboSdkListener::onCacheUrlResult(const std::string& message) {
    if (!OnCacheUrlResult) return;
    Fields f("onCacheUrlResult", message);
    auto tag = f.Int(0);
    auto r = f.Int(1);
    if (!tag || !r) return;
    // A failure needs only two fields, so it is settled before the third is required: "5|1" raises
    // (false, 5, ""), "5|0|data" raises (true, 5, "data"), and "5|0" only logs a warning.
    if (*r != 0) return OnCacheUrlResult.Invoke(false, *tag, "");
    if (f.Need(3)) OnCacheUrlResult.Invoke(true, *tag, f[2]);
}

void NimboSdkListener::onReceiveServerExtra(const std::string& message) {
    RaiseText(OnReceiveServerExtra, message);
}
void NimboSdkListener::onReceiveNotificationData(const std::string& message) {
    RaiseText(OnReceiveNotificationData, message);
}
void NimboSdkListener::onSilentLoginGoogle(const std::string& message) {
    RaiseFlag(OnSilentLoginGoogleEvent, message);
}
void NimboSdkListener::onLogoutGoogle(const std::string& message) {
    RaiseFlag(OnLogoutGoogleEvent, message);
}

void NimboSdkListener::onLoginGoogleSuccess(const std::string& message) {
    if (!OnLoginGoogleEvent) return;
    // The data is the player's account: its size is all the log gets.
    engine::Log::Infof("onLoginGoogleSuccess::: ({} characters)", message.size());
    OnLoginGoogleEvent.Invoke(GoogleEventType::LoginSuccess, message);
}

void NimboSdkListener::onLoginGoogleFailure(const std::string&) {
    if (!OnLoginGoogleEvent) return;
    engine::Log::Info("onLoginGoogleFailure");
    OnLoginGoogleEvent.Invoke(GoogleEventType::LoginFailed, "");
}

void NimboSdkListener::onUpdateLeaderBoard(const std::string& message) {
    RaiseGoogleUpdate(message, OnUpdateLeaderBoardEvent, GoogleEventType::UpdateLeaderBoardSuccess,
                      GoogleEventType::UpdateLeaderBoardFailed);
}

void NimboSdkListener::onUpdateAchievement(const std::string& message) {
    RaiseGoogleUpdate(message, OnUpdateAchievementEvent, GoogleEventType::UpdateAchievementSuccess,
                      GoogleEventType::UpdateAchievementFailed);
}

// The single list of names that Dispatch and Reflect know, so a new callback must be added here to
// be reachable by name. The names are matched exactly, including case.
const std::vector<NimboSdkListener::CallbackEntry>& NimboSdkListener::Callbacks() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<CallbackEntry> table = {
        {"onReceiveReward", &onReceiveReward},
        {"onFullAdClosed", &onFullAdClosed},
        {"onFullAdClicked", &onFullAdClicked},
        {"onVideoAdClosed", &onVideoAdClosed},
        {"onBannerAdClicked", &onBannerAdClicked},
        {"onCrossAdClicked", &onCrossAdClicked},
        {"onAdShow", &onAdShow},
        {"onAdClicked", &onAdClicked},
        {"adLoaded", &adLoaded},
        {"OnResumeAd", &OnResumeAd},
        {"onPaymentSuccess", &onPaymentSuccess},
        {"onPaymentSuccessWithPayload", &onPaymentSuccessWithPayload},
        {"onPaymentFail", &onPaymentFail},
        {"onPaymentCanceled", &onPaymentCanceled},
        {"onPaymentSystemError", &onPaymentSystemError},
        {"onPaymentSystemValid", &onPaymentSystemValid},
        {"onReceiveBillPrices", &onReceiveBillPrices},
        {"onNetworkChanged", &onNetworkChanged},
        {"onDeepLinkReceived", &onDeepLinkReceived},
        {"onLogoutInGame", &onLogoutInGame},
        {"onReceiveIdCardVerifiedResult", &onReceiveIdCardVerifiedResult},
        {"onPrivacyAccept", &onPrivacyAccept},
        {"onReceiveLoginResult", &onReceiveLoginResult},
        {"onReceiveInviteResult", &onReceiveInviteResult},
        {"onReceiveLikeResult", &onReceiveLikeResult},
        {"onReceiveChallengeResult", &onReceiveChallengeResult},
        {"onSubmitSuccess", &onSubmitSuccess},
        {"onSubmitFailure", &onSubmitFailure},
        {"onLoadSuccess", &onLoadSuccess},
        {"onLoadFailure", &onLoadFailure},
        {"onServerResult", &onServerResult},
        {"onCacheUrlResult", &onCacheUrlResult},
        {"onReceiveServerExtra", &onReceiveServerExtra},
        {"onReceiveNotificationData", &onReceiveNotificationData},
        {"onSilentLoginGoogle", &onSilentLoginGoogle},
        {"onLogoutGoogle", &onLogoutGoogle},
        {"onLoginGoogleSuccess", &onLoginGoogleSuccess},
        {"onLoginGoogleFailure", &onLoginGoogleFailure},
        {"onUpdateLeaderBoard", &onUpdateLeaderBoard},
        {"onUpdateAchievement", &onUpdateAchievement},
    };
    return table;
}

// True means the name was known, not that an event was raised: a callback may still drop the
// message for want of a handler or a readable number. An unknown name returns false without
// logging.
bool NimboSdkListener::Dispatch(std::string_view method, const std::string& message) {
    for (const auto& entry : Callbacks()) {
        if (method == entry.name) {
            entry.callback(message);
            return true;
        }
    }
    return false;
}

// Drops the handlers of every event declared above, so none of them carries over a reset. The
// cached _instance is left alone.
void NimboSdkListener::Internal_Reset() {
    OnPaymentEvent.Clear();
    OnPaymentWithPayloadEvent.Clear();
    OnNetworkChangedEvent.Clear();
    OnSNSEvent.Clear();
    OnCacheUrlResult.Clear();
    OnLeaderBoardEvent.Clear();
    OnReceiveServerResult.Clear();
    OnReceivePaymentsPrice.Clear();
    OnReceiveServerExtra.Clear();
    OnReceiveNotificationData.Clear();
    OnDeepLinkReceivedEvent.Clear();
    OnAdEvent.Clear();
    OnResumeAdEvent.Clear();
    OnLogoutInGame.Clear();
    OnSilentLoginGoogleEvent.Clear();
    OnLoginGoogleEvent.Clear();
    OnLogoutGoogleEvent.Clear();
    OnUpdateLeaderBoardEvent.Clear();
    OnUpdateAchievementEvent.Clear();
    OnReceiveIdCardVerifiedResultEvent.Clear();
    OnPrivacyAcceptEvent.Clear();
}

void NimboSdkListener::Reflect(engine::TypeBuilder<NimboSdkListener>& t) {
    // The SDK sends one text, or nothing for the callbacks that take none.
    for (const auto& entry : Callbacks()) {
        // The callback pointer is captured by value, so the handler does not depend on the loop
        // variable. The object argument goes unused because the callbacks are static.
        t.info().handlers[entry.name] = [callback = entry.callback](engine::Object*, const engine::MessageArg& arg) {
            const auto* text = std::get_if<std::string>(&arg);
            // An argument that is not a string reaches the callback as an empty text; one that
            // needs a number then logs a warning and raises nothing.
            callback(text ? *text : std::string());
        };
    }
}

NimboSdkListener* NimboSdkListener::Instance() {
    // The usual path: once cached, the listener is returned without a search and without being
    // enabled again.
    if (auto* existing = _instance.get()) return existing;
    // Looks for an existing listener before creating one, so a listener already present is reused
    // instead of doubled.
    auto* listener = engine::Object::FindObjectOfType<NimboSdkListener>();
    if (!listener) {
        engine::GameObject* go = engine::GameObject::Create(kObjectName);
        listener = go->AddComponent<NimboSdkListener>();
        // Keeps a newly created object alive across scene changes, so the SDK calls made from this
        // component go on.
        engine::Object::DontDestroyOnLoad(go);
    }
    listener->SetEnabled(true);
    _instance = listener;
    return listener;
}

void NimboSdkListener::Awake() {
    NimboSdk::Instance().OnStart();
}

void NimboSdkListener::Update() {
    // The cache may be unset, hence the test; binding by reference avoids copying the holder on
    // every frame.
    if (auto& cache = NimboSdk::Instance().lruCache) cache->Update();
}

// Only the pause itself is passed on. The matching resume comes from OnApplicationFocus when focus
// returns, not from the end of the pause.
void NimboSdkListener::OnApplicationPause(bool paused) {
    if (paused) NimboSdk::Instance().OnPause();
}

void NimboSdkListener::OnApplicationFocus(bool focused) {
    if (focused) NimboSdk::Instance().OnResume();
}

void NimboSdkListener::OnApplicationQuit() {
    // Stop goes before destroy, so the SDK is halted before it is torn down.
    NimboSdk::Instance().OnStop();
    NimboSdk::Instance().OnDestroy();
}

ENGINE_RESET_HOOK(&NimboSdkListener::Internal_Reset)

}  // namespace game
