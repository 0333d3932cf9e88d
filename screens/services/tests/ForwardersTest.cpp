/*
 * Checks that the seams for the save code and the main menu hand out the forwarder types, and that
 * calls on the first reach the static state of NetManager, BackEnd and GameManager. The checks run
 * in sequence on the fixture's manager, and each sets up the state it then reads.
 */
#include "online/BackEnd.h"
#include "online/net/NetManager.h"
#include "persistence/SaveNeighbours.h"
#include "screens/services/MainMenuServicesForwarder.h"
#include "screens/services/SaveNeighboursForwarder.h"
#include "tests/support/ControllerTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Forwarders = testsupport::ControllerTest;

TEST_F(Forwarders, TheProgramsSeamsReachTheOnlineServices) {
    ISaveNeighbours& neighbours = SaveNeighbours::Get();
    ASSERT_NE(dynamic_cast<SaveNeighboursForwarder*>(&neighbours), nullptr);
    neighbours.SetNetManagerTime(1234);
    EXPECT_EQ(NetManager::NetTime(), 1234);
    EXPECT_EQ(neighbours.GetNetManagerTime(), 1234u);
    BackEnd::IsCurrentLimited = true;
    BackEnd::CurrentLimitedDesc = "later";
    EXPECT_TRUE(neighbours.IsCurrentLimited());
    EXPECT_EQ(neighbours.CurrentLimitedDesc(), "later");
    // The sync time of 1 lies before the expiry of 2, the case in which the black list must hold.
    gm->mSyncTime_ = 1;
    GameManager::BlackExpiredTime = 2;
    EXPECT_TRUE(neighbours.IsInBlackList());
    // Set first, so the false below can only come from the abort.
    BackEnd::IsLoginRequesting = true;
    neighbours.AbortRequestLogin();
    EXPECT_FALSE(BackEnd::IsLoginRequesting);
    // The economy's members reach the controller; members of parts not built yet keep their logging defaults.
    gm->mGoldBoxOpenTimes_ = 3;
    neighbours.OnNewDay();
    EXPECT_EQ(gm->mGoldBoxOpenTimes_, 0);
    neighbours.GeneratorMonthCardMailReward();
    EXPECT_TRUE(log.Contains("GeneratorMonthCardMailReward: not built yet"));

    const auto menu = MainMenuServicesSlot::Make();
    EXPECT_NE(dynamic_cast<MainMenuServicesForwarder*>(menu.get()), nullptr);
    EXPECT_FALSE(menu->AutoPopNewComerSign()) << "a neutral member";
}

}  // namespace
}  // namespace game
