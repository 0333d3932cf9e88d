#include "controller/GameManager.h"
#include "controller/services/RewardedVideo.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/PackagedTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using testsupport::Calls;
using T = NimboSdk::AdEventType;

class OfferGrantsTest : public testsupport::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        ASSERT_TRUE(testsupport::LoadPackagedTables(*gm));
        model = gm->GetRunningData();
        model->InitWhenGameStart();
        engine::Sdk::SetBackend(sdk);
        NimboSdk::Instance().Init();
        NimboSdkListener::ClearOnAdEvent();
        calls.clear();
    }
    static void Ad(T type) { NimboSdkListener::OnAdEvent.Invoke(type, 1, "freevideo", 2); }

    std::shared_ptr<engine::FakeSdk> sdk = std::make_shared<engine::FakeSdk>();
    GameRunningData* model = nullptr;
};

// The grant is stored and saved before any dialog; a dialog that cannot open (no window registry here) is logged
// and takes nothing back.
TEST_F(OfferGrantsTest, GrantItemsStoresAndSavesEvenWithoutItsDialog) {
    const int gold = model->GoldCount();
    const int diamond = model->DiamondCount();
    const auto granted =
        gm->GrantItems({ItemData::CreateGoldItem(500), ItemData::CreateDiamondItem(30)}, "gem_Test", false);
    EXPECT_EQ(granted.size(), 2u);
    EXPECT_EQ(model->GoldCount(), gold + 500);
    EXPECT_EQ(model->DiamondCount(), diamond + 30);
    const auto at = [this](const std::string& c) { return std::find(calls.begin(), calls.end(), c) - calls.begin(); };
    EXPECT_LT(at("Sync()"), at("UpLoadUserData(false)"));
    EXPECT_LT(at("UpLoadUserData(false)"), at("SaveIfDirty()"));
    EXPECT_LT(at("SaveIfDirty()"), static_cast<long>(calls.size()));
    EXPECT_TRUE(log.Contains("\"UI_GotItem\" did not open; the grant is kept"));
}

TEST_F(OfferGrantsTest, ARandomItemIsDrawnOnceIntoWhatItGives) {
    const auto random = ItemData::CreateRandomUpgradeMaterialItem(3);
    ASSERT_TRUE(random && random->IsRandomItem());
    const auto granted = gm->GrantItems({random}, "gem_Test", false);
    ASSERT_FALSE(granted.empty());
    for (const auto& item : granted) EXPECT_FALSE(item->IsRandomItem());
}

// A reward counts once and only while its request is out; interim events never end the wait, 7 ends it without
// a grant, and only the latest request is answered.
TEST_F(OfferGrantsTest, ARewardedVideoGrantsOnceOnFinishedOnly) {
    int grants = 0;
    int failures = 0;
    std::vector<T> interim;
    {
        RewardedVideo video;
        video.Show([&] { ++grants; }, [&] { ++failures; }, [&](T t) { interim.push_back(t); });
        EXPECT_EQ(sdk->CallCount("showRewardAd"), 1u);
        Ad(T::AdShown);
        EXPECT_TRUE(GameManager::IsADShowing());
        Ad(T::RewardAdClosed);
        Ad(T::AdClosed);
        EXPECT_FALSE(GameManager::IsADShowing());
        EXPECT_TRUE(video.IsWaiting());
        Ad(T::RewardAdShowFinished);
        Ad(T::RewardAdShowFinished);
        EXPECT_EQ(grants, 1);
        EXPECT_FALSE(video.IsWaiting());
        EXPECT_EQ(interim, (std::vector<T>{T::AdShown, T::RewardAdClosed, T::AdClosed}));

        video.Show([&] { ++grants; }, [&] { ++failures; });
        Ad(T::RewardAdShowFailed);
        Ad(T::RewardAdShowFinished);
        EXPECT_EQ(grants, 1);
        EXPECT_EQ(failures, 1);

        // Two screens ask: the later one hears the video.
        RewardedVideo other;
        int otherGrants = 0;
        video.Show([&] { ++grants; });
        other.Show([&] { ++otherGrants; });
        Ad(T::RewardAdShowFinished);
        EXPECT_EQ(grants, 1);
        EXPECT_EQ(otherGrants, 1);
        video.Show([&] { ++grants; });
    }
    // The screen went away with its request out: its subscription went with it.
    Ad(T::RewardAdShowFinished);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(NimboSdkListener::OnAdEvent.Count(), 0u);
}

}  // namespace
}  // namespace game
