#pragma once

#include "framework/sdk/FileLRUCache.h"
#include "platform/sdk/Sdk.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace game {

// The bridge to the maker's SDK. Every forwarding operation calls one static method of the SDK's bridge
// class; until Init has opened that class (and wherever it cannot be opened) each answers a fixed default
// and does nothing else. Later answers arrive as messages to NimboSdkListener. Main thread only.
class NimboSdk {
public:
    static constexpr const char* kBridgeClassName = "com.nimbo.sdk.NimboBridge";

    static constexpr int POS_BANNER_LEFT_TOP = 1;
    static constexpr int POS_BANNER_LEFT_BOTTOM = 2;
    static constexpr int POS_BANNER_MIDDLE_TOP = 3;
    static constexpr int POS_BANNER_MIDDLE_BOTTOM = 4;
    static constexpr int POS_BANNER_MIDDLE_MIDDLE = 5;
    static constexpr int POS_BANNER_RIGHT_TOP = 6;
    static constexpr int POS_BANNER_RIGHT_BOTTOM = 7;
    static constexpr int POS_BANNER_LEFT_MIDDLE = 8;
    static constexpr int POS_BANNER_RIGHT_MIDDLE = 9;

    static constexpr int ANIMATE_BANNER_NONE = 0;
    static constexpr int ANIMATE_BANNER_TOP = 1;
    static constexpr int ANIMATE_BANNER_BOTTOM = 2;
    static constexpr int ANIMATE_BANNER_LEFT = 4;
    static constexpr int ANIMATE_BANNER_RIGHT = 8;
    static constexpr int ANIMATE_BANNER_ROTATION = 16;

    static constexpr const char* M_START = "start";
    static constexpr const char* M_PAUSE = "pause";
    static constexpr const char* M_PASSLEVEL = "passlevel";
    static constexpr const char* M_PASSLEVEL_1 = "passlevel1";
    static constexpr const char* M_CUSTOM = "custom";

    static constexpr int PAYMENT_RESULT_SUCCESS = 1;
    static constexpr int PAYMENT_RESULT_FAILS = 2;
    static constexpr int PAYMENT_RESULT_CANCEL = 3;

    static constexpr int CONFIG_KEY_APP_ID = 1;
    static constexpr int CONFIG_KEY_LEADER_BOARD_URL = 2;
    static constexpr int CONFIG_KEY_API_VERSION = 3;
    static constexpr int CONFIG_KEY_SCREEN_WIDTH = 4;
    static constexpr int CONFIG_KEY_SCREEN_HEIGHT = 5;
    static constexpr int CONFIG_KEY_LANGUAGE = 6;
    static constexpr int CONFIG_KEY_COUNTRY = 7;
    static constexpr int CONFIG_KEY_VERSION_CODE = 8;
    static constexpr int CONFIG_KEY_VERSION_NAME = 9;
    static constexpr int CONFIG_KEY_PACKAGE_NAME = 10;
    static constexpr int CONFIG_KEY_UUID = 11;
    static constexpr int CONFIG_KEY_CHANNEL = 20;

    static constexpr int ADTYPE_OTHER = -1;
    static constexpr int ADTYPE_INTERTITIAL = 1;
    static constexpr int ADTYPE_VIDEO = 2;
    static constexpr int ADTYPE_BANNER = 3;
    static constexpr int ADTYPE_ICON = 4;
    static constexpr int ADTYPE_NATIVE = 5;

