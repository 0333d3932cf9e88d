/*
 * Checks the rules that tie a battle to its stage record: selection, progress, collected items,
 * the hand-over from the first-play battle and the music. The tests fill the model's lists with
 * small records, drive the manager through its setters and read the result back from the model.
 * Selecting a stage usually changes both the current record and the game mode, and later steps
 * such as progress and music depend on what was selected.
 */
#include "controller/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/records/StageData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/ControllerTest.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace game {
namespace {

using Mode = GameManager::GameModeType;
using testsupport::Calls;

// Builds records and items in code, so each test holds only the fields its rule reads and needs no
// data tables.
class StageFlowTest : public testsupport::ControllerTest {
protected:
    std::shared_ptr<StageData> Stage(Mode mode, int waves,
                                     GameManager::ActivityType activity = GameManager::ActivityType::eNormal) {
        auto stage = std::make_shared<StageData>();
        stage->mGameModeType_ = mode;
        stage->mWaveCount_ = waves;
        stage->mActivityType_ = activity;
        return stage;
    }
    // The table and row numbers together identify an item. The battle's drop map joins them into
    // one key, with the table in the upper bits and the row in the lower 16.
    static std::shared_ptr<BaseItemData> Item(int table, int row, int count, BaseItemType type = BaseItemType::eItem) {
        auto item = std::make_shared<BaseItemData>();
        item->mBaseItemType_ = type;
        item->mDataTypeIndex_ = table;
        item->mDataIndex_ = row;
        item->SetmCount_(count);
        return item;
    }
    GameRunningData& model() { return *gm->GetRunningData(); }
};

TEST_F(StageFlowTest, StageSettersSelectTheRecordAndTheMode) {
    model().mAllStageDataList_ = {Stage(Mode::eNormalMode, 10), Stage(Mode::eDefendMode, 20)};
    model().mActivityModeDataList_ = {Stage(Mode::eActivityMode, 3), Stage(Mode::eActivityMode, 3)};
    model().mFirstPlayModeDataList_ = {Stage(Mode::eFirstPlayMode, 5)};
    model().mHonorRoadStageDataList_ = {Stage(Mode::eHonorRoadMode, 0)};
    // Honor road keeps its waves in a list of its own, so it gets one entry to go with its single
    // stage.
    model().mHonorRoadBattleWaveDataList_.resize(1);

    gm->SetCurrentStageIndex(1);
    EXPECT_EQ(gm->GetCurrentStageIndex(), 1);
    EXPECT_EQ(model().mCurrentStageData_, model().mAllStageDataList_[1]);
    EXPECT_EQ(gm->GetGameModeType(), Mode::eDefendMode);
    gm->SetCurrentStageIndex(7);  // no such stage: no record, the mode stays
    EXPECT_EQ(model().mCurrentStageData_, nullptr);
    EXPECT_EQ(gm->GetGameModeType(), Mode::eDefendMode);

    // With false the current activity becomes 1 while the source type still reads 0, so the two
    // getters can differ.
    gm->SetCurrentActivityModeType(1, false);
    EXPECT_EQ(gm->GetCurrentActivityModeType(), 1);
    EXPECT_EQ(gm->GetSrcActivityModeType(), 0);
    EXPECT_EQ(gm->GetGameModeType(), Mode::eActivityMode);
    gm->SetCurrentActivityModeType(0, true);
    EXPECT_EQ(gm->GetSrcActivityModeType(), 0);
    EXPECT_EQ(model().mCurrentStageData_, model().mActivityModeDataList_[0]);

    gm->SetCurrentHonorRoadModeIndex(0);
    EXPECT_EQ(gm->mCurrentHonorRoadStageIndex_, 0);
    EXPECT_EQ(gm->GetGameModeType(), Mode::eHonorRoadMode);
    EXPECT_EQ(model().mCurrentStageData_, model().mHonorRoadStageDataList_[0]);

    // Endless mode takes no index. It also sets up the next step, which must leave this mode alone
    // while it changes the record.
    gm->SetCurrentStageEndless();
    EXPECT_EQ(gm->GetGameModeType(), Mode::eEndlessMode);

    gm->SetCurrentFirstPlayModeIndex(0);  // the first-play record; the mode is left as it was
    EXPECT_EQ(model().mCurrentStageData_, model().mFirstPlayModeDataList_[0]);
    EXPECT_EQ(gm->GetCurrentStageIndex(), 0);
    EXPECT_EQ(gm->GetGameModeType(), Mode::eEndlessMode);
}

TEST_F(StageFlowTest, ProgressIsTheShareOfWavesPassedOnNormalAndEndlessStages) {
    struct Case {
        GameManager::ActivityType activity;
        int waves, counter;
        float progress;
    };
    using A = GameManager::ActivityType;
    // The counter is one ahead of the waves passed, so progress is (counter - 1) / waves: counter
    // 6 of 10 gives 5/10 = 0.5. Counter 0 is held at 0 and counter 30 at 1. Expedition and boss
    // rush are left out, and so is a stage of 0 waves, which would divide by zero.
    const Case cases[] = {{A::eNormal, 10, 6, 0.5f},    {A::eNormal, 10, 1, 0.0f}, {A::eNormal, 10, 0, 0.0f},
                          {A::eNormal, 10, 30, 1.0f},   {A::eEndless, 4, 3, 0.5f}, {A::eExpedition, 10, 6, -1.0f},
                          {A::eBossRush, 10, 6, -1.0f}, {A::eNormal, 0, 6, -1.0f}};
    for (const Case& c : cases) {
        model().mCurrentStageData_ = Stage(Mode::eNormalMode, c.waves, c.activity);
        // The value -1 lies outside the range 0 to 1, so finding it afterwards proves that the
        // update wrote nothing.
        gm->mRunningStageProgress = -1;
        gm->mCurrentWave_ = c.counter;
        gm->UpdateRunningStageProgress();
        EXPECT_FLOAT_EQ(gm->GetCurrentStageProgress(), c.progress) << c.waves << " waves, counter " << c.counter;
    }
}

TEST_F(StageFlowTest, CollectedItemsAddUpPerKindAndTheResumeListFollows) {
    gm->AddDropItemInBattleScene(Item(11, 1, 2), false);
    gm->AddDropItemInBattleScene(Item(11, 1, 3), false);
    gm->AddDropItemInBattleScene(Item(3, 4, 1, BaseItemType::eEquipment), false);
    // Row 1 of table 11 gives 11 * 65536 + 1 = 720897. The two pick-ups of 2 and 3 share this key
    // and add up to 5.
    const int key = 1 | (11 << 16);
    EXPECT_EQ(gm->GetDropItemCountInBattleScene(key), 5);
    EXPECT_EQ(gm->GetDropItemCountInBattleScene(4 | (3 << 16)), 1);
    EXPECT_EQ(gm->GetDropItemCountInBattleScene(7), 0);
    EXPECT_EQ(model().mDroppedDictInBattleScene_.size(), 2u);
    // Each entry is table, row and count. The equipment was picked up last but comes first here,
    // in line with its smaller key.
    EXPECT_EQ(gm->mDropItemList_, (std::vector<std::array<int, 3>>{{3, 4, 1}, {11, 1, 5}}));

    // A resumed battle restores the map and leaves the saved list as it is.
    model().mDroppedDictInBattleScene_.clear();
    // Only one item is in the map now. If the resume path rebuilt the saved list from the map, the
    // equipment entry would be lost and the size would drop to 1.
    gm->AddDropItemInBattleScene(Item(11, 1, 5), true);
    EXPECT_EQ(gm->GetDropItemCountInBattleScene(key), 5);
    EXPECT_EQ(gm->mDropItemList_.size(), 2u);

    // A time-limited box is also noted in a separate list of the model, by its row number.
    gm->AddDropItemInBattleScene(Item(43, 2, 1, BaseItemType::eTimeLimitBox), false);
    EXPECT_EQ(model().GetBattleTimeLimitBox(), std::vector<int>{2});
    // Nothing is asserted after this call; it only has to return without touching the null item.
    gm->AddDropItemInBattleScene(nullptr, false);
}

TEST_F(StageFlowTest, TheFirstPlayBattleBecomesStageZeroWhenItsFifthWaveStarts) {
    model().mAllStageDataList_ = {Stage(Mode::eNormalMode, 10)};
    model().mAllStageDataList_[0]->mBattleWaveDataList_.resize(2);
    // Wave 0 has a single candidate, so its draw can only be index 0. Wave 1 has no text and is
    // recorded as -1.
    model().mAllStageDataList_[0]->mBattleWaveDataList_[0].mWaveCreateRandomStr_ = "12";
    model().mFirstPlayModeDataList_ = {Stage(Mode::eFirstPlayMode, 5)};
    gm->mFirstPlayTag_ = true;
    gm->SetCurrentFirstPlayModeIndex(0);
    // The counter goes from 4 to 5 without a switch, and only the step to 6 changes the record.
    // This guards against switching one wave early.
    gm->mCurrentWave_ = 4;
    calls.clear();
    gm->IncreaseWaveIndex();
    EXPECT_EQ(gm->mCurrentWave_, 5);
    EXPECT_EQ(model().mCurrentStageData_, model().mFirstPlayModeDataList_[0]);
    EXPECT_TRUE(calls.empty());
    gm->IncreaseWaveIndex();
    EXPECT_EQ(gm->mCurrentWave_, 6);
    EXPECT_EQ(model().mCurrentStageData_, model().mAllStageDataList_[0]);
    EXPECT_EQ(gm->BattleWaveIndexList, (std::vector<int>{0, -1}));  // stage 0's waves drawn again
    // Progress is already measured against stage 0: (6 - 1) / 10 = 0.5. With the five waves of the
    // first-play record it would be 1, so the record must be switched before progress is updated.
    EXPECT_FLOAT_EQ(gm->GetCurrentStageProgress(), 0.5f);
}

TEST_F(StageFlowTest, BattleMusicComesFromTheStageOrTheEndlessRun) {
    gm->PlayBGMInBattleScene(false);  // no stage: nothing
    engine::AudioSource* music = SoundManager::GetInstance()->MusicSource();
    EXPECT_FALSE(music->clip());
    // The record carries both paths, and the boolean chooses the boss track. The boss track is
    // asked for first, so the later change back shows that a running track is replaced.
    auto stage = Stage(Mode::eNormalMode, 10);
    stage->mStageBattleMusicPath_ = "Sounds/Music/bgm_battle";
    stage->mStageBossMusicPath_ = "Sounds/Music/bgm_boss";
    model().mCurrentStageData_ = stage;
    gm->PlayBGMInBattleScene(true);
    ASSERT_TRUE(music->clip());
    EXPECT_EQ(music->clip()->name(), "bgm_boss");
    EXPECT_TRUE(music->loop());
    gm->PlayBGMInBattleScene(false);
    EXPECT_EQ(music->clip()->name(), "bgm_battle");

    gm->SetCurrentStageEndless();
    // In endless mode the path comes from the manager's own field and not from the stage record,
    // whose boss track has another name. The path played is also kept in LastBattleMusicPath.
    gm->mEndlessBossMusicPath_ = "Sounds/Music/bgm_endless_boss";
    gm->PlayBGMInBattleScene(true);
    EXPECT_EQ(music->clip()->name(), "bgm_endless_boss");
    EXPECT_EQ(gm->LastBattleMusicPath, "Sounds/Music/bgm_endless_boss");
}

}  // namespace
}  // namespace game
