/*
 * Checks that the forwarders installed at program start are the ones the slots hand out, and that
 * calls through the interfaces reach the real owners. Each check changes state on one side and
 * reads it on the other, covering the network clock, the backend, the controller and the mails.
 */
#include "online/BackEnd.h"
#include "online/net/NetManager.h"
#include "persistence/SaveNeighbours.h"
#include "screens/wiring/MainMenuServicesForwarder.h"
#include "screens/wiring/SaveNeighboursForwarder.h"
#include "tests/support/ControllerTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Forwarders = testsupport::ControllerTest;

TEST_F(Forwarders, TheProgramsSeamsReachTheOnlineServices) {
    ISaveNeighbours& neighbours = SaveNeighbours::Get();
    // The cast succeeds only if the static registration has already put this forwarder in the
    // slot, as the test itself never calls Install.
    ASSERT_NE(dynamic_cast<SaveNeighboursForwarder*>(&neighbours), nullptr);
    neighbours.SetNetManagerTime(1234);
    EXPECT_EQ(NetManager::NetTime(), 1234);
    EXPECT_EQ(neighbours.GetNetManagerTime(), 1234u);
    BackEnd::IsCurrentLimited = true;
    BackEnd::CurrentLimitedDesc = "later";
    EXPECT_TRUE(neighbours.IsCurrentLimited());
    EXPECT_EQ(neighbours.CurrentLimitedDesc(), "later");
    // A synchronised time of 1 lies before the expiry of 2, so the blacklisting still holds.
    gm->mSyncTime_ = 1;
    GameManager::BlackExpiredTime = 2;
    EXPECT_TRUE(neighbours.IsInBlackList());
    // The flag is raised first so that the abort has something to clear.
    BackEnd::IsLoginRequesting = true;
    neighbours.AbortRequestLogin();
    EXPECT_FALSE(BackEnd::IsLoginRequesting);
    // The economy's members reach the controller.
    gm->mGoldBoxOpenTimes_ = 3;
    neighbours.OnNewDay();
    EXPECT_EQ(gm->mGoldBoxOpenTimes_, 0);
    // The month-card mails are the online services' own.
    gm->mMonthCardPurcchasingDate_ = 1;
    neighbours.GeneratorMonthCardMailReward();
    EXPECT_TRUE(gm->IsGeneratorMonthCardMail);

    const auto menu = MainMenuServicesSlot::Make();
    EXPECT_NE(dynamic_cast<MainMenuServicesForwarder*>(menu.get()), nullptr);
    // The menu forwarder finds no play page in this fixture and takes its false branch.
    EXPECT_FALSE(menu->AutoPopNewComerSign()) << "no play page to queue the sign-in";
}

}  // namespace
}  // namespace game
