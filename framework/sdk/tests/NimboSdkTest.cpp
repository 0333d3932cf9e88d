/*
 * Tests the bridge between the game and the device SDK in both directions: what each call sends,
 * what it answers, and how device messages come back as events. Without a usable bridge class the
 * calls answer fixed defaults and send nothing; with the fake installed before Init they are
 * recorded as text, arguments included. Init opens the bridge, sends onCreate and then the
 * listener's onStart, and sets up the file cache. The ad timing tests move engine::Clock by hand,
 * because the back-home ad depends on how long the player was away.
 */
#include "framework/sdk/NimboSdk.h"
#include "tests/support/SdkBridgeTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using engine::SdkCall;
using engine::ToString;
using game::NimboSdk;
using game::NimboSdkListener;

class NimboSdkTest : public testsupport::SdkBridgeTest {
protected:
    // Looks the instance up on every call, so a test that resets the runtime goes on with the
    // current one.
    NimboSdk& sdk() { return NimboSdk::Instance(); }
    std::string Last(const std::string& method) {
        const SdkCall* c = fake->LastCall(method);
        return c ? ToString(*c) : "<none>";
    }
};

// The overloads turn each answer into text, so one table can hold every return type. Pass a
// std::string and not a literal: a char pointer converts to bool before it converts to
// std::string, and would print true.
std::string Show(bool b) {
    return b ? "true" : "false";
}
std::string Show(int i) {
    return std::to_string(i);
}
// Needed next to the int overload: a 64-bit value converts equally well to int, double or bool, so
// without it the call would be ambiguous.
std::string Show(std::int64_t i) {
    return std::to_string(i);
}
std::string Show(double d) {
    return fmt::format("{}", d);
}
// The quotes keep an empty string apart from an absent one, which prints as null.
std::string Show(const std::string& s) {
    return "\"" + s + "\"";
}
std::string Show(const std::optional<std::string>& s) {
    return s ? Show(*s) : "null";
}

