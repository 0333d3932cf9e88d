/*
 * Feeds text messages to the listener's callbacks and checks which events they raise and with what
 * values. A message is a name plus one string, often split at "|"; Dispatch finds the callback by
 * name, the callback parses the fields, and subscribers get typed arguments. Recorder turns every
 * raise into a line of text, so a table can state the whole outcome of a message. The later tests
 * cover what happens without subscribers, what reaches the log and how one event is cleared.
 */
#include "framework/sdk/NimboSdkListener.h"
#include "platform/engine/Log.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using game::NimboSdk;
using game::NimboSdkListener;
using L = NimboSdkListener;

// Subscribes to every event and writes each raise as one line.
class Recorder {
public:
    // Enum values are written as plain numbers and bools as true or false, so the expected text in
    // the table depends on the numeric values of the enums. The handlers capture this, so a
    // recorder has to stay at its address while it is subscribed.
    Recorder() {
        Hold(L::OnPaymentEvent, [this](NimboSdk::PaymentResult r, int id) { Add("pay({},{})", int(r), id); });
        Hold(L::OnPaymentWithPayloadEvent,
             [this](NimboSdk::PaymentResult r, int id, std::string p) { Add("payload({},{},{})", int(r), id, p); });
        Hold(L::OnNetworkChangedEvent, [this](NimboSdk::NetworkStatus s) { Add("net({})", int(s)); });
        Hold(L::OnSNSEvent, [this](NimboSdk::SnsEventType t, int v) { Add("sns({},{})", int(t), v); });
        Hold(L::OnCacheUrlResult, [this](bool ok, int tag, std::string p) { Add("cache({},{},{})", ok, tag, p); });
        Hold(L::OnLeaderBoardEvent, [this](bool submit, bool ok, std::string tag, std::string data) {
            Add("board({},{},{},{})", submit, ok, tag, data);
        });
        Hold(L::OnReceiveServerResult, [this](int id, bool ok, std::string d) { Add("server({},{},{})", id, ok, d); });
        Hold(L::OnReceivePaymentsPrice, [this](std::string d) { Add("prices({})", d); });
        Hold(L::OnReceiveServerExtra, [this](std::string d) { Add("extra({})", d); });
        Hold(L::OnReceiveNotificationData, [this](std::string d) { Add("notification({})", d); });
        Hold(L::OnDeepLinkReceivedEvent, [this](std::string d) { Add("link({})", d); });
        Hold(L::OnAdEvent, [this](NimboSdk::AdEventType t, int reward, std::string tag, int adType) {
            Add("ad({},{},{},{})", int(t), reward, tag, adType);
        });
        Hold(L::OnResumeAdEvent, [this] { Add("resumeAd()"); });
        Hold(L::OnLogoutInGame, [this] { Add("logout()"); });
        Hold(L::OnSilentLoginGoogleEvent, [this](bool ok) { Add("silent({})", ok); });
        Hold(L::OnLoginGoogleEvent,
             [this](NimboSdk::GoogleEventType t, std::string d) { Add("google({},{})", int(t), d); });
        Hold(L::OnLogoutGoogleEvent, [this](bool ok) { Add("googleLogout({})", ok); });
        Hold(L::OnUpdateLeaderBoardEvent,
             [this](NimboSdk::GoogleEventType t, std::string id) { Add("gboard({},{})", int(t), id); });
        Hold(L::OnUpdateAchievementEvent,
             [this](NimboSdk::GoogleEventType t, std::string id) { Add("gachieve({},{})", int(t), id); });
        Hold(L::OnReceiveIdCardVerifiedResultEvent, [this](int age) { Add("age({})", age); });
        Hold(L::OnPrivacyAcceptEvent, [this](bool ok) { Add("privacy({})", ok); });
    }
    // Hands over the text and leaves it empty, so each table row sees only its own raises.
    std::string Take() { return std::exchange(lines_, {}); }

private:
    // Keeps the returned subscription for as long as the recorder lives; a handler stays attached
    // only while its subscription is held.
    template <class E, class F>
    void Hold(E& event, F f) {
        subs_.push_back(event.Subscribe(f));
    }
    // Joins several raises with ";" in the order they arrive, so a row can check order as well as
    // content. The format string is checked against its arguments at compile time.
    template <class... A>
    void Add(fmt::format_string<A...> f, A&&... a) {
        if (!lines_.empty()) lines_ += ";";
        lines_ += fmt::format(f, std::forward<A>(a)...);
    }
    std::vector<engine::Subscription> subs_;
    std::string lines_;
};

