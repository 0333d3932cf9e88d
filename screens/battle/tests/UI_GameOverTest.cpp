#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "screens/battle/UI_GameOver.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game {
namespace {

using Mode = GameManager::GameModeType;

// Stage 0 of three waves, 10 base experience and 5 a wave, as a battle leaves it.
class UI_GameOverTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        StageData& stage = *Model().GetStageData(0);
        stage.mWaveCount_ = 3;
        stage.mBaseExp_ = 10;
        stage.mWaveExp_ = 5;
        gm->SetCurrentStageIndex(0);
        Model().mAchieveStage_ = 0;
        Model().mAchieveWave_ = 0;
        Model().mRankLevel_ = 0;
        Model().mRankExp_ = 0;
        gm->mInBattleTag_ = true;
        gm->mPassStageFailTimes_ = 0;
    }
    UI_GameOver* Open() {
        engine::GameObject* window = gm->CreatePopUp("UI_GameOver");
        auto* results = window ? window->GetComponent<UI_GameOver>() : nullptr;
        RunFrames(1);
        return results;
    }
};

struct BattleRun {
    const char* what;
    int waveCounter;  // the controller's counter when the battle ended
    int gathered;     // gold picked up on the field
    bool dayFirstUsed;
    int credited;  // gold added to the balance
    int shown;     // count on the gold icon
    int maxWave;
    int experience;
    int achievedStageAfter;
    int failTimesAfter;
};

class UI_GameOverRunTest : public UI_GameOverTest, public ::testing::WithParamInterface<BattleRun> {};

TEST_P(UI_GameOverRunTest, GrantsTheGoldExperienceAndProgressOfTheRun) {
    const BattleRun& r = GetParam();
    gm->mCurrentWave_ = r.waveCounter;
    gm->mEveryDayFirstPlayStage_ = r.dayFirstUsed;
    Model().SetPlayerGoldInBattleScene(r.gathered);
    const int goldBefore = Model().GoldCount();

    UI_GameOver* results = Open();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->maxWave, r.maxWave);
    EXPECT_EQ(results->willGetExp, r.experience);
    EXPECT_EQ(Model().mRankExp_, r.experience);
    EXPECT_EQ(Model().mGoldInBattle_(), r.credited);
    EXPECT_EQ(Model().GoldCount() - goldBefore, r.credited);
    ASSERT_FALSE(results->mGettedItems_.empty());
    EXPECT_EQ(results->mGettedItems_.front()->mDataIndex_, static_cast<int>(ItemType::eGold));
    EXPECT_EQ(results->mGettedItems_.front()->mCount_(), r.shown);
    EXPECT_EQ(Model().mAchieveStage_, r.achievedStageAfter);
    EXPECT_EQ(gm->mPassStageFailTimes_, r.failTimesAfter);
    EXPECT_TRUE(gm->mEveryDayFirstPlayStage_);
    EXPECT_FALSE(gm->mInBattleTag_);
}

// Died before the first wave counted: no wave passed and only the base experience; the day's first play doubles
// the gold and its icon shows the gold before the doubling.
INSTANTIATE_TEST_SUITE_P(Runs, UI_GameOverRunTest,
                         ::testing::Values(BattleRun{"DiedInWave1", 1, 7, false, 14, 7, 0, 10, 0, 1},
                                           BattleRun{"DiedAtTheStartOfWave1", 2, 7, false, 14, 7, 0, 10, 0, 1},
                                           BattleRun{"Cleared", 5, 101, false, 202, 101, 3, 25, 1, 0},
                                           BattleRun{"QuitInWave2AfterTheDaysDouble", 3, 40, true, 40, 40, 1, 15, 0,
                                                     1}),
                         [](const ::testing::TestParamInfo<BattleRun>& p) { return std::string(p.param.what); });

TEST_F(UI_GameOverTest, RewardsAreSavedBeforeTheBattleIsDroppedInOneWrite) {
    gm->mCurrentWave_ = 3;
    Model().SetPlayerGoldInBattleScene(10);
    Open();
    const std::string write = "StoreBattleSection(_mBattleData_,true,true)";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), write), 1);
    EXPECT_LT(At("UpLoadUserData(false)"), At(write));
    EXPECT_LT(At("Sync()"), At("UpLoadUserData(false)"));
}

TEST_F(UI_GameOverTest, OkLeavesForTheMenuOnce) {
    gm->mCurrentWave_ = 2;
    UI_GameOver* results = Open();
    ASSERT_TRUE(results && results->Btn_Ok);
    results->Btn_Ok->onClick().Invoke();
    results->ExitAndBackToMainMenu();
    EXPECT_EQ(gm->GetGameState(), GameManager::GameState::eEndPlay);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Scene_MainMenu" && !Window("UI_GameOver"); }, 600));
}

TEST_F(UI_GameOverTest, CrystalsLeftBecomeGoldAtTheStageRate) {
    gm->mCurrentWave_ = 2;
    Model().GetStageData(0)->mExpGemExchangeGoldRatio = 3;
    Model().SetmExpInBattle_(4);
    const int before = Model().GoldCount();
    UI_GameOver* results = Open();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->mExchangedGold_, 12);
    EXPECT_EQ(Model().GoldCount() - before, 12);
}

TEST_F(UI_GameOverTest, RankExperienceCarriesOverAndStopsShortAtTheTop) {
    const int need0 = Model().GetRankUpgradeExp(0);
    const int need1 = Model().GetRankUpgradeExp(1);
    ASSERT_GT(need0, 0);
    Model().AddRankExp(need0 + need1 + 3);
    EXPECT_EQ(Model().mRankLevel_, 2);
    EXPECT_EQ(Model().mRankExp_, 3);
    const int top = gm->GetKeshData().GetGameDataCount(GameDataId::GD_TYPE_GrowExp) - 1;
    Model().mRankLevel_ = top;
    Model().mRankExp_ = 0;
    Model().AddRankExp(1'000'000);
    EXPECT_EQ(Model().mRankLevel_, top);
    EXPECT_EQ(Model().mRankExp_, std::max(Model().GetRankUpgradeExp(top) - 1, 0));
}

}  // namespace
}  // namespace game