// Every answering operation with the SDK absent, before Init and after an Init that found no SDK.
TEST_F(NimboSdkTest, AbsentSdkAnswersTheDocumentedDefaults) {
    struct Row {
        const char* operation;
        // Takes the bridge as an argument, so the same row can run before and after Init.
        std::function<std::string(NimboSdk&)> call;
        const char* answer;
    };
    // The defaults are not all false or empty: HasNotch, IsNetworkConnected and HasGDPR answer
    // true, free memory answers -1, and GetExtraData is absent where most text answers are
    // strings.
    const Row rows[] = {
        {"HasNotch", [](NimboSdk& s) { return Show(s.HasNotch()); }, "true"},
        {"GetNotchHeight", [](NimboSdk& s) { return Show(s.GetNotchHeight()); }, "0"},
        {"HasRewardAd", [](NimboSdk& s) { return Show(s.HasRewardAd("freevideo")); }, "false"},
        {"CheckSubscriptionActive", [](NimboSdk& s) { return Show(s.CheckSubscriptionActive(3)); }, "false"},
        {"GetExtraData", [](NimboSdk& s) { return Show(s.GetExtraData()); }, "null"},
        {"GetAppStoreVersion", [](NimboSdk& s) { return Show(s.GetAppStoreVersion()); }, "\"Default\""},
        {"IsLogin", [](NimboSdk& s) { return Show(s.IsLogin()); }, "false"},
        {"Me", [](NimboSdk& s) { return Show(s.Me()); }, "\"\""},
        {"GetPaymentDatas", [](NimboSdk& s) { return Show(s.GetPaymentDatas()); }, "\"{}\""},
        {"GetConfig", [](NimboSdk& s) { return Show(s.GetConfig(NimboSdk::CONFIG_KEY_APP_ID)); }, "\"_\""},
        {"IsNetworkConnected", [](NimboSdk& s) { return Show(s.IsNetworkConnected()); }, "true"},
        {"GetRemoteConfigInt", [](NimboSdk& s) { return Show(s.GetRemoteConfigInt("loading_map")); }, "0"},
        {"GetRemoteConfigBoolean", [](NimboSdk& s) { return Show(s.GetRemoteConfigBoolean("AB_vibrate")); }, "false"},
        {"GetRemoteConfigString", [](NimboSdk& s) { return Show(s.GetRemoteConfigString("coin_reward")); }, "\"\""},
        {"HasGDPR", [](NimboSdk& s) { return Show(s.HasGDPR()); }, "true"},
        {"GetFreeMemSize", [](NimboSdk& s) { return Show(s.GetFreeMemSize()); }, "-1"},
        {"GetPaymentData", [](NimboSdk& s) { return Show(s.GetPaymentData(1)); }, "\"{}\""},
        {"GetConfig(package)", [](NimboSdk& s) { return Show(s.GetConfig("pkg", 1)); }, "\"\""},
        {"GetMePictureURL", [](NimboSdk& s) { return Show(s.GetMePictureURL()); }, "\"\""},
        {"HasBanner", [](NimboSdk& s) { return Show(s.HasBanner("b")); }, "false"},
        {"HasInterstitial", [](NimboSdk& s) { return Show(s.HasInterstitial("t")); }, "false"},
        {"ShowNativeAd", [](NimboSdk& s) { return Show(s.ShowNativeAd("t", 1, 2, "{}")); }, "false"},
        {"GetKeyHashSha1", [](NimboSdk& s) { return Show(s.GetKeyHashSha1()); }, "\"\""},
        {"GetIdCardVerifyedAge", [](NimboSdk& s) { return Show(s.GetIdCardVerifyedAge()); }, "0"},
        {"GetFriends", [](NimboSdk& s) { return Show(s.GetFriends()); }, "\"\""},
        {"IsPaymentValid", [](NimboSdk& s) { return Show(s.IsPaymentValid()); }, "false"},
        {"CacheUrl", [](NimboSdk& s) { return Show(s.CacheUrl("u")); }, "\"\""},
        {"HasApp", [](NimboSdk& s) { return Show(s.HasApp("p")); }, "false"},
        {"EncodeParams", [](NimboSdk& s) { return Show(s.EncodeParams("d")); }, "\"\""},
        {"GetRemoteConfigLong", [](NimboSdk& s) { return Show(s.GetRemoteConfigLong("k")); }, "0"},
        {"GetRemoteConfigDouble", [](NimboSdk& s) { return Show(s.GetRemoteConfigDouble("k")); }, "0"},
        {"IsGoogleLogin", [](NimboSdk& s) { return Show(s.IsGoogleLogin()); }, "false"},
        {"GetMeId", [](NimboSdk& s) { return Show(s.GetMeId()); }, "\"MeId\""},
        {"GetPushData", [](NimboSdk& s) { return Show(s.GetPushData()); }, "\"{}\""},
        {"IsIPhoneX", [](NimboSdk& s) { return Show(s.IsIPhoneX()); }, "false"},
    };
    // The pass without Init has to come first, since Init stays in effect for the rest of the
    // test.
    for (bool initialised : {false, true}) {
        if (initialised) sdk().Init();
        for (const auto& row : rows) EXPECT_EQ(row.call(sdk()), row.answer) << row.operation << " init=" << initialised;
    }
    // An absent SDK is a normal state, so not one of these calls may log an error.
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Text();
}

TEST_F(NimboSdkTest, NothingReachesAHiddenSdkAndTheAdClockStillMoves) {
    // The fake is installed but its bridge class cannot be found, so Init leaves _class empty.
    UseFakeSdk().HideClass(NimboSdk::kBridgeClassName);
    sdk().Init();
    EXPECT_FALSE(sdk()._class);
    sdk().ShowBanner(4);
    sdk().PayWithPayload(5, "p", "app");
    sdk().TrackEvent("c", "action,v");
    sdk().UM_onEventValue("e", {{"k", "v"}});
    engine::Clock::AdvanceSeconds(2.5);
    sdk().ShowRewardAd("freevideo", 1);
    // The time of the rewarded ad is noted even though nothing was sent: 2.5 seconds after the
    // start is kStartMs + 2500.
    EXPECT_DOUBLE_EQ(sdk().BACK_HOME_AD_TIME, static_cast<double>(kStartMs + 2500));
    // The text after << is built only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(fake->Calls().empty()) << ToString(fake->Calls().front());
    EXPECT_FALSE(log.Contains("showBanner"));
}