// No fake SDK is needed here, because the messages are handed straight to the callbacks.
class NimboSdkListenerTest : public testsupport::EngineTest {};

TEST_F(NimboSdkListenerTest, EveryCallbackParsesItsFields) {
    struct Case {
        // Dispatch answers whether the name is known, not whether the message was good, so it is
        // true even for rows that raise nothing.
        const char* method;
        // Where a callback splits its message, surplus fields are ignored: "3|1|d|more" still
        // delivers d. A deep link is passed on whole, with any "|" it contains.
        const char* message;
        // Empty means that the message was dropped and no event was raised.
        const char* raised;
    };
    // An ad line reads event, reward id, tag, ad type. "0|3|shop_free_gems|1" has status 0, so it
    // gives event 6 with reward 3, while a lone "0" carries no reward id and gives event 7 with
    // -1. The fourth field never shows in the result, yet text there drops the message. A failed
    // or cancelled payment raises the plain event first and then the payload event. An unreadable
    // billing id drops a plain success, but a success with payload becomes result 2 with id 0.
    const Case cases[] = {
        // Ads: tag "Default" and reward id -1 unless given.
        {"onReceiveReward", "0|3|shop_free_gems|1", "ad(6,3,shop_free_gems,2)"},
        {"onReceiveReward", "1|3", "ad(7,3,Default,2)"},
        {"onReceiveReward", "", "ad(7,-1,Default,2)"},
        {"onReceiveReward", "0", "ad(7,-1,Default,2)"},
        {"onReceiveReward", "x|3|tag", ""},
        {"onReceiveReward", "0|3|tag|notanumber", ""},
        {"onReceiveReward", "0|3|tag|1|extra", "ad(6,3,tag,2)"},
        {"onFullAdClosed", "start|junk", "ad(10,-1,start,1)"},
        {"onFullAdClosed", "", "ad(10,-1,Default,1)"},
        {"onFullAdClicked", "pause", "ad(12,-1,pause,1)"},
        {"onVideoAdClosed", "freevideo", "ad(8,-1,freevideo,2)"},
        {"onBannerAdClicked", "b", "ad(13,-1,b,3)"},
        {"onCrossAdClicked", "c", "ad(14,-1,c,-1)"},
        {"onAdShow", "9|t", "ad(12,-1,t,9)"},
        {"onAdShow", "", "ad(11,-1,Default,1)"},
        {"onAdShow", "2|t", "ad(5,-1,t,2)"},
        {"onAdShow", "4|t", "ad(17,-1,t,4)"},
        {"onAdShow", "x|t", "ad(12,-1,t,0)"},
        {"onAdClicked", "1|t", "ad(12,-1,t,1)"},
        {"onAdClicked", "2|t", "ad(9,-1,t,2)"},
        {"onAdClicked", "3|t", "ad(13,-1,t,3)"},
        {"onAdClicked", "4|t", "ad(20,-1,t,4)"},
        {"onAdClicked", "5|t", "ad(21,-1,t,5)"},
        {"adLoaded", "tag", "ad(15,-1,tag,-1)"},
        {"adLoaded", "tag|3", "ad(15,-1,tag,3)"},
        {"adLoaded", "tag|x", "ad(15,-1,tag,-1)"},
        {"OnResumeAd", "", "resumeAd()"},
        // Payments.
        {"onPaymentSuccess", "5", "pay(1,5)"},
        {"onPaymentSuccess", " 7 ", "pay(1,7)"},
        {"onPaymentSuccess", "abc", ""},
        {"onPaymentSuccess", "", ""},
        {"onPaymentSuccessWithPayload", "5|{\"o\":1}", "payload(1,5,{\"o\":1})"},
        {"onPaymentSuccessWithPayload", "5", ""},
        {"onPaymentSuccessWithPayload", "", ""},
        {"onPaymentSuccessWithPayload", "abc|p", "payload(2,0,p)"},
        {"onPaymentFail", "5", "pay(2,5);payload(2,5,)"},
        {"onPaymentFail", "x", ""},
        {"onPaymentCanceled", "6", "pay(3,6);payload(3,6,)"},
        {"onPaymentSystemError", "", "pay(4,-1)"},
        {"onPaymentSystemValid", "anything", "pay(5,-1)"},
        {"onReceiveBillPrices", "{\"1\":\"$1\"}", "prices({\"1\":\"$1\"})"},
        // The rest.
        {"onNetworkChanged", "0", "net(0)"},
        {"onNetworkChanged", "2", "net(3)"},
        {"onNetworkChanged", "-1", "net(0)"},
        {"onNetworkChanged", "wifi", ""},
        {"onDeepLinkReceived", "game://x?a|b", "link(game://x?a|b)"},
        {"onLogoutInGame", "", "logout()"},
        {"onReceiveIdCardVerifiedResult", "18", "age(18)"},
        {"onReceiveIdCardVerifiedResult", "", ""},
        {"onPrivacyAccept", "0", "privacy(true)"},
        {"onPrivacyAccept", "1", "privacy(false)"},
        {"onPrivacyAccept", "yes", ""},
        {"onReceiveLoginResult", "0", "sns(1,0)"},
        {"onReceiveLoginResult", "3", "sns(2,0)"},
        {"onReceiveInviteResult", "0", "sns(3,0)"},
        {"onReceiveLikeResult", "1", "sns(8,0)"},
        {"onReceiveChallengeResult", "4", "sns(5,4)"},
        {"onReceiveChallengeResult", "0", "sns(6,0)"},
        {"onSubmitSuccess", "lb", "board(true,true,lb,)"},
        {"onSubmitFailure", "lb", "board(true,false,lb,)"},
        {"onLoadSuccess", "lb|data", "board(false,true,lb,data)"},
        {"onLoadSuccess", "lb", ""},
        {"onLoadFailure", "lb", "board(false,false,lb,)"},
        {"onServerResult", "3|0|d", "server(3,true,d)"},
        {"onServerResult", "3|1|d|more", "server(3,false,d)"},
        {"onServerResult", "3|0", ""},
        {"onServerResult", "x|0|d", ""},
        {"onCacheUrlResult", "2|0|/p", "cache(true,2,/p)"},
        {"onCacheUrlResult", "2|1", "cache(false,2,)"},
        {"onCacheUrlResult", "2|0", ""},
        {"onCacheUrlResult", "2", ""},
        {"onReceiveServerExtra", "e", "extra(e)"},
        {"onReceiveNotificationData", "n", "notification(n)"},
        {"onSilentLoginGoogle", "1", "silent(true)"},
        {"onSilentLoginGoogle", "", "silent(false)"},
        {"onLogoutGoogle", "0", "googleLogout(false)"},
        {"onLoginGoogleSuccess", "{\"id\":1}", "google(2,{\"id\":1})"},
        {"onLoginGoogleFailure", "", "google(3,)"},
        {"onUpdateLeaderBoard", "lb", "gboard(7,-1)"},
        {"onUpdateLeaderBoard", "lb|", "gboard(7,lb)"},
        {"onUpdateLeaderBoard", "lb|1", "gboard(7,lb)"},
        {"onUpdateLeaderBoard", "lb|0", "gboard(6,lb)"},
        {"onUpdateAchievement", "a|0", "gachieve(8,a)"},
        {"onUpdateAchievement", "a|1", "gachieve(9,a)"},
    };
    Recorder recorder;
    // One recorder serves all rows, so Take must run after each Dispatch, or the text would spill
    // into the next row.
    for (const auto& c : cases) {
        EXPECT_TRUE(NimboSdkListener::Dispatch(c.method, c.message)) << c.method;
        EXPECT_EQ(recorder.Take(), c.raised) << c.method << "(\"" << c.message << "\")";
    }
    // Only a name that no callback has makes Dispatch answer false.
    EXPECT_FALSE(NimboSdkListener::Dispatch("onUnknown", "1"));
}