    enum class AdEventType {
        FullAdLoadCompleted = 1,
        FullAdLoadFailed = 2,
        RewardAdLoadFailed = 3,
        RewardAdLoadCompleted = 4,
        RewardAdShown = 5,
        RewardAdShowFinished = 6,
        RewardAdShowFailed = 7,
        RewardAdClosed = 8,
        RewardAdClicked = 9,
        FullAdClosed = 10,
        FullAdShown = 11,
        FullAdClicked = 12,
        BannerAdClicked = 13,
        CrossAdClicked = 14,
        AdLoadCompleted = 15,
        AdLoadFailed = 16,
        AdShown = 17,
        AdClosed = 18,
        AdClicked = 19,
        IconAdClicked = 20,
        NativeAdClicked = 21,
    };
    enum class PaymentResult { Success = 1, Failed = 2, Cancel = 3, PaymentSystemError = 4, PaymentSystemValid = 5 };
    enum class SnsEventType {
        LoginSuccess = 1,
        LoginFailed = 2,
        InviteSuccess = 3,
        InviteFailed = 4,
        ChallengeSuccess = 5,
        ChallengeFailed = 6,
        LikeSuccess = 7,
        LikeFailed = 8,
        ShareSuccess = 9,
        ShareFailed = 10,
        ShareCancel = 11,
    };
    enum class GoogleEventType {
        SilentLoginSuccess = 0,
        SilentLoginFailed = 1,
        LoginSuccess = 2,
        LoginFailed = 3,
        LogoutSuccess = 4,
        LogoutFailed = 5,
        UpdateLeaderBoardSuccess = 6,
        UpdateLeaderBoardFailed = 7,
        UpdateAchievementSuccess = 8,
        UpdateAchievementFailed = 9,
    };
    enum class NetworkStatus {
        StatusUnknown = -1,
        StatusNotReachable = 0,
        StatusReachableViaWWAN = 1,
        StatusReachableViaWiFi = 2,
        StatusReachable = 3,
    };
    enum class FullAdType { once = 0, back = 1, flash = 2, settle = 3, none = 4 };
    enum class LocalPushType {
        NoCycle = 0,
        YearCycle = 4,
        MonthCycle = 8,
        DayCycle = 16,
        HourCycle = 32,
        MinuteCycle = 64,
        SecondCycle = 128,
        WeekDayCycle = 512,
        WeekDayOrDinalCycle = 1024,
    };

    using FileLRUCache = game::FileLRUCache;
    using FileResult = FileLRUCache::FileResult;

    // Provider of the purchase-verification address; set by the game controller.
    static std::function<std::string()> PayUrlFunc;
    // The address payUrl_ answers when the provider gives none (a setting).
    static std::string DefaultPayVerifyUrl;

    static NimboSdk& Instance();
    // Whether the bridge was made (by Instance) since the last reset.
    static bool Exists();
    // Drops the singleton and the address provider, so the next Instance starts over (a reset hook).
    static void Internal_Reset();

    engine::SdkClass _class;
    bool paymentSystemValid = false;
    std::string BACK_HOME_ADPOS = "custom";
    bool BACK_HOME_AD_ENABLE = false;
    double BACK_HOME_AD_TIME = 0;
    bool canShowBackHomeAd = false;
    int homeAdMinPauseMillisecond = 1000;
    int homeAdMinDeltaMillisecond = 1000;
    int lastFullAdType = static_cast<int>(FullAdType::none);
    double pauseTime = 0;
    std::unique_ptr<FileLRUCache> lruCache;
    // The listener's start came while the bridge was closed; Init sends it once the bridge is open.
    bool startPending_ = false;

    // Milliseconds since 1970-01-01 00:00 of the device's local wall clock.
    static double Now();
    // Percent-escapes all but the unreserved characters (letters, digits, "-", "_", ".", "~") of the UTF-8 text.
    static std::string EscapeDataString(std::string_view text);
    static std::string CalculateMD5Hash(std::string_view input);

    void Init();