TEST_F(NimboSdkTest, InitOpensTheBridgeOnceWithTheActivity) {
    UseFakeSdk();
    sdk().Init();
    ASSERT_TRUE(sdk()._class);
    EXPECT_EQ(Last("onCreate"), std::string(NimboSdk::kBridgeClassName) + ".onCreate(object#1)");
    EXPECT_NE(NimboSdkListener::Instance(), nullptr);
    EXPECT_NE(sdk().lruCache, nullptr);
    // A second Init finds the bridge open and does not send onCreate again.
    sdk().Init();
    EXPECT_EQ(fake->CallCount("onCreate"), 1u);
}

TEST_F(NimboSdkTest, TheDeviceHearsCreateThenStart) {
    UseFakeSdk();
    sdk().Init();
    std::vector<std::string> methods;
    for (const engine::SdkCall& call : fake->Calls()) methods.push_back(call.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"onCreate", "onStart"}));

    // A listener made before the bridge opens has its start sent once it is open.
    engine::Runtime::Reset();
    UseFakeSdk();
    // Creating the listener this early leaves its onStart waiting, because there is no bridge to
    // send it through.
    NimboSdkListener::Instance();
    EXPECT_EQ(fake->CallCount("onStart"), 0u);
    sdk().Init();
    methods.clear();
    for (const engine::SdkCall& call : fake->Calls()) methods.push_back(call.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"onCreate", "onStart"}));
}

TEST_F(NimboSdkTest, AFailedInitLeavesTheSdkAbsent) {
    // The class is found this time, but the first call into it fails.
    UseFakeSdk().Fail("onCreate", "no activity");
    sdk().Init();
    EXPECT_TRUE(log.Contains("NimboSdk Init Error:::\nno activity", engine::LogLevel::Error));
    EXPECT_FALSE(sdk()._class);
    // true is the answer for an absent SDK, so the bridge has gone back to its defaults. The file
    // cache is still created after such a failure.
    EXPECT_TRUE(sdk().HasNotch());
    EXPECT_NE(sdk().lruCache, nullptr);
}

TEST_F(NimboSdkTest, CallsCarryTheirArgumentsInOrder) {
    UseFakeSdk();
    sdk().Init();
    // Supplies the address that pay and changeSku send to the device.
    NimboSdk::PayUrlFunc = [] { return std::string("https://verify.test/pay"); };
    sdk().PayWithPayload(5, "order 7&gift=yes/ü", "com.app");
    sdk().ChangeSkuWithPayload(1, 2, "a b");
    sdk().ShowRewardAd("freevideo", 1);
    sdk().ShowAd("LevelEnd");
    sdk().TrackEvent("level_begin", "action,level_1");
    sdk().TrackEvent("c", "a", "l", 3);
    sdk().GetConfig(NimboSdk::CONFIG_KEY_COUNTRY);
    sdk().ShowBanner(NimboSdk::POS_BANNER_MIDDLE_BOTTOM);
    sdk().UM_onEventValue("buy", {{"item", "gem"}});

    const std::string bridge = NimboSdk::kBridgeClassName;
    // Everything outside the unreserved characters is escaped byte by byte: a space becomes %20,
    // "&" %26, "=" %3D, "/" %2F, and the last letter its two UTF-8 bytes %C3%BC.
    EXPECT_EQ(Last("pay"), bridge + ".pay(5, \"order%207%26gift%3Dyes%2F%C3%BC\")");
    EXPECT_EQ(Last("setPayVerifyUrl"), bridge + ".setPayVerifyUrl(\"https://verify.test/pay\")");
    EXPECT_EQ(Last("changeSku"), bridge + ".changeSku(1, 2, \"a%20b\")");
    EXPECT_EQ(Last("showRewardAd"), bridge + ".showRewardAd(\"freevideo\", 1)");
    EXPECT_EQ(Last("showFullAd"), bridge + ".showFullAd(\"LevelEnd\")");
    EXPECT_EQ(Last("trackEvent"), bridge + ".trackEvent(\"c\", \"a\", \"l\", 3)");
    // Both TrackEvent forms use the same device method. The first call recorded has two arguments,
    // and the last one, checked above, has four.
    EXPECT_EQ(fake->CallsTo("trackEvent").front().args.size(), 2u);
    EXPECT_EQ(Last("getConfig"), bridge + ".getConfig(7)");
    EXPECT_EQ(Last("showBanner"), bridge + ".showBanner(4)");
    EXPECT_TRUE(log.Contains("showBanner", engine::LogLevel::Warning));
    ASSERT_NE(fake->LastCall("put"), nullptr);
    // The map travels as a device object filled through put, so the second argument must be the
    // very object put was called on.
    EXPECT_EQ(fake->LastCall("UM_onEventValue")->args[1], engine::SdkValue(fake->LastCall("put")->target));
    // The payment provider's address is sent before the change; the app id never leaves.
    for (const auto& c : fake->Calls()) EXPECT_EQ(ToString(c).find("com.app"), std::string::npos);
}

