/*
 * Checks ad pacing, the launch banner, settings lookup and event tracking by counting the calls
 * that a scripted fake SDK records. A test installs the fake and its answers first, then runs
 * NimboSdk Init, and calls AdvertisementHelper::Initialize where the launch count or the first
 * wait matters. Nothing waits in real time: engine::Clock is moved by hand, and the launch count
 * lives in engine::PlayerPrefs, so both can be set to the exact edge of a rule.
 */
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/RewardVideoTag.h"
#include "framework/sdk/SDKHelper.h"
#include "framework/sdk/TrackEventHelper.h"
#include "tests/support/SdkBridgeTest.h"

#include <gtest/gtest.h>

namespace {

using game::AdvertisementHelper;
using game::NimboSdk;
using game::SDKHelper;
using game::TrackEventHelper;

// The key "both" is 7 here and 1 in kLocal, so the number a lookup returns tells which source
// answered.
constexpr const char* kRemote = R"({"inter_level_end": true, "inter_interval": 120, "banner_start": 2,
    "both": 7})";
constexpr const char* kLocal = R"({"both": 1, "inter_close_task": true, "local_only": 5})";

class AdHelpersTest : public testsupport::SdkBridgeTest {
protected:
    // Installs the fake, scripts it and sets the local source before Init runs. Only the key
    // ads_player_type gets the remote text, and other keys get an empty string. The lambdas keep
    // the bare pointers, so both texts must outlive the test body, as string literals do.
    void WithRemote(const char* remote, const char* local = kLocal) {
        auto& f = UseFakeSdk();
        f.AnswerWith("getRemoteConfigString", [remote](const engine::SdkCall& c) -> engine::SdkValue {
            return c.args.at(0) == engine::SdkValue(std::string("ads_player_type")) ? std::string(remote)
                                                                                    : std::string();
        });
        SDKHelper::LocalConfigSource = [local] { return std::optional<std::string>(local); };
        NimboSdk::Instance().Init();
    }
    // Answers 0 while no fake is installed, so it can be called at any point of a test.
    std::size_t Interstitials() const { return fake ? fake->CallCount("showFullAd") : 0; }
};

TEST_F(AdHelpersTest, RemoteValuesWinOverLocalOnes) {
    WithRemote(kRemote);
    EXPECT_EQ(SDKHelper::GetRemoteConfigInt("both"), 7);
    EXPECT_EQ(SDKHelper::GetRemoteConfigInt("local_only"), 5);
    EXPECT_TRUE(SDKHelper::GetRemoteConfigBoolean("inter_close_task"));
    EXPECT_EQ(SDKHelper::GetRemoteConfigInt("missing"), 0);
    EXPECT_FALSE(SDKHelper::GetRemoteConfigBoolean("missing"));
    EXPECT_TRUE(log.Contains("ads_player_type:{\"inter_level_end\""));
    // Parsed once: a later remote change is not seen.
    fake->Answer("getRemoteConfigString", std::string("{}"));
    EXPECT_EQ(SDKHelper::GetRemoteConfigInt("both"), 7);
}

// A text that fails to parse is not kept. The first lookup falls back to the local 1, and the next
// one asks the device again and gets 3.
TEST_F(AdHelpersTest, BadRemoteTextFallsBackAndIsTriedAgain) {
    WithRemote("not json");
    EXPECT_FALSE(SDKHelper::remoteConfig());
    EXPECT_EQ(SDKHelper::GetRemoteConfigInt("both"), 1);
    fake->Answer("getRemoteConfigString", std::string(R"({"both": 3})"));
    EXPECT_EQ(SDKHelper::GetRemoteConfigInt("both"), 3);
}

TEST_F(AdHelpersTest, WithNoSettingsTheBannerShowsAndNoInterstitialDoes) {
    UseFakeSdk();
    NimboSdk::Instance().Init();
    AdvertisementHelper::Initialize();
    AdvertisementHelper::ShowBannerOnLaunch();
    EXPECT_EQ(fake->CallCount("showBanner"), 1u);
    // A gap of 0 holds nothing back, so the zero count below comes from the placement switches
    // being absent, not from pacing.
    EXPECT_EQ(AdvertisementHelper::InterstitialShowGapTime(), 0);
    AdvertisementHelper::ShowInterLevelEnd();
    AdvertisementHelper::ShowInterPanelClose();
    EXPECT_EQ(Interstitials(), 0u);
}

