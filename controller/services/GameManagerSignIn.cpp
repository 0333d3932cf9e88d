// Sign-in, identity and the SDK's event hooks.
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "controller/links/ISaveLink.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

namespace {

// A sign-in the SDK never answers must not hold the splash for ever.
constexpr float kSignInTimeoutSeconds = 10;
// StartSignIn registers the delayed action under this key and LoginCallback cancels it by the same
// key.
constexpr const char* kSignInTimeoutKey = "SignInTimeout";

// "scheme://host/path?query#part" -> "host/path" (no trailing slash).
std::string HostAndPath(const std::string& url) {
    std::size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    std::size_t end = url.find_first_of("?#", start);
    std::string hp = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (!hp.empty() && hp.back() == '/') hp.pop_back();
    return hp;
}

}  // namespace

// Reading can also write: after SetPlatform(nullopt) the first call stores the default and marks
// it as set, so later calls return the same value.
std::string GameManager::Platform() {
    // A platform cleared by a failed social sign-in reads as the default store's.
    if (!mPlatformSet_) {
        mPlatform_ = "taptap";
        mPlatformSet_ = true;
    }
    return mPlatform_;
}

// The flag is kept apart from the text, so an empty string that was really given counts as set and
// is not replaced by the default.
void GameManager::SetPlatform(std::optional<std::string> platform) {
    mPlatformSet_ = platform.has_value();
    mPlatform_ = platform.value_or("");
}

std::string GameManager::DeviceID() {
    // The id is recomputed from the SDK's configured UUID on each call, so it stays the same only
    // as long as that value does.
    const std::string id = NimboSdk::CalculateMD5Hash(NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_UUID));
    // The id names the player's account: the log shows a prefix once, never the whole id on every read.
    if (!mDeviceIdLogged_) {
        mDeviceIdLogged_ = true;
        engine::Log::Info("DeviceID = " + id.substr(0, 8) + "...");
    }
    return id;
}

void GameManager::ParseSDKExtraData() {
    const bool vibrate = NimboSdk::Instance().GetRemoteConfigBoolean("AB_vibrate");
    // The remote value is applied on the first call only. Later calls leave the vibration choice
    // alone for the rest of the model's life, even if the remote value has changed.
    if (mRunningData_->mIsLoadVibrate_) return;
    mRunningData_->mIsLoadVibrate_ = true;
    mRunningData_->mVibrateTag_ = vibrate;
}

// The handlers are in place before StartSignIn runs at the end, so an answer that comes during the
// sign-in call still reaches them. The two payment events go straight to the online link, the
// others to methods of this class.
void GameManager::DoSdkPreparAndLogin() {
    // A new subscription replaces the old one, so every handler is held once however often this runs.
    mSdkSubscriptions_.clear();
    mSdkSubscriptions_.push_back(NimboSdkListener::OnNetworkChangedEvent.Subscribe(
        [this](NimboSdk::NetworkStatus status) { OnNetworkStatusChange(static_cast<int>(status)); }));
    mSdkSubscriptions_.push_back(NimboSdkListener::OnDeepLinkReceivedEvent.Subscribe(
        [this](const std::string& url) { OnDeepLinkReceived(url); }));
    mSdkSubscriptions_.push_back(NimboSdkListener::OnLoginGoogleEvent.Subscribe(
        [this](NimboSdk::GoogleEventType type, const std::string& id) { OnGoogleLogin(static_cast<int>(type), id); }));
    mSdkSubscriptions_.push_back(NimboSdkListener::OnPaymentEvent.Subscribe(
        [this](NimboSdk::PaymentResult r, int payId) { mOnlineLink_->OnPaymentResult(static_cast<int>(r), payId); }));
    mSdkSubscriptions_.push_back(NimboSdkListener::OnPaymentWithPayloadEvent.Subscribe(
        [this](NimboSdk::PaymentResult r, int payId, const std::string& payload) {
            mOnlineLink_->OnPaymentResultWithPayload(static_cast<int>(r), payId, payload);
        }));
    engine::Log::Info("DoSdkPreparAndLogin: sign-in");
    // An active subscription gives 2, which IsVVip accepts, and none gives 0. The compensation
    // check below reads this tag, so it must come after.
    mRunningData_->mMedalGotTag_ = NimboSdk::Instance().CheckSubscriptionActive(32) ? 2 : 0;
    mOnlineLink_->CheckSubscriptions();
    // Either tag above 0 is enough. The flag is raised and the tickets are generated before the
    // save is requested.
    if (IsNeedCheckVipCompensate && (mRunningData_->mMedalGotTag_ > 0 || mRunningData_->mMedalGotTagNew_ > 0)) {
        mIsNeedVipCompensation = true;
        GeneratorVip20MovieTicket();
        SaveOtherInfo(mArchiveData_.get(), true, false);
    }
    StartSignIn();
}

