#include "framework/sdk/NimboSdk.h"

#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboJson.h"
#include "framework/sdk/NimboSdkListener.h"
#include "framework/sdk/SDKHelper.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/net/HttpRequest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace game {

std::function<std::string()> NimboSdk::PayUrlFunc;
std::string NimboSdk::DefaultPayVerifyUrl = "https://localhost/pay/verify";

namespace {

std::unique_ptr<NimboSdk>& InstanceSlot() {
    static std::unique_ptr<NimboSdk> instance;
    return instance;
}

}  // namespace

NimboSdk& NimboSdk::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) slot.reset(new NimboSdk());
    return *slot;
}

bool NimboSdk::Exists() {
    return InstanceSlot() != nullptr;
}

// A runtime reset (between tests) starts the bridge over: its handlers may belong to destroyed objects.
void NimboSdk::Internal_Reset() {
    InstanceSlot().reset();
    PayUrlFunc = nullptr;
}

ENGINE_RESET_HOOK(&NimboSdk::Internal_Reset)

double NimboSdk::Now() {
    return static_cast<double>(engine::Clock::LocalNowMs());
}

std::string NimboSdk::EscapeDataString(std::string_view text) {
    return engine::HttpRequest::EscapeURL(text);
}

std::string NimboSdk::CalculateMD5Hash(std::string_view input) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        engine::Log::Error("CalculateMD5Hash error:\nthe digest failed");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

void NimboSdk::Init() {
    if (_class) return;
    const auto failed = [this](const std::exception& e) {
        engine::Log::Error(std::string("NimboSdk Init Error:::\n") + e.what() + "\n");
        _class = {};
    };
    // The bridge opens before the listener is made: the listener forwards the start as it is made, and the
    // device must hear "onCreate" and then "onStart". A listener made earlier had its start held back.
    try {
        _class = engine::Sdk::FindClass(kBridgeClassName);
        if (_class) _class.CallStatic("onCreate", engine::Sdk::CurrentActivity());
    } catch (const std::exception& e) {
        failed(e);
    }
    try {
        NimboSdkListener::Instance();
        if (startPending_) OnStart();
    } catch (const std::exception& e) {
        failed(e);
    }
    lruCache = std::make_unique<FileLRUCache>(20);
}

bool NimboSdk::HasNotch() {
    return Ask(true, "hasNotch");
}
int NimboSdk::GetNotchHeight() {
    return Ask(0, "getNotchHeight");
}

void NimboSdk::ShowBanner(int pos) {
    if (!_class) return;
    Send("showBanner", pos);
    engine::Log::Warning("showBanner");
}

void NimboSdk::ShowAd(const std::string& tag) {
    MarkAdClock();
    Send("showFullAd", tag);
}

bool NimboSdk::HasRewardAd(const std::string& tag) {
    return Ask(false, "hasRewardAd", tag);
}

void NimboSdk::ShowRewardAd(const std::string& tag, int rewardId) {
    MarkAdClock();
    Send("showRewardAd", tag, rewardId);
}

void NimboSdk::HasPaid(int billingId) {
    Send("query", billingId);
}

bool NimboSdk::CheckSubscriptionActive(int billingId) {
    if (!_class) return false;
    engine::Log::Infof(" CheckSubscriptionActive : {}", billingId);
    try {
        return _class.CallStatic<bool>("isSubscriptionActive", billingId);
    } catch (const std::exception& e) {
        engine::Log::Warningf(" CheckSubscriptionActive : {} failed: {}", billingId, e.what());
        return false;
    }
}

void NimboSdk::ChangeSkuWithPayload(int oldBillingID, int newBillingID, const std::string& payloadData) {
    if (!_class) return;
    Send("setPayVerifyUrl", PayUrlFunc ? PayUrlFunc() : std::string());
    Send("changeSku", oldBillingID, newBillingID, EscapeDataString(payloadData));
}

void NimboSdk::PayWithPayload(int billingId, const std::string& payloadData, const std::string&) {
    Send("pay", billingId, EscapeDataString(payloadData));
}