TEST_F(AdHelpersTest, LaunchBannerWaitsForTheRemoteLaunchCount) {
    WithRemote(kRemote);  // banner from the second launch on
    AdvertisementHelper::Initialize();
    AdvertisementHelper::ShowBannerOnLaunch();
    EXPECT_EQ(fake->CallCount("showBanner"), 0u);
    // Each Initialize counts as one launch. The second raises the stored count from 1 to 2, which
    // meets banner_start 2.
    AdvertisementHelper::Initialize();
    AdvertisementHelper::ShowBannerOnLaunch();
    EXPECT_EQ(fake->CallCount("showBanner"), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_launchTimes_"), 2);
}

TEST_F(AdHelpersTest, InterstitialsArePacedByOneClock) {
    WithRemote(kRemote);
    engine::PlayerPrefs::SetInt("_launchTimes_", 3);  // not the first launch: no initial wait
    AdvertisementHelper::Initialize();
    AdvertisementHelper::ShowInterLevelEnd();
    EXPECT_EQ(Interstitials(), 1u);
    EXPECT_EQ(fake->LastCall("showFullAd")->args.at(0), engine::SdkValue(std::string("LevelEnd")));
    // With inter_interval 120, 60 seconds after the first ad is too early for either placement.
    // The next 60 bring the total to exactly 120, which is already enough.
    engine::Clock::AdvanceSeconds(60);
    AdvertisementHelper::ShowInterLevelEnd();
    AdvertisementHelper::ShowInterDailyTask();  // switched on locally, same clock
    EXPECT_EQ(Interstitials(), 1u);
    engine::Clock::AdvanceSeconds(60);
    AdvertisementHelper::ShowInterDailyTask();
    EXPECT_EQ(Interstitials(), 2u);
    // Placements whose switch is off never show.
    engine::Clock::AdvanceSeconds(600);
    // 600 seconds is far past the interval, so only the missing switch can stop this one.
    AdvertisementHelper::ShowInterBattlePass();
    EXPECT_EQ(Interstitials(), 2u);
}

// With no stored launch count the pacing clock starts at Initialize, so the first ad is held until
// 120 seconds have passed, the edge included.
TEST_F(AdHelpersTest, FirstLaunchEverWaitsOneInterval) {
    WithRemote(kRemote);
    AdvertisementHelper::Initialize();
    AdvertisementHelper::ShowInterLevelEnd();
    EXPECT_EQ(Interstitials(), 0u);
    engine::Clock::AdvanceSeconds(120);
    AdvertisementHelper::ShowInterLevelEnd();
    EXPECT_EQ(Interstitials(), 1u);
}

TEST_F(AdHelpersTest, TimeStampRoundsToTheNearestSecond) {
    // 499 ms past the second rounds down to 1000, and 500 ms rounds up to 1001.
    engine::Clock::SetUtcMs(1'000'499);
    EXPECT_EQ(AdvertisementHelper::GetTimeStamp(), 1000);
    engine::Clock::SetUtcMs(1'000'500);
    EXPECT_EQ(AdvertisementHelper::GetTimeStamp(), 1001);
}

TEST_F(AdHelpersTest, TrackedEventsAndTheirValues) {
    UseFakeSdk();
    NimboSdk::Instance().Init();
    struct Case {
        std::function<void()> track;
        const char* name;
        const char* value;
    };
    // Level, chapter and wave arguments count from 0 and are reported from 1:
    // TrackWavePassEvent(1, 2) gives chapter_2 and wave_3. The plane index is sent unchanged, so 0
    // stays plane_0.
    const Case cases[] = {
        {[] { TrackEventHelper::TrackLevelStart(0); }, "level_begin", "action,level_1"},
        {[] { TrackEventHelper::TrackLevelEnd(4); }, "level_end", "action,level_5"},
        {[] { TrackEventHelper::TrackWavePassEvent(1, 2); }, "chapter_2", "action,wave_3"},
        {[] { TrackEventHelper::TrackPlaneUnlockedEvent(0); }, "plane_unlocked", "action,plane_0"},
        {[] { TrackEventHelper::TrackRewardVideo(game::RewardVideoTag::ShopGems); }, "reward_video_v2",
         "action,shop_free_gems"},
        // A comma inside a value would add a key-value pair of its own.
        {[] { TrackEventHelper::TrackEvent("shop", "gems,price,0"); }, "shop", "action,gemsprice0"},
    };
    for (const auto& c : cases) {
        c.track();
        const engine::SdkCall* call = fake->LastCall("trackEvent");
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->args, (std::vector<engine::SdkValue>{std::string(c.name), std::string(c.value)})) << c.name;
    }
    EXPECT_TRUE(log.Contains("[TrackEvent] level_begin : level_1"));
}

// Being inside the unnamed namespace gives this type a qualified name, so the test can show that
// the tag carries no "::".
struct UI_FakeWindow {
    virtual ~UI_FakeWindow() = default;
};

TEST_F(AdHelpersTest, WindowPlacementIsItsFullTypeName) {
    UseFakeSdk();
    NimboSdk::Instance().Init();
    AdvertisementHelper::ShowInterstitialAD(UI_FakeWindow{});
    ASSERT_EQ(Interstitials(), 1u);
    const auto& tag = std::get<std::string>(fake->LastCall("showFullAd")->args.at(0));
    // Searches for the name instead of comparing the whole tag, because the spelling of a type's
    // name depends on the compiler.
    EXPECT_NE(tag.find("UI_FakeWindow"), std::string::npos) << tag;
    EXPECT_EQ(tag.find("::"), std::string::npos) << tag;
    // A literal tag is a tag, not an object whose type names the placement.
    engine::Clock::AdvanceSeconds(1);
    // Without settings the interval is 0, so one second is enough for a second ad.
    AdvertisementHelper::ShowInterstitialAD("LevelEnd");
    EXPECT_EQ(fake->LastCall("showFullAd")->args.at(0), engine::SdkValue(std::string("LevelEnd")));
}

}  // namespace
