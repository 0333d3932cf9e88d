// The packaged main road, then the proving ground from the menu it ends in: floor 1 started from its briefing
// (one stamina), its skill choices taken, the floor won; the menu reopens the tower at floor 2, and a second
// process start finds the floor done and the stamina spent.
#include "app/tests/BattleSteps.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Runtime.h"
#include "screens/battle/UI_GameOver.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/UI_ProvingGround_LevelInfo.h"
#include "screens/modes/UI_ProvingGround_Main.h"
#include "screens/road/RoadLog.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

using apptest::FlyUntil;
using game::GameManager;
using game::UI_Manager;

// Drives one floor through the real windows, from tower to briefing to battle to results and back
// to the tower, with the save in one temporary folder that both process starts share. Each stage
// needs the window the one before it left open, so a missing window ends the test by an ASSERT
// instead of a null dereference.
class ProvingGroundRoadTest : public apptest::RoadTest {
protected:
    static UI_Manager& Ui() { return *UI_Manager::GetInstance(); }
};

TEST_F(ProvingGroundRoadTest, FloorOneWonOpensFloorTwoAndOutlivesARestart) {
    testsupport::TempPersistentRoot data;
    game::RoadLog road;
    ASSERT_TRUE(apptest::PlayRoadToMenu(road));
    engine::InputScript::Internal_Reset();  // from here on the test plays
    GameManager& gm = *GameManager::GetInstance();
    game::GameRunningData& m = *gm.GetRunningData();
    // The getter is expected to read 1 before a floor is won and 2 after the restart, while the
    // wait for the win below watches the raw field reach 1.
    ASSERT_EQ(gm.GetHonorRoadCompleteLevelNum(), 1);
    const int stamina = m.mStamina();

    auto* tower = dynamic_cast<game::UI_ProvingGround_Main*>(game::OpenActivityPopUp("UI_ProvingGround_Main"));
    ASSERT_TRUE(tower);
    apptest::StepFrames(2);
    ASSERT_EQ(tower->Cells().size(), 8u);
    tower->Btn_Start->onClick().Invoke();
    apptest::StepFrames(2);
    auto* briefing = Ui().GetWindow<game::UI_ProvingGround_LevelInfo>(game::UI_ProvingGround_LevelInfo::kName);
    ASSERT_TRUE(briefing);
    briefing->Btn_Start->onClick().Invoke();
    // Read with no frame stepped after the click, so the stamina has to be taken inside the click
    // handler itself.
    EXPECT_EQ(m.mStamina(), stamina - 1);

    // Allows 60 * 90 = 5400 frames for the win; a negative result means the condition did not come
    // true in that time.
    const int frames = FlyUntil([&] { return gm.mHonorRoadCompleteLevelNum_ == 1; }, 60 * 90);
    ASSERT_GE(frames, 0) << "floor 1 was not won";
    EXPECT_EQ(gm.mGameModeType_, GameManager::GameModeType::eHonorRoadMode);
    testsupport::PinnedFields fields;
    // Mixing in the frame count makes a win on another frame move the pinned value even if the
    // battle state is the same.
    const std::uint64_t hash = testsupport::BattleStateHash::Of(&fields) ^ static_cast<std::uint64_t>(frames);
    fields.Add("frames", frames);
    EXPECT_EQ(fields.Moved("ProvingGroundRoad.FloorOne", hash, 2177368061795328009ull), "");

    ASSERT_GE(FlyUntil([] { return Ui().IsWindowExist("UI_GameOver"); }, 60 * 10), 0);
    apptest::StepFrames(60);
    // The reward window may or may not be up after these 60 frames, so it is removed only when
    // present.
    if (Ui().IsWindowExist("UI_LevelUp_Reward")) Ui().RemoveWindowByName("PopUp", "UI_LevelUp_Reward", true);
    auto* results = Ui().GetWindow<game::UI_GameOver>("UI_GameOver");
    ASSERT_TRUE(results);
    results->ExitAndBackToMainMenu();
    ASSERT_GE(FlyUntil([] { return Ui().IsWindowExist(game::UI_ProvingGround_Main::kName); }, 60 * 30), 0)
        << "the menu reopens the tower after the floor";
    apptest::StepFrames(2);
    // Looked up anew, because the earlier pointer belongs to the window opened before the battle.
    tower = Ui().GetWindow<game::UI_ProvingGround_Main>(game::UI_ProvingGround_Main::kName);
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->mCurrentFloors_, 2);
    engine::Runtime::Quit();

    game::RoadLog again;
    ASSERT_TRUE(apptest::RestartToMenu(again));
    GameManager& second = *GameManager::GetInstance();
    EXPECT_EQ(second.GetHonorRoadCompleteLevelNum(), 2) << "floor 1 stays done";
    EXPECT_LE(second.GetRunningData()->mStamina(), stamina) << "the spent stamina is not handed back";
    engine::Runtime::Quit();
}

}  // namespace