void NimboSdk::ForceQuit() {
    Send("forceQuit");
}

std::string NimboSdk::GetPaymentDatas() {
    // The device has no such method: the store's prices come from the packaged tables.
    return "{}";
}

std::optional<std::string> NimboSdk::GetExtraData() {
    return Ask(std::optional<std::string>(), "getExtraData");
}

void NimboSdk::TrackEvent(const std::string& category, const std::string& keyValueData) {
    Send("trackEvent", category, keyValueData);
}

void NimboSdk::Rate() {
    MarkAdClock();
    Send("rate");
}

void NimboSdk::CheckUpdate() {
    Send("checkUpdate");
}
void NimboSdk::LoginNoAnonymous() {
    Send("loginNoAnonymous");
}
void NimboSdk::Login() {
    Send("login");
}
void NimboSdk::VerifyIdCard() {
    Send("verifyIdCard");
}
void NimboSdk::SetIdCardVerified(int age) {
    Send("setIdCardVerified", age);
}
bool NimboSdk::IsLogin() {
    return Ask(false, "isLogin");
}
void NimboSdk::Logout() {
    Send("logout");
}
std::string NimboSdk::Me() {
    return Ask(std::string(), "me");
}
std::string NimboSdk::GetConfig(int configId) {
    return Ask(std::string("_"), "getConfig", configId);
}
void NimboSdk::Toast(const std::string& message) {
    Send("toast", message);
}

void NimboSdk::PushLocalNotification(const std::string& key, const std::string&, const std::string&,
                                     std::int64_t pushTime, LocalPushType, bool, const std::string&,
                                     const std::string&) {
    engine::Log::Info("pushLocalMessage:" + key + " in " + std::to_string(pushTime) + " s");
}

void NimboSdk::CancelLocalNotification(const std::string& key) {
    engine::Log::Info("cancelLocalMessage:" + key);
}

void NimboSdk::JoinQQGroup(const std::string& id, const std::string& key) {
    Send("joinQQGroup", id, key);
}
int NimboSdk::GetRemoteConfigInt(const std::string& remoteKey) {
    return Ask(0, "getRemoteConfigInt", remoteKey);
}
bool NimboSdk::GetRemoteConfigBoolean(const std::string& remoteKey) {
    return Ask(false, "getRemoteConfigBoolean", remoteKey);
}
std::string NimboSdk::GetRemoteConfigString(const std::string& remoteKey) {
    return Ask(std::string(), "getRemoteConfigString", remoteKey);
}
void NimboSdk::SetUserProperty(const std::string& key, const std::string& value) {
    Send("setUserProperty", key, value);
}
void NimboSdk::ShowPrivacyDialog() {
    Send("showPrivacyDialog");
}
void NimboSdk::ShowUserAgreementDialog() {
    Send("showUserAgreementDialog");
}
void NimboSdk::LoginGoogle() {
    NimboSdkListener::onLoginGoogleFailure("");
}

void NimboSdk::OnStart() {
    // A listener made before the bridge opened has its start sent by Init.
    startPending_ = !_class;
    Send("onStart");
}

void NimboSdk::OnPause() {
    Send("onPause");
    if (!BACK_HOME_AD_ENABLE) return;
    const double now = Now();
    canShowBackHomeAd = (now - BACK_HOME_AD_TIME) > homeAdMinDeltaMillisecond;
    if (canShowBackHomeAd) BACK_HOME_AD_TIME = 0;
    pauseTime = now;
}

void NimboSdk::OnResume() {
    Send("onResume");
    if (!BACK_HOME_AD_ENABLE || !canShowBackHomeAd || BACK_HOME_AD_TIME > 0) return;
    canShowBackHomeAd = false;
    if (Now() - pauseTime > homeAdMinPauseMillisecond) ShowAd(BACK_HOME_ADPOS, static_cast<int>(FullAdType::back));
}

void NimboSdk::OnStop() {
    Send("onStop");
}
void NimboSdk::OnDestroy() {
    Send("onDestroy");
}