// The timer is registered before the SDK is asked, so an answer that arrives inside LoginGoogle
// finds a timer to cancel. Registered afterwards, it would stay pending although sign-in was over.
void GameManager::StartSignIn() {
    PushActionDelaySeconds(
        kSignInTimeoutKey,
        [] {
            // The action captures nothing and looks the manager up when it fires, so it does not
            // depend on the object that started it. An answer already received makes it do
            // nothing.
            if (HasRequestLogin) return;
            engine::Log::Warning("DoSdkPreparAndLogin: no sign-in answer after 10 s, going on without one");
            if (GameManager* gm = GetInstance()) gm->LoginCallback(false);
        },
        kSignInTimeoutSeconds);
    NimboSdk::Instance().LoginGoogle();
}

void GameManager::OnNetworkStatusChange(int status) {
    engine::Log::Info("OnNetworkStatusChange " + std::to_string(status));
    // When breakFirstSend is set, one report is swallowed: it clears the flag and is not counted
    // in mNetworkReports_.
    if (breakFirstSend) {
        breakFirstSend = false;
        return;
    }
    ++mNetworkReports_;
    engine::Log::Info(std::string("NetManager.OnNetworkChanged ") + (status > 0 ? "reachable" : "unreachable"));
}

// The comparison is exact and case-sensitive after the link is reduced to host and path, so
// configured entries must be written as "back/home", without scheme, query or trailing slash. A
// missing or non-array setting accepts no link.
bool GameManager::IsComeBackLink(const std::string& url) {
    const nlohmann::json& raw = engine::ProjectSettings::raw();
    const auto list = raw.find("comeBackDeepLinks");
    if (list == raw.end() || !list->is_array()) return false;
    const std::string hp = HostAndPath(url);
    return std::any_of(list->begin(), list->end(),
                       [&](const nlohmann::json& e) { return e.is_string() && e.get<std::string>() == hp; });
}

void GameManager::OnDeepLinkReceived(const std::string& url) {
    // The tag is only ever raised here, so once it is set further links cost neither a save nor a
    // sync.
    if (mComeBackTag_) return;
    // Only the game's own come-back links count; any other link an app can send changes nothing.
    if (!IsComeBackLink(url)) {
        engine::Log::Info("OnDeepLinkReceived: not a come-back link");
        return;
    }
    mComeBackTag_ = true;
    SaveOtherInfo(mArchiveData_.get(), true, false);
    Sync();
}

void GameManager::OnGoogleLogin(int type, const std::string& googleId) {
    // Types 0 and 2 are logged as success, but both outcomes call LoginCallback, so a failed
    // sign-in also ends the wait instead of running into the timeout.
    const bool success = type == 0 || type == 2;
    engine::Log::Info(success ? "OnGoogleLogin success " + googleId.substr(0, 8) : "OnGoogleLogin failed");
    LoginCallback(false);
}

// The argument is ignored: what counts is that an answer came. The flag and the cancelled timer
// together keep the timeout from reporting a missing one.
void GameManager::LoginCallback(bool) {
    HasRequestLogin = true;
    StopDelayActionByName(kSignInTimeoutKey);
}