TEST_F(NimboSdkListenerTest, NothingIsParsedOrLoggedWithoutSubscribers) {
    // Runs every registered callback with the same message. None has a subscriber, so those that
    // look for one first return before parsing or logging.
    for (const auto& entry : NimboSdkListener::Callbacks()) entry.callback("0|3|tag");
    // Only the two payment callbacks log before looking for subscribers.
    EXPECT_EQ(log.Entries().size(), 2u) << log.Text();
    EXPECT_FALSE(log.Contains("onReceiveReward"));
}

TEST_F(NimboSdkListenerTest, EachEventIsRaisedOnlyToItsOwnSubscribers) {
    int payments = 0;
    // onPaymentFail also raises the payload event, but nothing here listens to that one, so the
    // count rises once per call.
    auto sub = NimboSdkListener::OnPaymentEvent.Subscribe([&](NimboSdk::PaymentResult, int) { ++payments; });
    NimboSdkListener::onPaymentFail("5");
    NimboSdkListener::onPaymentCanceled("5");
    EXPECT_EQ(payments, 2);
    // The payment system callbacks set the bridge's flag only when someone listens.
    NimboSdkListener::onPaymentSystemValid("");
    EXPECT_TRUE(NimboSdk::Instance().IsPayEnabled());
    // From here on no one listens, so the system error that follows leaves the flag at the true
    // set just before.
    sub.Reset();
    NimboSdkListener::onPaymentSystemError("");
    EXPECT_TRUE(NimboSdk::Instance().IsPayEnabled());
}