void NimboSdk::OnExit() {
    MarkAdClock();
    Send("onQuit");
}

void NimboSdk::ShowBanner(const std::string& tag, int pos) {
    if (!_class) return;
    Send("showBanner", tag, pos);
    engine::Log::Warning("showBanner");
}

void NimboSdk::ShowBanner(const std::string& tag, int pos, int animate) {
    if (!_class) return;
    Send("showBanner", tag, pos, animate);
    engine::Log::Warning("showBanner");
}

bool NimboSdk::HasBanner(const std::string& tag) {
    return Ask(false, "hasBanner", tag);
}
void NimboSdk::CloseBanner() {
    Send("closeBanner");
}

void NimboSdk::ShowAd(const std::string& tag, int adType) {
    MarkAdClock();
    lastFullAdType = adType;
    homeAdMinDeltaMillisecond = adType == static_cast<int>(FullAdType::back) ? 2000 : 60000;
    Send("showFullAd", tag);
}

bool NimboSdk::HasInterstitial(const std::string& tag) {
    return Ask(false, "hasFull", tag);
}

void NimboSdk::ShowMore() {
    MarkAdClock();
    Send("moreGame");
}

bool NimboSdk::HasRewardAd() {
    return Ask(false, "hasRewardAd");
}

void NimboSdk::ShowRewardAd(int rewardId) {
    MarkAdClock();
    Send("showRewardAd", rewardId);
}

void NimboSdk::InitBackHomeAd(const std::string& adPos, int minPauseMillisecond) {
    BACK_HOME_ADPOS = adPos;
    homeAdMinPauseMillisecond = minPauseMillisecond;
}

void NimboSdk::Pay(int billingId) {
    MarkAdClock();
    Send("pay", billingId);
}

void NimboSdk::SetPayVerifyUrl(const std::string& url) {
    Send("setPayVerifyUrl", url);
}

std::string NimboSdk::payUrl_() const {
    std::string url = PayUrlFunc ? PayUrlFunc() : std::string();
    return url.empty() ? DefaultPayVerifyUrl : url;
}

void NimboSdk::Share() {
    MarkAdClock();
    Send("share");
}

void NimboSdk::TrackEvent(const std::string& category, const std::string& action, const std::string& label, int value) {
    Send("trackEvent", category, action, label, value);
}

void NimboSdk::TrackFinishLevel(const std::string& level) {
    Send("logFinishLevel", level);
}
void NimboSdk::TrackFinishAchievement(const std::string& achievement) {
    Send("logFinishAchievement", achievement);
}
void NimboSdk::TrackFinishTutorial(const std::string& tutorial) {
    Send("logFinishTutorial", tutorial);
}
std::int64_t NimboSdk::GetFreeMemSize() {
    return Ask(std::int64_t{-1}, "getFreeMem");
}
void NimboSdk::ShowNativeAd(const std::string& tag, int yPercent) {
    Send("showNative", tag, yPercent);
}

bool NimboSdk::ShowNativeAd(const std::string& tag, int xPixel, int yPixel, const std::string& configJson) {
    return Ask(false, "showNativeBanner", tag, xPixel, yPixel, configJson);
}

bool NimboSdk::ShowNativeAdWithFrame(const std::string& tag, int xPixel, int yPixel, int width, int height,
                                     const std::string& configJson) {
    return Ask(false, "showNativeBanner", tag, xPixel, yPixel, width, height, configJson);
}

void NimboSdk::CloseNativeAd(const std::string& tag) {
    Send("closeNativeBanner", tag);
}
void NimboSdk::HideNativeAd(const std::string& tag) {
    Send("hideNative", tag);
}
bool NimboSdk::HasNativeAd(const std::string& tag) {
    return Ask(false, "hasNative", tag);
}

void NimboSdk::ShowZestleIconAd(int x, int y, int w, int h, const std::string& configJson) {
    Send("showZestleIconAd", x, y, w, h, configJson);
}

