// The links as the game installs them, linked as the game links them (this program has no neutral stand-ins):
// every slot is filled by the game's own class, and a start of the game on its packaged content answers through
// them as the game must: a launch counted, the start-up's first-time event once, the comet step of the failure-gift
// cycle kept for the packaged special gift, the distinguished card's extra entry, and a save of another version
// read with its battle reset.
#include "app/tests/InProcessBoot.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/battle/BattlePresentationHooks.h"
#include "controller/links/BundleContainer.h"
#include "controller/links/IBulletEmitterSpawner.h"
#include "controller/links/ITimelineControl.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "model/GameRunningData.h"
#include "online/AssetBundleLink.h"
#include "online/OnlineLink.h"
#include "online/chat/IChatTransport.h"
#include "online/chat/IPvpMatchService.h"
#include "persistence/ArchiveData.h"
#include "persistence/SaveLink.h"
#include "persistence/SaveNeighbours.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/FakeSdk.h"
#include "protocol/Plane.pb.h"
#include "screens/road/RoadLog.h"
#include "screens/wiring/SaveNeighboursForwarder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempPersistentRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace {

using game::GameManager;

class InstalledLinksTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }
    // One process start of the game on `sdk` (no save unless the test wrote one).
    void Start(const std::shared_ptr<engine::FakeSdk>& sdk) { EXPECT_TRUE(apptest::StartInProcess(false, road_, sdk)); }
    // Frames until `until` holds for the controller; false when two minutes of game time pass first.
    bool StepUntil(const std::function<bool(GameManager&)>& until) {
        for (int f = 0; f < 60 * 120; ++f) {
            engine::Runtime::Step(1.0 / 60.0);
            road_.Observe();
            if (GameManager* gm = game::LiveGameManager(); gm && until(*gm)) return true;
        }
        return false;
    }
    static long Sent(const engine::FakeSdk& sdk, const std::string& name) {
        const auto calls = sdk.CallsTo("trackEvent");
        return std::count_if(calls.begin(), calls.end(),
                             [&](const engine::SdkCall& c) { return std::get<std::string>(c.args.at(0)) == name; });
    }
    static int Launches() { return engine::PlayerPrefs::GetInt(game::AdvertisementHelper::kLaunchTimesKey, 0); }

    testsupport::TempPersistentRoot data;

private:
    game::RoadLog road_;
};

TEST_F(InstalledLinksTest, EverySlotHoldsTheGamesOwnLink) {
    EXPECT_NE(dynamic_cast<game::SaveLink*>(game::SaveLinkSlot::Make().get()), nullptr);
    EXPECT_NE(dynamic_cast<game::OnlineLink*>(game::OnlineLinkSlot::Make().get()), nullptr);
    EXPECT_NE(dynamic_cast<game::AssetBundleLink*>(game::AssetBundleLinkSlot::Make().get()), nullptr);
    EXPECT_NE(dynamic_cast<game::SaveNeighboursForwarder*>(game::SaveNeighboursSlot::Make().get()), nullptr);
    EXPECT_NE(game::BulletEmitterSpawnerSlot::Make(), nullptr);
    EXPECT_NE(game::TimelineControlSlot::Make(), nullptr);
    GameManager* gm = GameManager::LoadNewInstance();
    ASSERT_NE(gm, nullptr);
    EXPECT_NE(dynamic_cast<game::BattlePresentationHooks*>(&gm->BattleHooks()), nullptr);
    // No chat service and no match service exist for this game: their named null forms answer, on purpose.
    EXPECT_NE(dynamic_cast<game::NoChatTransport*>(&game::ChatTransport()), nullptr);
    EXPECT_NE(dynamic_cast<game::NoPvpMatchService*>(&game::PvpMatchService()), nullptr);
}

TEST_F(InstalledLinksTest, AStartAnswersThroughTheGamesLinks) {
    auto sdk = std::make_shared<engine::FakeSdk>();
    Start(sdk);
    // Up to the first battle's start.
    ASSERT_TRUE(StepUntil([](GameManager& gm) { return gm.IsInFightScene; }));
    GameManager& gm = *game::LiveGameManager();
    // The distinguished card bought today gives an activity its extra entry.
    gm.mDistinguishedMonthCardPurchasingDate_ = engine::Clock::UtcNowMs();
    Activity at;
    at.set_id("a1");
    EXPECT_EQ(gm.GetAdditionAcitivityRemainingBuyEnterTime(at), 1u);

    // The start counted its launch and sent its first-time event. The first launch shows no banner (the packaged
    // settings show it from the third) and no interstitial within its first interval.
    EXPECT_EQ(Launches(), 1);
    EXPECT_EQ(sdk->CallCount("showBanner"), 0u);
    game::AdvertisementHelper::ShowInterLevelEnd();
    EXPECT_EQ(sdk->CallCount("showFullAd"), 0u);
    EXPECT_EQ(Sent(*sdk, "FirstTime1_loading"), 1);
    EXPECT_TRUE(gm.GetFirstTimeProgressByIndex(0));

    // The packaged gift packs carry the comet special gift: the failure-gift cycle keeps its fourth step.
    ASSERT_TRUE(gm.GetRunningData()->HasSpecialGift());
    gm.mPopUICycleIndex_ = 4;
    gm.ChechFailPopGiftLogic();
    EXPECT_EQ(gm.mPopUICycleIndex_, 4);
    engine::Runtime::Quit();

    // Each later start counts its launch, the third shows the banner; the first-time event stays sent.
    for (const int launch : {2, 3}) {
        auto again = std::make_shared<engine::FakeSdk>();
        Start(again);
        ASSERT_TRUE(StepUntil([launch](GameManager&) { return Launches() == launch; })) << launch;
        EXPECT_EQ(again->CallCount("showBanner"), launch == 3 ? 1u : 0u) << launch;
        EXPECT_EQ(Sent(*again, "FirstTime1_loading"), 0) << launch;
        engine::Runtime::Quit();
    }
}

// A save written by another version of the game, with a battle left to resume: read, its battle is reset (and
// written so) before anything could resume it.
TEST_F(InstalledLinksTest, ASaveOfAnotherVersionLoadsWithItsBattleReset) {
    const nlohmann::json save = {{"newFlag", "saved"},
                                 {"_mGameVersionMajor_", 7},
                                 {"_mBattleData_", R"({"InBattleTag":true,"CurrentStageIndex":0,"GameModeType":0})"}};
    data.Write("GameArchives/Default", save.dump());
    Start(std::make_shared<engine::FakeSdk>());
    ASSERT_TRUE(StepUntil([](GameManager& gm) { return gm.ArchiveIsLoad(); }));
    GameManager& gm = *game::LiveGameManager();
    EXPECT_TRUE(gm.mNotCallForceTudor_);
    EXPECT_FALSE(gm.mInBattleTag_);
    EXPECT_EQ(gm.mArchiveData_->_mBattleData_.find("\"InBattleTag\":true"), std::string::npos);
    engine::Runtime::Quit();
}

}  // namespace
