#include "battle/BattleObject.h"
#include "battle/player/Player.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using BattleObjectTest = testsupport::EngineTest;

TEST_F(BattleObjectTest, PlayerIsABattleObjectAndTheControllersPlayer) {
    engine::GameObject* go = Make("Plane");
    game::Player* player = go->AddComponent<game::Player>();
    engine::Ref<game::IPlayer> link = player;
    ASSERT_TRUE(link);
    EXPECT_TRUE(player->mIsCanOneKill_);
    EXPECT_NE(dynamic_cast<game::BattleObject*>(link.get()), nullptr);
}

}  // namespace