// Sends messages that carry a receipt and an e-mail address, and checks that the log names the
// callbacks and billing ids but holds none of that data. The recorder is needed: without
// subscribers, onPaymentFail and onLoginGoogleSuccess would not log at all.
TEST_F(NimboSdkListenerTest, AccountDataAndPayloadsStayOutOfTheLog) {
    Recorder recorder;
    NimboSdkListener::onPaymentSuccessWithPayload("12|{\"token\":\"secret-receipt\"}");
    NimboSdkListener::onPaymentFail("13");
    NimboSdkListener::onLoginGoogleSuccess("{\"email\":\"pilot@example.com\"}");
    // A success is logged as a warning, as a failure is, with the billing id only.
    EXPECT_TRUE(log.Contains("onPaymentSuccessWithPayload : 12", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("onPaymentFail : 13", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("onLoginGoogleSuccess:::"));
    EXPECT_FALSE(log.Contains("secret-receipt"));
    EXPECT_FALSE(log.Contains("pilot@example.com"));
}

TEST_F(NimboSdkListenerTest, AMalformedMessageLogsAndTheNextIsHandled) {
    Recorder recorder;
    NimboSdkListener::onPaymentSuccess("not-a-number");
    // Fields are counted from 1 in the log text.
    EXPECT_TRUE(log.Contains("onPaymentSuccess: field 1 is not a number", engine::LogLevel::Warning));
    NimboSdkListener::onPaymentSuccess("8");
    EXPECT_EQ(recorder.Take(), "pay(1,8)");
    // The id cannot be read, but a payload came with it, so the message is reported as a failed
    // payment and not dropped.
    NimboSdkListener::onPaymentSuccessWithPayload("??|receipt");
    EXPECT_TRUE(log.Contains("taken as a failed payment", engine::LogLevel::Warning));
}

TEST_F(NimboSdkListenerTest, ClearOnAdEventLeavesOtherEvents) {
    int ads = 0;
    int payments = 0;
    // Add is used here without holding a subscription, so the clearing below is what detaches this
    // handler.
    NimboSdkListener::OnAdEvent.Add([&](NimboSdk::AdEventType, int, const std::string&, int) { ++ads; });
    auto pay = NimboSdkListener::OnPaymentEvent.Subscribe([&](NimboSdk::PaymentResult, int) { ++payments; });
    NimboSdkListener::ClearOnAdEvent();
    // Would raise the ad event if its handler were still attached, so a count of 0 proves the
    // clearing worked.
    NimboSdkListener::onFullAdClosed("t");
    NimboSdkListener::onPaymentSuccess("1");
    EXPECT_EQ(ads, 0);
    EXPECT_EQ(payments, 1);
}

}  // namespace