void NimboSdk::ShowZestleBannerAd(int x, int y, int w, int h, const std::string& configJson) {
    Send("showZestleBannerAd", x, y, w, h, configJson);
}

void NimboSdk::ShowZestleVideoAd(const std::string& configJson) {
    Send("showZestleVideoAd", configJson);
}
void NimboSdk::CloseZestleIconAd() {
    Send("closeZestleIconAd");
}
void NimboSdk::CloseZestleBannerAd() {
    Send("closeZestleBannerAd");
}
bool NimboSdk::HasZestleAd() {
    return Ask(false, "hasZestleAd");
}
std::string NimboSdk::GetKeyHashSha1() {
    return Ask(std::string(), "getKeyHashSha1");
}
void NimboSdk::LoginNoAnonymousCancelable() {
    Send("loginNoAnonymousCancelable");
}
int NimboSdk::GetIdCardVerifyedAge() {
    return Ask(0, "getIdCardVerifyedAge");
}
void NimboSdk::Invite() {
    Send("invite");
}
void NimboSdk::Like() {
    Send("like");
}
void NimboSdk::Challenge(const std::string& title, const std::string& message) {
    Send("challenge", title, message);
}
std::string NimboSdk::GetFriends() {
    return Ask(std::string(), "friends");
}

std::string NimboSdk::GetMePictureURL() {
    const std::string me = Me();
    if (me.empty()) return {};
    auto root = NimboJson::Deserialize(me);
    return root ? NimboJson::GetString(*root, "picture") : std::string();
}

std::string NimboSdk::GetPaymentData(int billingId) {
    return Ask(std::string("{}"), "getPaymentData", billingId);
}
bool NimboSdk::IsPaymentValid() {
    return Ask(false, "isPaymentValid");
}
std::string NimboSdk::CacheUrl(const std::string& url) {
    return Ask(std::string(), "cacheUrl", url);
}
void NimboSdk::CacheUrl(int tag, const std::string& url) {
    Send("cacheUrl", tag, url);
}
bool NimboSdk::HasApp(const std::string& packageName) {
    return Ask(false, "hasApp", packageName);
}
bool NimboSdk::HasPlatformQuit() {
    return Ask(false, "hasPlatformQuit");
}
void NimboSdk::LaunchApp(const std::string& packageName) {
    Send("launchApp", packageName);
}
void NimboSdk::GetApp(const std::string& packageName) {
    Send("getApp", packageName);
}

std::string NimboSdk::GetConfig(const std::string& packageName, int configId) {
    return Ask(std::string(), "getConfig", packageName, configId);
}

void NimboSdk::Alert(const std::string& title, const std::string& message) {
    MarkAdClock();
    Send("alert", title, message);
}

bool NimboSdk::HasGDPR() {
    return Ask(true, "hasGDPR");
}
void NimboSdk::ResetGDPR() {
    Send("resetGDPR");
}
void NimboSdk::Suport(const std::string& email, const std::string& data) {
    Send("support", email, data);
}

void NimboSdk::PushNotification(const std::string& key, const std::string& title, const std::string& content,
                                std::int64_t pushTime, bool localTimeZone, const std::string& fbIds,
                                const std::string& uuids, const std::string& topics, int iosBadge, bool useSound,
                                const std::string& soundName, const std::string& userInfo) {
    Send("pushMessage", key, title, content, pushTime, localTimeZone, fbIds, uuids, topics, iosBadge, useSound,
         soundName, userInfo);
}