// With no live manager the answer is an empty string, which callers such as BindSocialAccount
// treat as having no uuid.
std::string GameManager::LoginUuid() {
    const GameManager* gm = LiveGameManager();
    return gm ? gm->mSaveLink_->LoginUuid() : std::string();
}

std::string GameManager::LoginOpenID() {
    const GameManager* gm = LiveGameManager();
    return gm ? gm->mSaveLink_->LoginOpenID() : std::string();
}

// The identity file is written only for a new value.
void GameManager::SetLoginUuid(const std::string& uuid) {
    if (GameManager* gm = LiveGameManager(); gm && LoginUuid() != uuid) gm->mSaveLink_->SetLoginUuid(uuid);
}

void GameManager::SetLoginOpenID(const std::string& openId) {
    if (GameManager* gm = LiveGameManager(); gm && LoginOpenID() != openId) gm->mSaveLink_->SetLoginOpenID(openId);
}

// Without a manager or identity data the anonymous login is offered. Otherwise it is offered only
// while the current uuid, or the device id if there is none, has no open id bound to it.
bool GameManager::IsShowAnonymousLogin() {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->mUuidData_) return true;
    std::string uuid = gm->mSaveLink_->LoginUuid();
    if (uuid.empty()) uuid = DeviceID();
    return !gm->mSaveLink_->IsBindOpenId(uuid);
}

std::string GameManager::GetLoginUserName() const {
    const std::string me = NimboSdk::Instance().Me();
    // Only the length is logged, because the profile holds the player's personal data.
    engine::Log::Info("GetLoginUserName: profile of " + std::to_string(me.size()) + " characters");
    // Exceptions are switched off, so text that is not JSON gives a discarded value; that is no
    // object, and the name comes back empty.
    const nlohmann::json profile = nlohmann::json::parse(me, nullptr, false);
    if (!profile.is_object()) return {};
    const auto name = profile.find("username");
    return name != profile.end() && name->is_string() ? name->get<std::string>() : std::string();
}

void GameManager::Login() {
    if (GAME_CN == 1) NimboSdk::Instance().Login();
}

void GameManager::Logout() {
    if (GAME_CN == 1) NimboSdk::Instance().Logout();
}

void GameManager::LoginByOpenIdGoSplash(const std::string& openId, const std::optional<std::string>& platform) {
    BindSocialAccount(openId, platform);
    mOnlineLink_->GoSplash();
}

// The order matters. Platform and open id are stored first because the mapping lookup reads them
// back through Platform() and LoginOpenID(). The fallback is the uuid held before the binding, or
// the device id, so an account without a mapping can keep the progress it already has.
void GameManager::BindSocialAccount(const std::string& openId, const std::optional<std::string>& platform) {
    SetPlatform(platform);
    SetLoginOpenID(openId);
    std::string fallback = LoginUuid();
    if (fallback.empty()) fallback = DeviceID();
    SetLoginUuid(mSaveLink_->FindMappedUUid(LoginOpenID(), Platform(), fallback));
    mSaveLink_->MarkSocialSignIn(Platform());
}

void GameManager::SetIsNeedVipCompensation(bool value) {
    mIsNeedVipCompensation = value;
    // Only turning the flag on generates tickets, but both values are saved.
    if (value) GeneratorVip20MovieTicket();
    SaveOtherInfo(mArchiveData_.get(), true, false);
}

void GameManager::GeneratorVip20MovieTicket() {
    mOnlineLink_->GeneratorVip20MovieTicket();
}

void GameManager::GenerateVipMovieTickets() {
    mOnlineLink_->GenerateVipMovieTickets();
}

void GameManager::SetNoticeMsg(const std::string& msg) {
    mNoticeMsg_ = msg;
    SaveOtherInfo(mArchiveData_.get(), true, false);
}

void GameManager::SetNotice(const std::string& msg, int type) {
    mSaveLink_->CheckNotice(msg, type);
}

}  // namespace game