    // Operations the game uses.
    bool HasNotch();
    int GetNotchHeight();
    void ShowBanner(int pos);
    void ShowAd(const std::string& tag);
    bool HasRewardAd(const std::string& tag);
    void ShowRewardAd(const std::string& tag, int rewardId);
    void HasPaid(int billingId);
    bool CheckSubscriptionActive(int billingId);
    void ChangeSkuWithPayload(int oldBillingID, int newBillingID, const std::string& payloadData);
    void PayWithPayload(int billingId, const std::string& payloadData, const std::string& appid);
    void ForceQuit();
    std::optional<std::string> GetExtraData();
    void TrackEvent(const std::string& category, const std::string& keyValueData);
    std::string GetAppStoreVersion() { return "Default"; }
    void Rate();
    void CheckUpdate();
    void LoginNoAnonymous();
    void Login();
    void VerifyIdCard();
    void SetIdCardVerified(int age);
    bool IsLogin();
    void Logout();
    std::string Me();
    // The store's prices, a JSON object keyed by pay id; "{}" without the SDK.
    std::string GetPaymentDatas();
    std::string GetConfig(int configId);
    void Toast(const std::string& message);
    bool IsNetworkConnected() { return true; }
    void PushLocalNotification(const std::string& key, const std::string& title, const std::string& content,
                               std::int64_t pushTime, LocalPushType interval, bool useSound,
                               const std::string& soundName, const std::string& userInfo);
    void CancelLocalNotification(const std::string& key);
    void JoinQQGroup(const std::string& id, const std::string& key);
    int GetRemoteConfigInt(const std::string& remoteKey);
    bool GetRemoteConfigBoolean(const std::string& remoteKey);
    std::string GetRemoteConfigString(const std::string& remoteKey);
    void SetUserProperty(const std::string& key, const std::string& value);
    void ShowPrivacyDialog();
    void ShowUserAgreementDialog();
    void LoginGoogle();

    // App lifecycle, forwarded by the listener object.
    void OnStart();
    void OnPause();
    void OnResume();
    void OnStop();
    void OnDestroy();
    void OnExit();