std::string NimboSdk::EncodeParams(const std::string& dataStr) {
    return Ask(std::string(), "encodeParams", dataStr);
}
std::int64_t NimboSdk::GetRemoteConfigLong(const std::string& key) {
    return Ask(std::int64_t{0}, "getRemoteConfigLong", key);
}
double NimboSdk::GetRemoteConfigDouble(const std::string& key) {
    return Ask(0.0, "getRemoteConfigDouble", key);
}
void NimboSdk::SetUserTag(const std::string& tag) {
    Send("setUserTag", tag);
}
void NimboSdk::ShowGameProtocolDialog() {
    Send("showGameProtocolDialog");
}
void NimboSdk::UM_setPlayerLevel(int level) {
    Send("UM_setPlayerLevel", level);
}
void NimboSdk::UM_onEvent(const std::string& eventId) {
    Send("UM_onEvent", eventId);
}
void NimboSdk::UM_onEvent(const std::string& eventId, const std::string& eventLabel) {
    Send("UM_onEvent", eventId, eventLabel);
}
void NimboSdk::UM_onPageStart(const std::string& pageName) {
    Send("UM_onPageStart", pageName);
}
void NimboSdk::UM_onPageEnd(const std::string& pageName) {
    Send("UM_onPageEnd", pageName);
}
void NimboSdk::UM_startLevel(const std::string& level) {
    Send("UM_startLevel", level);
}
void NimboSdk::UM_failLevel(const std::string& level) {
    Send("UM_failLevel", level);
}
void NimboSdk::UM_finishLevel(const std::string& level) {
    Send("UM_finishLevel", level);
}
void NimboSdk::UM_pay(double money, const std::string& itemName, int number, double price) {
    Send("UM_pay", money, itemName, number, price);
}
void NimboSdk::UM_buy(const std::string& itemName, int count, double price) {
    Send("UM_buy", itemName, count, price);
}
void NimboSdk::UM_use(const std::string& itemName, int number, double price) {
    Send("UM_use", itemName, number, price);
}
void NimboSdk::UM_bonus(const std::string& itemName, int number, double price, int trigger) {
    Send("UM_bonus", itemName, number, price, trigger);
}

void NimboSdk::UM_onEventValue(const std::string& eventId, const std::map<std::string, std::string>& map) {
    if (!_class) return;
    try {
        const engine::SdkObject javaMap = engine::Sdk::FindClass("java.util.HashMap").NewObject();
        for (const auto& [key, value] : map) {
            engine::Sdk::CallMethod<std::optional<std::string>>(javaMap, "put", key, value);
        }
        Send("UM_onEventValue", eventId, javaMap);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UM_onEventValue Exception msg:\n") + e.what());
    }
}

bool NimboSdk::IsGoogleLogin() {
    return Ask(false, "isGoogleLogin");
}
void NimboSdk::SilentLoginGoogle() {
    Send("silentLoginGoogle");
}
void NimboSdk::LogoutGoogle() {
    Send("logoutGoogle");
}
void NimboSdk::UpdateGoogleLeaderBoard(const std::string& leaderBoardId, std::int64_t value) {
    Send("updateGoogleLeaderBoard", leaderBoardId, value);
}
void NimboSdk::ShowGoogleLeaderBoards() {
    Send("showGoogleLeaderBoards");
}
void NimboSdk::ShowGoogleLeaderBoards(const std::string& leaderBoardId) {
    Send("showGoogleLeaderBoards", leaderBoardId);
}
void NimboSdk::UpdateGoogleAchievement(const std::string& achievementId, int step) {
    Send("updateGoogleAchievement", achievementId, step);
}

void NimboSdk::ShowGoogleAchievements() {
    MarkAdClock();
    Send("showGoogleAchievements");
}

int NimboSdk::GetScreenWidth() {
    return engine::Screen::width();
}
int NimboSdk::GetScreenHeight() {
    return engine::Screen::height();
}

void NimboSdk::setUserProperty(const std::string&, const std::string&) {
    throw std::logic_error("setUserProperty is not implemented");
}

void NimboSdk::DownloadFile(const std::string& url, FileResult resultEvent) {
    if (!lruCache) {
        engine::Log::Error("NimboSdk: DownloadFile before Init");
        if (resultEvent) resultEvent("", std::nullopt);
        return;
    }
    lruCache->DownloadFile(url, std::move(resultEvent));
}

void NimboSdk::LoadLocalFile(const std::string& filePath, const FileResult& resultEvent) {
    FileLRUCache::LoadLocalFile(filePath, resultEvent);
}

}  // namespace game
