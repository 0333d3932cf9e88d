#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "screens/battle/UI_LevelUp_Reward.h"
#include "screens/battle/UI_WaveShow.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using UI_WaveShowTest = testsupport::ScreensTest;

// Opened on wave 3 the banner shows 2, and it goes after 0.6 s of game time, not while the game is paused.
TEST_F(UI_WaveShowTest, BannerShowsTheWaveBeforeAndLeavesOnGameTime) {
    gm->mCurrentWave_ = 3;
    engine::GameObject* go = gm->CreatePopUp("UI_WaveShow");
    ASSERT_NE(go, nullptr);
    auto* banner = go->GetComponent<UI_WaveShow>();
    ASSERT_NE(banner, nullptr);
    RunFrames(1);
    ASSERT_TRUE(banner->Text_Wave);
    EXPECT_EQ(banner->Text_Wave->text(), "Wave 2");
    engine::Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_TRUE(Window("UI_WaveShow"));
    engine::Time::SetTimeScale(1);
    RunSeconds(0.7);
    EXPECT_FALSE(Window("UI_WaveShow"));
}

// The rank-up window shows the rank it is given and grants nothing itself; its close removes it.
TEST_F(UI_WaveShowTest, RankUpShowsTheRankAndGrantsNothing) {
    const int diamonds = Model().DiamondCount();
    engine::GameObject* go = gm->CreatePopUp("UI_LevelUp_Reward");
    ASSERT_NE(go, nullptr);
    auto* reward = go->GetComponent<UI_LevelUp_Reward>();
    ASSERT_NE(reward, nullptr);
    reward->InitWithData(5);
    RunFrames(1);
    EXPECT_EQ(reward->Text_TMP_Level_T->text(), "Rank 5 reached!");
    EXPECT_EQ(reward->Text_TMP_Level->text(), "5");
    EXPECT_EQ(Model().DiamondCount(), diamonds);
    reward->Btn_Close->Press();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_LevelUp_Reward"));
}

}  // namespace
}  // namespace game