    // The rest of the SDK's interface.
    void ShowBanner(const std::string& tag, int pos);
    void ShowBanner(const std::string& tag, int pos, int animate);
    bool HasBanner(const std::string& tag);
    void CloseBanner();
    void ShowAd(const std::string& tag, int adType);
    bool HasInterstitial(const std::string& tag);
    void ShowMore();
    bool HasRewardAd();
    void ShowRewardAd(int rewardId);
    void InitBackHomeAd(const std::string& adPos, int minPauseMillisecond);
    void enableBackHomeAd(bool enabled) { BACK_HOME_AD_ENABLE = enabled; }
    void BackHomeAdTimeDelta(int minAdTimeDelta) { homeAdMinDeltaMillisecond = minAdTimeDelta; }
    bool IsPayEnabled() const { return paymentSystemValid; }
    void SetPaymentSystemValid(bool valid) { paymentSystemValid = valid; }
    void Pay(int billingId);
    void SetPayVerifyUrl(const std::string& url);
    std::string payUrl_() const;
    void Share();
    void TrackEvent(const std::string& category, const std::string& action, const std::string& label, int value);
    void TrackFinishLevel(const std::string& level);
    void TrackFinishAchievement(const std::string& achievement);
    void TrackFinishTutorial(const std::string& tutorial);
    std::int64_t GetFreeMemSize();
    void ShowNativeAd(const std::string& tag, int yPercent);
    bool ShowNativeAd(const std::string& tag, int xPixel, int yPixel, const std::string& configJson);
    bool ShowNativeAdWithFrame(const std::string& tag, int xPixel, int yPixel, int width, int height,
                               const std::string& configJson);
    void CloseNativeAd(const std::string& tag);
    void HideNativeAd(const std::string& tag);
    bool HasNativeAd(const std::string& tag);
    void ShowZestleIconAd(int x, int y, int w, int h, const std::string& configJson);
    void ShowZestleBannerAd(int x, int y, int w, int h, const std::string& configJson);
    void ShowZestleVideoAd(const std::string& configJson);
    void CloseZestleIconAd();
    void CloseZestleBannerAd();
    bool HasZestleAd();
    std::string GetKeyHashSha1();
    void LoginNoAnonymousCancelable();
    int GetIdCardVerifyedAge();
    void Invite();
    void Like();
    void Challenge(const std::string& title, const std::string& message);
    std::string GetFriends();
    std::string GetMePictureURL();
    std::string GetPaymentData(int billingId);
    bool IsPaymentValid();
    std::string CacheUrl(const std::string& url);
    void CacheUrl(int tag, const std::string& url);
    bool HasApp(const std::string& packageName);
    bool HasPlatformQuit();
    void LaunchApp(const std::string& packageName);
    void GetApp(const std::string& packageName);
    std::string GetConfig(const std::string& packageName, int configId);
    void Alert(const std::string& title, const std::string& message);
    bool HasGDPR();
    void ResetGDPR();
    void Suport(const std::string& email, const std::string& data);
    void PushNotification(const std::string& key, const std::string& title, const std::string& content,
                          std::int64_t pushTime, bool localTimeZone, const std::string& fbIds, const std::string& uuids,
                          const std::string& topics, int iosBadge, bool useSound, const std::string& soundName,
                          const std::string& userInfo);
    std::string EncodeParams(const std::string& dataStr);
    std::int64_t GetRemoteConfigLong(const std::string& key);
    double GetRemoteConfigDouble(const std::string& key);
    void SetUserTag(const std::string& tag);
    void ShowGameProtocolDialog();
    void UM_setPlayerLevel(int level);
    void UM_onEvent(const std::string& eventId);
    void UM_onEvent(const std::string& eventId, const std::string& eventLabel);
    void UM_onPageStart(const std::string& pageName);
    void UM_onPageEnd(const std::string& pageName);
    void UM_startLevel(const std::string& level);
    void UM_failLevel(const std::string& level);
    void UM_finishLevel(const std::string& level);
    void UM_pay(double money, const std::string& itemName, int number, double price);
    void UM_buy(const std::string& itemName, int count, double price);
    void UM_use(const std::string& itemName, int number, double price);
    void UM_bonus(const std::string& itemName, int number, double price, int trigger);
    void UM_onEventValue(const std::string& eventId, const std::map<std::string, std::string>& map);
    bool IsGoogleLogin();
    void SilentLoginGoogle();
    void LogoutGoogle();
    void UpdateGoogleLeaderBoard(const std::string& leaderBoardId, std::int64_t value);
    void ShowGoogleLeaderBoards();
    void ShowGoogleLeaderBoards(const std::string& leaderBoardId);
    void UpdateGoogleAchievement(const std::string& achievementId, int step);
    void ShowGoogleAchievements();
    std::string GetMeFirstName() { return "FirstName"; }
    std::string GetMeLastName() { return "LastName"; }
    std::string GetMeId() { return "MeId"; }
    std::string GetMeName() { return "MeName"; }
    std::string GetPushData() { return "{}"; }
    bool IsIPhoneX() { return false; }
    int GetScreenWidth();
    int GetScreenHeight();
    void FetchFriends(bool) {}
    void FetchScores() {}
    void Share(const std::string&, const std::string&, const std::string&) {}
    void RestorePayments() {}
    void SdkLog(const std::string&) {}
    void LoadAd(const std::string&) {}
    void ShowPopupIconAd() {}
    // Not part of the working interface: throws std::logic_error.
    [[noreturn]] void setUserProperty(const std::string& v1, const std::string& v2);
    void DownloadFile(const std::string& url, FileResult resultEvent);
    void LoadLocalFile(const std::string& filePath, const FileResult& resultEvent);

private:
    NimboSdk() = default;
    // Sets the ad clock: leaving the game right after this is not a trip "back home".
    void MarkAdClock() { BACK_HOME_AD_TIME = Now(); }

    template <class... A>
    void Send(std::string_view method, A&&... args) {
        if (_class) _class.CallStatic(method, std::forward<A>(args)...);
    }
    template <class R, class... A>
    R Ask(R absent, std::string_view method, A&&... args) {
        if (!_class) return absent;
        return _class.CallStatic<R>(method, std::forward<A>(args)...);
    }
};

}  // namespace game
