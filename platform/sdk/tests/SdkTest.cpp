/*
 * Pins down what callers of Sdk can rely on, first with no backend and then with a scripted
 * FakeSdk. Calls go through class and object handles and come back as typed answers, defaults or
 * an SdkError. Messages take a separate path: they queue up until DeliverMessages hands them to
 * the deliverer, which the fixture replaces with one that fills received.
 */
#include "platform/engine/Log.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <thread>

namespace {

using namespace engine;

class SdkTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // Returning false reports the target as unknown, so only messages to Listener are kept.
        // The lambda holds this fixture and must not be called after the test has ended.
        Sdk::SetDeliverer([this](const SdkMessage& m) {
            if (m.object != "Listener") return false;
            received.push_back(m);
            return true;
        });
    }
    std::vector<SdkMessage> received;
};

// The handle from a failed lookup stays usable: each typed call gives its default, and none of
// them logs anything.
TEST_F(SdkTest, AbsentBackendOpensNothingAndAnswersDefaults) {
    SdkClass cls = Sdk::FindClass("com.maker.sdk.Bridge");
    EXPECT_FALSE(cls);
    EXPECT_FALSE(Sdk::CurrentActivity());
    EXPECT_FALSE(cls.CallStatic<bool>("hasNotch"));
    EXPECT_EQ(cls.CallStatic<std::int32_t>("getNotchHeight"), 0);
    EXPECT_EQ(cls.CallStatic<std::int64_t>("getFreeMem"), 0);
    EXPECT_EQ(cls.CallStatic<double>("getRemoteConfigDouble", "k"), 0.0);
    EXPECT_EQ(cls.CallStatic<std::string>("me"), "");
    EXPECT_EQ(cls.CallStatic<std::optional<std::string>>("getExtraData"), std::nullopt);
    cls.CallStatic("showBanner", 4);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(SdkTest, FakeRecordsTypedArgumentsAndAnswersFromItsScript) {
    auto fake = std::make_shared<FakeSdk>();
    Sdk::SetBackend(fake);
    fake->Answer("isLogin", true);
    fake->Answer("getFreeMem", std::int64_t{1} << 40);
    // For Bridge the entry with the class name wins over the bare one, while Other falls back to
    // the bare entry.
    fake->Answer("Bridge.getConfig", std::string("cn"));
    fake->Answer("getConfig", std::string("other"));
    fake->HideClass("Missing");

    EXPECT_FALSE(Sdk::FindClass("Missing"));
    SdkClass cls = Sdk::FindClass("Bridge");
    ASSERT_TRUE(cls);
    EXPECT_EQ(Sdk::CurrentActivity(), SdkObject{1});
    EXPECT_TRUE(cls.CallStatic<bool>("isLogin"));
    EXPECT_EQ(cls.CallStatic<std::int64_t>("getFreeMem"), std::int64_t{1} << 40);
    EXPECT_EQ(cls.CallStatic<std::string>("getConfig", 7), "cn");
    EXPECT_EQ(Sdk::FindClass("Other").CallStatic<std::string>("getConfig", 7), "other");
    EXPECT_EQ(cls.CallStatic<std::int32_t>("unscripted"), 0);
    cls.CallStatic("mixed", true, 5, std::int64_t{6}, 1.5f, 2.5, "text", nullptr, SdkObject{1});

    const SdkCall* mixed = fake->LastCall("mixed");
    ASSERT_NE(mixed, nullptr);
    // The text shows that argument types survive the crossing: 5 and 6L are integers of different
    // widths, and 1.5f is not a double.
    EXPECT_EQ(ToString(*mixed), "Bridge.mixed(true, 5, 6L, 1.5f, 2.5, \"text\", null, object#1)");
    EXPECT_EQ(fake->LastCall("getConfig")->result, SdkType::String);
    // Five calls on Bridge and one on Other; the lookups and CurrentActivity are not counted.
    EXPECT_EQ(fake->Calls().size(), 6u);
}

// An answer the result type cannot hold reads as the type's default instead of wrapping or overflowing.
TEST_F(SdkTest, NumbersOutOfTheResultRangeReadAsTheDefault) {
    auto fake = std::make_shared<FakeSdk>();
    Sdk::SetBackend(fake);
    SdkClass cls = Sdk::FindClass("Bridge");
    struct Case {
        SdkValue answer;
        std::int32_t asInt;
    };
    // 2^40 + 5 would become 5 if just its low 32 bits were kept. A fraction is cut toward zero,
    // and the lowest int32 is still in range.
    for (const Case& c : {Case{1e20, 0}, Case{std::numeric_limits<double>::quiet_NaN(), 0},
                          Case{(std::int64_t{1} << 40) + 5, 0}, Case{88.9, 88}, Case{-2147483648.0, INT32_MIN}}) {
        fake->Answer("getNotchHeight", c.answer);
        EXPECT_EQ(cls.CallStatic<std::int32_t>("getNotchHeight"), c.asInt) << ToString(c.answer);
    }
    // 1e19 lies above the int64 limit of about 9.22e18.
    fake->Answer("getFreeMem", 1e19);
    EXPECT_EQ(cls.CallStatic<std::int64_t>("getFreeMem"), 0);
}

TEST_F(SdkTest, ObjectsAreMadeAndCalledThroughTheirHandles) {
    // With no backend set yet, a constructor gives a null object and a call on a null object gives
    // the default.
    EXPECT_FALSE(Sdk::FindClass("java.util.HashMap").NewObject());
    EXPECT_EQ(Sdk::CallMethod<std::int32_t>(SdkObject{}, "size"), 0);

    auto fake = std::make_shared<FakeSdk>();
    Sdk::SetBackend(fake);
    fake->Answer("size", 2);
    SdkObject map = Sdk::FindClass("java.util.HashMap").NewObject();
    ASSERT_TRUE(map);
    Sdk::CallMethod<std::optional<std::string>>(map, "put", "k", "v");
    EXPECT_EQ(Sdk::CallMethod<std::int32_t>(map, "size"), 2);
    const auto calls = fake->Calls();
    // These are the constructor, put and size; the two calls made before SetBackend are not among
    // them.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "<init>");
    EXPECT_EQ(calls[1].target, map);
    EXPECT_EQ(ToString(calls[1]), "object#" + std::to_string(map.id) + ".put(\"k\", \"v\")");
}

TEST_F(SdkTest, ScriptedFailureIsRaisedToTheCaller) {
    auto fake = std::make_shared<FakeSdk>();
    Sdk::SetBackend(fake);
    fake->Fail("isSubscriptionActive", "service unavailable");
    EXPECT_THROW(Sdk::FindClass("Bridge").CallStatic<bool>("isSubscriptionActive", 3), SdkError);
    // A call that throws is recorded all the same.
    EXPECT_EQ(fake->CallCount("isSubscriptionActive"), 1u);
}

// One call can trigger several replies. They wait in the queue in script order, so no callback
// runs inside the call itself.
TEST_F(SdkTest, RepliesArriveInOrderAtTheNextDelivery) {
    auto fake = std::make_shared<FakeSdk>();
    Sdk::SetBackend(fake);
    fake->Reply("pay", "Listener", "onPaymentSuccess", "5");
    fake->Reply("pay", "Listener", "onReceiveBillPrices", "{}");
    Sdk::FindClass("Bridge").CallStatic("pay", 5);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(Sdk::PendingMessageCount(), 2u);
    EXPECT_EQ(Sdk::DeliverMessages(), 2u);
    EXPECT_EQ(received, (std::vector<SdkMessage>{{"Listener", "onPaymentSuccess", "5"},
                                                 {"Listener", "onReceiveBillPrices", "{}"}}));
}

TEST_F(SdkTest, MessagesFromOtherThreadsKeepTheirOrderAndUnknownTargetsLog) {
    std::thread worker([] {
        for (int i = 0; i < 100; ++i) Sdk::SendMessage("Listener", "onTick", std::to_string(i));
        Sdk::SendMessage("Nobody", "onSecret", "token=abc");
    });
    // Joining first makes the count exact: all 101 messages are queued before delivery, and the
    // one to Nobody is refused and not counted.
    worker.join();
    EXPECT_EQ(Sdk::DeliverMessages(), 100u);
    ASSERT_EQ(received.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(received[i].text, std::to_string(i));
    // The warning names the object and method but leaves out the text, which may be private.
    EXPECT_TRUE(log.Contains("Nobody.onSecret", LogLevel::Warning));
    EXPECT_FALSE(log.Contains("token=abc"));
}

TEST_F(SdkTest, MessageSentWhileDeliveringWaitsForTheNextStep) {
    Sdk::SetDeliverer([this](const SdkMessage& m) {
        received.push_back(m);
        // Sent from inside a delivery, this one has to wait for the next call; otherwise a handler
        // that answers each message with another could keep one step running without end.
        if (m.method == "first") Sdk::SendMessage("Listener", "second");
        return true;
    });
    Sdk::SendMessage("Listener", "first");
    EXPECT_EQ(Sdk::DeliverMessages(), 1u);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(Sdk::DeliverMessages(), 1u);
    EXPECT_EQ(received.back().method, "second");
}

}  // namespace