TEST_F(NimboSdkTest, AnswersComeFromTheSdk) {
    auto& f = UseFakeSdk();
    f.Answer("hasNotch", false);
    f.Answer("getConfig", std::string("US"));
    f.Answer("me", std::string(R"({"name":"Ace","picture":"https://img.test/a.png"})"));
    // Five billion does not fit in 32 bits, so a narrower type on the way would change the answer.
    f.Answer("getFreeMem", std::int64_t{5'000'000'000});
    // A call that fails on the device gives the same answer as an absent SDK, here false.
    f.Fail("isSubscriptionActive", "billing service down");
    f.Answer("getPaymentDatas", std::string(R"({"14": {"price": "$0.99"}})"));
    sdk().Init();
    // The store data has no device method: the answer is always an empty object, and the device is not asked.
    EXPECT_EQ(sdk().GetPaymentDatas(), "{}");
    EXPECT_EQ(f.CallCount("getPaymentDatas"), 0u);
    EXPECT_FALSE(sdk().HasNotch());
    EXPECT_EQ(sdk().GetConfig(NimboSdk::CONFIG_KEY_COUNTRY), "US");
    // The address is taken from the "picture" field of the JSON that me returns.
    EXPECT_EQ(sdk().GetMePictureURL(), "https://img.test/a.png");
    EXPECT_EQ(sdk().GetFreeMemSize(), 5'000'000'000);
    EXPECT_FALSE(sdk().CheckSubscriptionActive(9));
    EXPECT_TRUE(log.Contains(" CheckSubscriptionActive : 9"));
}

// The type of the last interstitial sets the shortest absence before a back-home ad, in
// milliseconds: 2000 after back, 60000 after once. This works without the SDK.
TEST_F(NimboSdkTest, TypedInterstitialsSetTheBackHomeDelta) {
    sdk().ShowAd("t", static_cast<int>(NimboSdk::FullAdType::back));
    EXPECT_EQ(sdk().homeAdMinDeltaMillisecond, 2000);
    EXPECT_EQ(sdk().lastFullAdType, 1);
    sdk().ShowAd("t", static_cast<int>(NimboSdk::FullAdType::once));
    EXPECT_EQ(sdk().homeAdMinDeltaMillisecond, 60000);
}

TEST_F(NimboSdkTest, BackHomeAdShowsAfterALongEnoughTripAway) {
    UseFakeSdk();
    sdk().Init();
    sdk().enableBackHomeAd(true);
    // Sets the tag and a shortest absence of 1000 ms, which the rest of the test measures against.
    sdk().InitBackHomeAd("custom", 1000);
    sdk().Rate();  // the player leaves for the store: not a trip home
    engine::Clock::AdvanceSeconds(0.5);
    // The pause comes only 0.5 seconds after Rate, so it is put down to that call. The ad is not
    // armed, and even five seconds away shows nothing.
    sdk().OnPause();
    EXPECT_FALSE(sdk().canShowBackHomeAd);
    engine::Clock::AdvanceSeconds(5);
    sdk().OnResume();
    EXPECT_EQ(fake->CallCount("showFullAd"), 0u);

    engine::Clock::AdvanceSeconds(5);
    // Five more seconds have passed, so this pause counts as the player leaving and arms the ad.
    sdk().OnPause();
    EXPECT_TRUE(sdk().canShowBackHomeAd);
    engine::Clock::AdvanceSeconds(0.5);
    sdk().OnResume();  // back too soon
    EXPECT_EQ(fake->CallCount("showFullAd"), 0u);

    engine::Clock::AdvanceSeconds(5);
    sdk().OnPause();
    // Two seconds away is past the 1000 ms limit, so the resume shows the ad under the custom tag.
    engine::Clock::AdvanceSeconds(2);
    sdk().OnResume();
    EXPECT_EQ(Last("showFullAd"), std::string(NimboSdk::kBridgeClassName) + ".showFullAd(\"custom\")");
    // Showing the ad has replaced the 1000 set above with 2000, the value that the back type sets.
    EXPECT_EQ(sdk().homeAdMinDeltaMillisecond, 2000);
}

TEST_F(NimboSdkTest, GoogleLoginFailsAtOnceWithoutTheSdk) {
    std::vector<NimboSdk::GoogleEventType> seen;
    auto sub =
        NimboSdkListener::OnLoginGoogleEvent.Subscribe([&](NimboSdk::GoogleEventType t, const std::string& data) {
            seen.push_back(t);
            EXPECT_EQ(data, "");
        });
    // The event is raised inside this call: no frame is run before the check, and the data is
    // empty.
    sdk().LoginGoogle();
    EXPECT_EQ(seen, std::vector<NimboSdk::GoogleEventType>{NimboSdk::GoogleEventType::LoginFailed});
}

TEST_F(NimboSdkTest, SdkMessagesReachTheListenerInTheNextFrame) {
    auto& f = UseFakeSdk();
    // One pay call is answered by two messages, which must arrive in the order they were scripted.
    f.Reply("pay", NimboSdkListener::kObjectName, "onPaymentSuccess", "5");
    f.Reply("pay", NimboSdkListener::kObjectName, "onReceiveBillPrices", "{}");
    sdk().Init();
    std::vector<std::string> seen;
    auto pay = NimboSdkListener::OnPaymentEvent.Subscribe(
        [&](NimboSdk::PaymentResult r, int id) { seen.push_back(fmt::format("pay {} {}", int(r), id)); });
    auto prices = NimboSdkListener::OnReceivePaymentsPrice.Subscribe([&](const std::string& d) { seen.push_back(d); });
    sdk().Pay(5);
    // Messages wait for the next frame, so nothing has been delivered while Pay itself was
    // running.
    EXPECT_TRUE(seen.empty());
    RunFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"pay 1 5", "{}"}));
}

TEST_F(NimboSdkTest, ListenerForwardsTheAppLifecycle) {
    UseFakeSdk();
    sdk().Init();
    // Drops the onCreate and onStart that Init sent, so the list below holds only the lifecycle
    // calls.
    fake->ClearCalls();
    engine::Runtime::SetPaused(true);
    engine::Runtime::SetPaused(false);
    // Quitting sends two calls, onStop and then onDestroy.
    engine::Runtime::Quit();
    std::vector<std::string> methods;
    for (const auto& c : fake->Calls()) methods.push_back(c.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"onPause", "onResume", "onStop", "onDestroy"}));
}

