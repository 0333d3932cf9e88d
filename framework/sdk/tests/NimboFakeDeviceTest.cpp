#include "framework/sdk/NimboFakeDevice.h"
#include "tests/support/SdkBridgeTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using game::NimboFakeDevice;
using game::NimboSdk;
using game::NimboSdkListener;

class NimboFakeDeviceTest : public testsupport::SdkBridgeTest {
protected:
    // The script has to be in place before Init, since Init already calls the device.
    void SetUp() override {
        testsupport::SdkBridgeTest::SetUp();
        NimboFakeDevice::Script(UseFakeSdk());
        NimboSdk::Instance().Init();
    }
    std::vector<std::string> seen;
};

// The payload is escaped on its way to the device and must come back as it was, with its space,
// "&" and "=". Pay without a payload is answered by the plain event alone.
TEST_F(NimboFakeDeviceTest, PurchaseSucceedsWithItsPayloadEchoed) {
    auto sub = NimboSdkListener::OnPaymentWithPayloadEvent.Subscribe(
        [&](NimboSdk::PaymentResult r, int id, const std::string& payload) {
            seen.push_back(fmt::format("{} {} {}", int(r), id, payload));
        });
    auto plain = NimboSdkListener::OnPaymentEvent.Subscribe(
        [&](NimboSdk::PaymentResult r, int id) { seen.push_back(fmt::format("plain {} {}", int(r), id)); });
    NimboSdk::Instance().PayWithPayload(5, "order 7&x=1", "app");
    RunFrames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"1 5 order 7&x=1"});
    seen.clear();
    NimboSdk::Instance().Pay(6);
    RunFrames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"plain 1 6"});
}

TEST_F(NimboFakeDeviceTest, RewardedVideoIsWatchedToTheEnd) {
    auto sub = NimboSdkListener::OnAdEvent.Subscribe([&](NimboSdk::AdEventType t, int id, const std::string& tag, int) {
        seen.push_back(fmt::format("{} {} {}", int(t), id, tag));
    });
    ASSERT_TRUE(NimboSdk::Instance().HasRewardAd("freevideo"));
    NimboSdk::Instance().ShowRewardAd("freevideo", 1);
    RunFrames(1);
    // The ad first reports that it is shown, with reward id -1, and then the reward with the id
    // that was asked for.
    EXPECT_EQ(seen, (std::vector<std::string>{"5 -1 freevideo", "6 1 freevideo"}));
}

TEST_F(NimboFakeDeviceTest, SignInAndDeviceFacts) {
    auto sub = NimboSdkListener::OnSNSEvent.Subscribe(
        [&](NimboSdk::SnsEventType t, int) { seen.push_back(std::to_string(int(t))); });
    EXPECT_FALSE(NimboSdk::Instance().IsLogin());
    NimboSdk::Instance().Login();
    RunFrames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"1"});
    EXPECT_TRUE(NimboSdk::Instance().IsLogin());
    EXPECT_EQ(NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_COUNTRY), "US");
    // A config key for which the script has no value answers "_".
    EXPECT_EQ(NimboSdk::Instance().GetConfig(3), "_");
    EXPECT_FALSE(NimboSdk::Instance().HasNotch());
}

TEST(NimboFakeDeviceUnescape, DecodesPercentEscapes) {
    // %C3%BC becomes the two UTF-8 bytes of one letter.
    EXPECT_EQ(NimboFakeDevice::UnescapeDataString("a%20b%26c%C3%BC"), "a b&c\xC3\xBC");
    EXPECT_EQ(NimboFakeDevice::UnescapeDataString("50%"), "50%");
    // An escape that is cut short or has no hex digits stays in the text as it is.
    EXPECT_EQ(NimboFakeDevice::UnescapeDataString("%zz%4"), "%zz%4");
}

}  // namespace
