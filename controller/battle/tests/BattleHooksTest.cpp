// The battle hooks every controller makes for itself, as the game runs them (not a double): the special gift of
// the failure-gift cycle, the start-up's ads and the stage's end event.
#include "controller/GameManager.h"
#include "controller/battle/BattlePresentationHooks.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "protocol/Plane.pb.h"
#include "tests/support/ControllerTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <variant>

namespace game {
namespace {

class BattleHooksTest : public testsupport::SdkControllerTest {
protected:
    IBattleFlowHooks& Hooks() const { return gm->BattleHooks(); }
};

TEST_F(BattleHooksTest, TheControllerRunsTheGamesOwnHooks) {
    EXPECT_NE(dynamic_cast<BattlePresentationHooks*>(&Hooks()), nullptr);
    gm->SetBattleHooks(std::make_unique<testsupport::RecordingBattleHooks>(&calls));
    gm->SetBattleHooks(nullptr);
    IBattleFlowHooks& back = Hooks();
    EXPECT_EQ(typeid(back), typeid(BattlePresentationHooks)) << "null puts the game's own back";
}

// The cycle's fourth step (the comet offer) stays while the gift-pack set carries a special gift; without a set,
// or with one that has none, the cycle falls back to its first step as it always did.
TEST_F(BattleHooksTest, TheGiftCycleKeepsItsFourthStepWhileASpecialGiftIsConfigured) {
    GameRunningData& model = *gm->GetRunningData();
    auto withGift = std::make_shared<PaymentKAC>();
    withGift->mutable_specialgift()->set_planeindexes(2);
    struct Case {
        std::shared_ptr<PaymentKAC> kacs;
        int after;
    };
    for (const Case& c : {Case{withGift, 4}, Case{std::make_shared<PaymentKAC>(), 1}, Case{nullptr, 1}}) {
        model.mPaymentKAC_ = c.kacs;
        gm->mPopUICycleIndex_ = 4;
        gm->ChechFailPopGiftLogic();
        EXPECT_EQ(gm->mPopUICycleIndex_, c.after) << (c.kacs ? "a set" : "no set");
    }
}

// Each start counts a launch; the banner shows from the launch the remote setting names (0 without settings).
TEST_F(BattleHooksTest, StartingTheAdsCountsALaunchAndShowsTheBanner) {
    engine::PlayerPrefs::DeleteKey(AdvertisementHelper::kLaunchTimesKey);
    Hooks().StartAds();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdvertisementHelper::kLaunchTimesKey, 0), 1);
    Hooks().StartAds();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdvertisementHelper::kLaunchTimesKey, 0), 2);
    const auto banners = sdk->CallsTo("showBanner");
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(std::get<int>(banners[0].args.at(0)), NimboSdk::POS_BANNER_MIDDLE_BOTTOM);
}

TEST_F(BattleHooksTest, AStagesEndSendsLevelEnd) {
    Hooks().TrackLevelEnd(2);
    const auto sent = sdk->CallsTo("trackEvent");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::get<std::string>(sent[0].args.at(0)), "level_end");
    EXPECT_EQ(std::get<std::string>(sent[0].args.at(1)), "action,level_3");
}

}  // namespace
}  // namespace game