TEST_F(NimboSdkTest, HelpersOfTheBridge) {
    EXPECT_EQ(NimboSdk::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(NimboSdk::CalculateMD5Hash("https://cdn.test/a.png"),
              NimboSdk::CalculateMD5Hash("https://cdn.test/a.png"));
    // Letters, digits and "-", "_", ".", "~" pass unchanged. The marks !*'() are escaped too,
    // although some encoders leave them alone.
    EXPECT_EQ(NimboSdk::EscapeDataString("AZaz09-_.~ !*'()"), "AZaz09-_.~%20%21%2A%27%28%29");
    // Must be read before PayUrlFunc is set, since the default applies only while there is no
    // function.
    EXPECT_EQ(sdk().payUrl_(), NimboSdk::DefaultPayVerifyUrl);
    NimboSdk::PayUrlFunc = [] { return std::string("https://p.test"); };
    EXPECT_EQ(sdk().payUrl_(), "https://p.test");
    // This operation throws whether or not an SDK is there, so game code cannot call it as it does
    // the others.
    EXPECT_THROW(sdk().setUserProperty("a", "b"), std::logic_error);
    sdk().PushLocalNotification("daily", "t", "c", 0, NimboSdk::LocalPushType::DayCycle, true, "", "");
    EXPECT_TRUE(log.Contains("pushLocalMessage:daily"));
}

}  // namespace
