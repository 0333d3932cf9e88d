/*
 * Checks how table rows become the model's stages, waves, awards, recipes and pass steps, and how
 * the model looks them up afterwards. The fixture writes small tables into both containers, joined
 * by links such as Item/I5|30|0, loads them and runs the four stage loaders. The tests then read
 * the finished lists, while the loaders for awards, funds, recipes and pass steps are run by the
 * tests that need them. Normal stages have two orders, the row order of the shown list and the
 * sort id of the played one, and the expected indexes depend on which of them is asked.
 */
#include "model/GameStartLoaders.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/WeaponGoodData.h"
#include "model/records/StageAward.h"
#include "model/records/StageData.h"
#include "model/tests/ModelTest.h"
#include "protocol/Plane.pb.h"

namespace game::modeltest {
namespace {

// Normal stages 0 to 3 (stage 2 shown only, stage 3 a defend stage of an unknown difficulty, stage 1 without a
// drop list) with waves; activity stages, first-play stages, honor-road levels; stage awards, evolution
// recipes, pass steps and planes.
class RecordsTest : public ModelTest {
protected:
    // All rows, including the targets of links, are written before Load, and the stage loaders run
    // last because they read the loaded containers.
    void SetUp() override {
        ModelTest::SetUp();
        kesh.Put(29, 0, "Q0");
        // Fifty items in both containers, so that every Item link used here, up to I49, has a
        // target.
        for (int r = 0; r < 50; ++r) {
            kesh.Put(11, r, "I" + std::to_string(r));
            vorn.Put(11, r, "I" + std::to_string(r));
        }
        for (int r = 0; r < 10; ++r) {
            kesh.Put(3, r, "W" + std::to_string(r));
            vorn.Put(3, r, "W" + std::to_string(r));
        }
        // The first wave has two shop links and the second has a shop and an item, so both the
        // choice among shops and the reward link can be checked.
        kesh.Put(13, 0, "V0", {{0, "1/2"}, {9, "3"}, {10, "4"}}, {"Stage_Shop/Shop2|0|0", "Stage_Shop/Shop4|0|0"});
        kesh.Put(13, 1, "V1", {}, {"Stage_Shop/Shop2|0|0", "Item/I4|0|0"});
        // Sets this table's columns before its rows are put.
        kesh.builder().Header(49, "@type,Int");
        // The names match the row numbers, so a shop link to Shop4 is expected as index 4.
        kesh.Put(49, 4, "Shop4").Put(49, 2, "Shop2");
        kesh.Put(17, 0, "Drops", {}, {"Item/I0|30|2"});
        struct Row {
            const char* name;
            const char* sort;
            const char* mode;
            const char* difficulty;
            const char* drops;
            const char* weapon;
        };
        // Blank cells are on purpose: they show the defaults for mode, difficulty, drops and
        // weapon. A sort of -1 keeps S2 out of the played stages.
        const Row rows[] = {{"S0", "0", "", "2", "Drops", "W3"},
                            {"S1", "1", "2", "3", "", "W2"},
                            {"S2", "-1", "3", "", "Drops", ""},
                            {"S3", "2", "4", "6", "Drops", ""}};
        for (int r = 0; r < 4; ++r) {
            // The two wave links become the stage's waves; the item link after them must not count
            // as a wave.
            kesh.Put(12, r, rows[r].name,
                     {{0, std::string("Stage_") + rows[r].name},
                      {3, "30"},
                      {8, rows[r].drops},
                      {9, "5"},
                      {11, "2"},
                      {13, r == 1 ? "2" : ""},
                      {16, rows[r].mode},
                      {21, rows[r].weapon},
                      {23, rows[r].difficulty},
                      {24, rows[r].sort}},
                     {"Stage/V0|0|0", "Stage/V1|0|0", "Item/I0|1|1"});
            // The second container adds to the same row what is shown of the stage, such as its
            // template path and the gold factor 1.5.
            vorn.Put(12, r, rows[r].name, {{0, "StageShowPrefabs/Stage2"}, {5, "1.5"}});
        }
        vorn.Put(48, 0, "AW0", {{6, "8"}, {7, "2"}});
        vorn.Put(50, 0, "ADrops", {}, {"Item/I1|10|1"});
        // Three map paths make a stage of three clips, and the name A1 links it to activity row 1.
        vorn.Put(47, 0, "A0", {{15, "Maps/a|Maps/b|Maps/c"}, {14, "2"}, {22, "2"}, {10, "ADrops"}, {21, "A1"}},
                 {"Activity_Wave/AW0|0|0"});
        // A single map and blank type cells, for the defaults of an activity stage.
        vorn.Put(47, 1, "A1", {{3, "5"}, {5, "3"}, {15, "Maps/d"}, {22, ""}});
        vorn.Put(51, 0, "R0", {{11, "3"}}, {"Rookie_Wave/RW0|0|0"});
        vorn.Put(52, 0, "RW0", {{6, "4"}});
        // Three kinds of link in one row: I17 turns into base experience, I5 into a reward, and
        // the event link into a tuple of row and two values.
        vorn.Put(73, 0, "H0", {{1, "Music/hr"}}, {"Item/I17|250|0", "Item/I5|30|0", "HRSpecialEvent/E1|6|7"});
        vorn.builder().Header(72, "@type,Int");
        vorn.Put(72, 1, "E1");
        // The awards name their stage by row name: two belong to S1 and the last one to S3.
        for (int r = 0; r < 3; ++r)
            kesh.Put(38, r, "G" + std::to_string(r), {{1, r == 2 ? "S3" : "S1"}, {2, "5"}, {4, "2"}, {5, "2"}},
                     {"Item/I5|50|0"});
        // The last value of a weapon link marks the product of the recipe with 1, here in the
        // middle of the links and not at their end.
        kesh.Put(54, 0, "R0", {},
                 {"EquitmentWeapon/W4|0|0|0|0", "EquitmentWeapon/W9|0|0|0|1", "Item/I49|12|0",
                  "EquitmentWeapon/W3|0|0|0|0"});
        // Row 32 alone needs 50 kills, which makes it visible where the steps of the second pass
        // begin.
        for (int r = 0; r < 40; ++r) kesh.Put(40, r, "P" + std::to_string(r), {{0, r == 32 ? "50" : "10"}});
        Load(kesh, vorn);
        model->InitStageData(*gm->GetKeshEditorData());
        model->InitActivityModeGameData(*gm->GetVornEditorData());
        model->InitFirstPlayStageData(*gm->GetVornEditorData());
        model->InitHonorRoadStageData(*gm->GetVornEditorData());
    }
};

// S2 is shown but not played, so played stage 2 is table row 3. Indexes outside 0 to 2 give null.
TEST_F(RecordsTest, NormalStagesAreShownInRowOrderAndPlayedBySortId) {
    ASSERT_EQ(model->GetShowStageData().size(), 4u);
    EXPECT_EQ(model->GetAllStagesCount(), 3);
    EXPECT_EQ(model->GetStageData(2)->mIndex_, 3);
    EXPECT_EQ(model->GetStageData(3), nullptr);
    EXPECT_EQ(model->GetStageData(-1), nullptr);
    EXPECT_TRUE(log.Contains("Add ShowStage Stage_S2"));
    // The first two shown stages have 10 and 20 waves whatever the table says.
    EXPECT_EQ(model->GetShowStageData()[0]->mWaveCount_, 10);
    EXPECT_EQ(model->GetShowStageData()[1]->mWaveCount_, 20);
    EXPECT_EQ(model->GetShowStageData()[2]->mWaveCount_, 30);
    // The counts add up over the stages: index 1 gives 10 + 20, index 2 adds another 30, and a
    // larger index stays at 60.
    EXPECT_EQ(model->GetStageWaveCountByIndex(0), 0);
    EXPECT_EQ(model->GetStageWaveCountByIndex(1), 30);
    EXPECT_EQ(model->GetStageWaveCountByIndex(2), 60);
    EXPECT_EQ(model->GetStageWaveCountByIndex(7), 60);
}

TEST_F(RecordsTest, NormalStageColumns) {
    using M = GameModeType;
    using D = StageDifficulty;
    const auto& shown = model->GetShowStageData();
    // By row: a blank mode is normal, 2 is defend, 3 is boss, and 4 falls back to normal.
    // Difficulty 2 is hard and 3 is hell, while a blank and the 6 both end as simple.
    const std::vector<std::pair<M, D>> kinds{{M::eNormalMode, D::eHard},
                                             {M::eDefendMode, D::eHell},
                                             {M::eBossMode, D::eSimple},
                                             {M::eNormalMode, D::eSimple}};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(shown[i]->mGameModeType_, kinds[i].first) << i;
        EXPECT_EQ(shown[i]->mStageDf_, kinds[i].second) << i;
    }
    const StageData& s0 = *shown[0];
    EXPECT_EQ(s0.mBaseDropReate_, 5);
    EXPECT_EQ(s0.mItemDropMaxLimit_, 2);
    EXPECT_FALSE(s0.mIsLocked_);
    EXPECT_TRUE(shown[1]->mIsLocked_);
    EXPECT_EQ(s0.mStagePrefabPath_, "StageShowPrefabs/Stage2");
    EXPECT_FLOAT_EQ(s0.mGoldRiseVal_, 1.5f);
    EXPECT_EQ(s0.mDroppableDataList_.size(), 1u);
    EXPECT_EQ(s0.mDroppableDataList_[0].mDropRarity_, 30);
    EXPECT_EQ(s0.mDroppableDataList_[0].mDropMaxCount_, 2);
    // The unlock weapon is named from row 3 on.
    ASSERT_NE(s0.mUnlockWeapon, nullptr);
    EXPECT_EQ(s0.mUnlockWeapon->mDataIndex_, 3);
    // S1 names W2, which lies below row 3, so it unlocks nothing.
    EXPECT_EQ(shown[1]->mUnlockWeapon, nullptr);
    EXPECT_TRUE(shown[1]->mDroppableDataList_.empty());
    // S1 is the one normal stage without a drop list, hence a single message.
    EXPECT_EQ(log.Count("关卡展示无掉落列表 Index｛0｝ "), 1u);
}

// With an empty path the callback runs inside the call itself. With a path it runs some frames
// later, and it still runs, with null, when nothing is found, so a caller can rely on being
// answered.
TEST_F(RecordsTest, DisplayTemplateLoadsOverFrames) {
    int calls = 0;
    engine::GameObject* got = nullptr;
    StageData empty;
    empty.mStagePrefabPath_.clear();
    empty.LoadImageAsync([&](engine::GameObject* go) { ++calls, got = go; });
    EXPECT_EQ(calls, 1);
    model->GetShowStageData()[0]->LoadImageAsync([&](engine::GameObject* go) { ++calls, got = go; });
    // Still 1: the second load has not answered yet, because no frame has run.
    EXPECT_EQ(calls, 1);
    RunFrames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(got, nullptr);  // no such template in the packaged resources
}

// The first column stays text, 1/2, and is not split here.
TEST_F(RecordsTest, WavesOfTheStageTable) {
    const auto& waves = model->GetShowStageData()[0]->mBattleWaveDataList_;
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0].mWaveCreateRandomStr_, "1/2");
    EXPECT_EQ(waves[0].mSecondStepWaveCount_, 3);
    EXPECT_EQ(waves[0].mSecondStepWaveRandomRange_, 4);
    EXPECT_EQ(waves[0].mLinkShopExpIndex_, 4);  // the later shop link wins
    EXPECT_EQ(waves[0].mLinkFirstReward_, nullptr);
    EXPECT_EQ(waves[1].mLinkShopExpIndex_, 2);
    // A missing reward link leaves null, as in the first wave, so the pointer is checked before it
    // is read.
    ASSERT_NE(waves[1].mLinkFirstReward_, nullptr);
    EXPECT_EQ(waves[1].mLinkFirstReward_->mDataIndex_, 4);
}

TEST_F(RecordsTest, ActivityFirstPlayAndHonorRoadStages) {
    const StageData& a0 = *model->GetActivityStageData(0);
    EXPECT_TRUE(a0.mIsMulitClipStage_);
    EXPECT_EQ(a0.mMulitClipCount_, 3);
    EXPECT_EQ(a0.mMulitClipIndex_, 0);
    EXPECT_EQ(a0.mStageType_, StageType::eScrollMap);
    EXPECT_EQ(a0.mActivityType_, ActivityType::eBossRush);
    EXPECT_EQ(a0.mGameModeType_, GameModeType::eActivityMode);
    EXPECT_EQ(a0.mLinkedDataID_, 1);
    ASSERT_EQ(a0.mBattleWaveDataList_.size(), 1u);
    EXPECT_TRUE(a0.mBattleWaveDataList_[0].mIsDirectUp_);
    EXPECT_EQ(a0.mBattleWaveDataList_[0].mSecondStepWaveCount_, 0);
    EXPECT_EQ(a0.mDroppableDataList_.size(), 1u);
    const StageData& a1 = *model->GetActivityStageData(1);
    EXPECT_FALSE(a1.mIsMulitClipStage_);
    // Blank type cells give the normal activity type and a stage played as waves, with a warning
    // in the log for the latter.
    EXPECT_EQ(a1.mActivityType_, ActivityType::eNormal);
    EXPECT_EQ(a1.mStageType_, StageType::eNormalWave) << "a stage without its type is played as waves";
    EXPECT_TRUE(log.Contains("activity stage 1 has stage type -1", engine::LogLevel::Warning));
    EXPECT_EQ(a1.mLinkedDataID_, -1);
    EXPECT_EQ(log.Count("活动关卡无掉落列表"), 2u);  // activity stage 1 and the first-play stage
    EXPECT_EQ(model->GetActivityStageData(2), nullptr);

    const StageData& r0 = *model->GetFirstPlayModeStageData(0);
    EXPECT_EQ(r0.mGameModeType_, GameModeType::eFirstPlayMode);
    EXPECT_EQ(r0.mWaveCount_, 3);
    EXPECT_EQ(r0.mBattleWaveDataList_.at(0).mWaveGoldDropCount_, 4);
    model->SetCurrentFirstPlayModeStageData(0);
    // The current stage is the record in the list itself, not a copy of it.
    EXPECT_EQ(model->GetCurrentStageData(), &r0);
    model->SetCurrentFirstPlayModeStageData(1);
    // An index without a stage clears the current one instead of leaving the previous stage in
    // place.
    EXPECT_EQ(model->GetCurrentStageData(), nullptr);

    const StageData& h0 = *model->mHonorRoadStageDataList_.at(0);
    EXPECT_EQ(h0.mGameModeType_, GameModeType::eHonorRoadMode);
    EXPECT_EQ(h0.mBaseExp_, 250);
    // The experience link went into mBaseExp_, so the diamonds are the one reward left.
    ASSERT_EQ(h0.mOverGoodsList_.size(), 1u);
    EXPECT_EQ(h0.mOverGoodsList_[0]->mItemType_(), ItemType::eDiamond);
    EXPECT_EQ(h0.mOverGoodsList_[0]->mCount_(), 30);
    EXPECT_EQ(h0.mHREventDataTupleList_, (std::vector<std::tuple<int, int, int>>{{1, 6, 7}}));
    EXPECT_EQ(h0.mStageBattleMusicPath_, "Music/hr");
}

// An activity stage's drop values grow with the achieved stage: 5 * 4 = 20 and 3 * 4 = 12.
TEST_F(RecordsTest, CurrentStageLookups) {
    model->mAchieveStage_ = 4;
    model->SetCurrentActivityStageData(1);
    EXPECT_EQ(model->GetCurrentStageData()->mBaseDropReate_, 20);
    EXPECT_EQ(model->GetCurrentStageData()->mItemDropMaxLimit_, 12);
    // Choosing the stage again must start from the table's values; building on the result would
    // give 80 instead of 20.
    model->SetCurrentActivityStageData(1);
    EXPECT_EQ(model->GetCurrentStageData()->mBaseDropReate_, 20);
    model->SetCurrentActivityStageData(0);
    EXPECT_EQ(model->GetCurrentStageData()->mBaseDropReate_, 0);

    // The achieved stage 4 lies past the last one and is held at index 2; below, -3 is held at 0.
    EXPECT_EQ(model->GetAchievedMaxStageData(), model->GetStageData(2));
    model->mAchieveStage_ = -3;
    EXPECT_EQ(model->GetAchievedMaxStageData(), model->GetStageData(0));

    // During an endless run the stage played is the controller's endless record.
    gm->mEndlessFakeStageData_ = std::make_shared<StageData>();
    gm->mGameModeType_ = GameModeType::eEndlessMode;
    // The endless mode alone is not enough: the record is used once the game state is ePlaying as
    // well.
    EXPECT_NE(model->GetCurrentStageData(), gm->mEndlessFakeStageData_.get());
    gm->mGameStateV_ = GameState::ePlaying;
    EXPECT_EQ(model->GetCurrentStageData(), gm->mEndlessFakeStageData_.get());
}

TEST_F(RecordsTest, StageAwardsAndTheirClaimBits) {
    model->InitStageAwardData();
    const auto& awards = model->GetStageAwardList();
    ASSERT_EQ(awards.size(), 3u);
    EXPECT_EQ(awards[0]->mStage_, 1);
    // mStage_ is the played index, not the row: S3 sits in row 3 and has sort id 2.
    EXPECT_EQ(awards[2]->mStage_, 2);
    EXPECT_EQ(awards[0]->mWave_, 5);
    EXPECT_TRUE(awards[0]->mMainTag_);
    EXPECT_EQ(awards[0]->mDifficulty_, StageDifficulty::eHard);
    // An award is stored as table, row and count.
    EXPECT_EQ(awards[0]->mAwardList_, (std::vector<std::tuple<int, int, int>>{{11, 5, 50}}));
    model->SetmStageAwardGetBits({true, true, true});
    // The shorter array also clears the third bit set just before, so a missing bit means
    // unclaimed, not unchanged.
    model->SetmStageAwardGetBits({false, true});
    EXPECT_EQ(model->mStageAwardGetBits(), (std::vector<bool>{false, true, false}));
}

// Level-fund steps (table 81) and epic-box reward steps (table 84) of the second container, loaded in the start's
// group with the stage awards; both append, so they run once.
TEST_F(RecordsTest, LevelFundsAndEpicAwardsAndTheFundsClaimBits) {
    // F2 has no values, which must give a step with level 0 and not drop the row.
    vorn.Put(81, 0, "F0", {{0, "5"}, {1, "300"}}).Put(81, 1, "F1", {{0, "10"}, {1, "400"}}).Put(81, 2, "F2");
    vorn.Put(84, 0, "D0", {{0, "10"}}, {"EquitmentWeapon/W3|1", "Item/I5|100", "EquitmentWeapon/W9|1"});
    vorn.Put(84, 1, "D1", {{0, "30"}});
    // The set-up has already loaded the containers, so they are loaded again to bring in the new
    // rows.
    Load(kesh, vorn);
    for (const char* loader : {"InitLevelFundData", "InitShopEpicAward"})
        EXPECT_TRUE(GameStartLoaders::IsRegistered(loader)) << loader;
    // Goes through the registered group instead of calling the loaders directly, which also proves
    // that they belong to it.
    GameStartLoaders::RunGroup(*model, 1);
    const auto& funds = model->GetLevelFundList();
    ASSERT_EQ(funds.size(), 3u);
    EXPECT_EQ(funds[1].mIndex_, 1);
    EXPECT_EQ(funds[1].mLevel_, 10);
    EXPECT_EQ(funds[1].mGenCount_, 400);
    EXPECT_EQ(funds[2].mLevel_, 0);
    EXPECT_FALSE(funds[0].mGotTag_);
    // Bits in step order; steps beyond a shorter array are unclaimed, longer arrays end at the last step.
    model->SetmLevelFundGetBits({true, true, true, true});
    EXPECT_EQ(model->mLevelFundGetBits(), (std::vector<bool>{true, true, true}));
    model->SetmLevelFundGetBits({false, true});
    EXPECT_EQ(model->mLevelFundGetBits(), (std::vector<bool>{false, true, false}));

    const auto& awards = model->GetShopEpicAwardList();
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(awards[0].mIndex_, 0);
    EXPECT_EQ(awards[0].mCount_, 10);
    ASSERT_EQ(awards[0].mEquipList_.size(), 2u) << "the item link is not equipment";
    EXPECT_EQ(awards[0].mEquipList_[0]->mDataIndex_, 3);
    // The two weapons keep the order of their links, with the item between them left out.
    EXPECT_EQ(awards[0].mEquipList_[1]->mDataIndex_, 9);
    EXPECT_EQ(awards[1].mCount_, 30);
    EXPECT_TRUE(awards[1].mEquipList_.empty());
    // The lists are never cleared: a second run would append the rows again.
    model->InitLevelFundData();
    EXPECT_EQ(model->GetLevelFundList().size(), 6u);
}

// W9 is the goal because its last value is 1. The other weapons fill the two material places in
// link order, W4 then W3, and the item link gives the count of 12.
TEST_F(RecordsTest, EvolutionRecipeTakesItsGoalByTheFourthValue) {
    model->InitEvolutionInfos();
    ASSERT_EQ(model->GetEvolutionList().size(), 1u);
    const EvolutionData& recipe = model->GetEvolutionList()[0];
    EXPECT_EQ(recipe.mMtEquip1->mDataIndex_, 4);
    EXPECT_EQ(recipe.mMtEquip2->mDataIndex_, 3);
    EXPECT_EQ(recipe.mGoalEquip->mDataIndex_, 9);
    EXPECT_EQ(recipe.mMtCount, 12);
}

TEST_F(RecordsTest, BattlePassKillsStartAtTheFirstStep) {
    model->mKillMonsterCountInBattle_ = 10;
    model->mKillBossCountInBattle_ = 2;
    // Kills of monsters and bosses are added together, 10 + 2, but not before a pass is
    // configured.
    model->StatisticsKillCount();
    EXPECT_EQ(model->mPassKillCount_, 0);  // no pass configured
    model->mBattlePassConfig = std::make_shared<BattlePassConfig>();
    model->StatisticsKillCount();
    EXPECT_EQ(model->mPassKillCount_, 12);  // no pass steps loaded: the first threshold is 0
    model->InitPassAwardData();
    model->mBattlePassConfig->set_battlepasseindex(1);
    // Drops the list kept for the previous pass, so that it is built again for index 1.
    model->mCurPassAwardList.reset();
    // Back to 0, because the first threshold is added to a count that has not started yet.
    model->mPassKillCount_ = 0;
    model->StatisticsKillCount();
    // The second pass begins at row 32, so its first step asks for 50 kills: 50 + 12 = 62.
    EXPECT_EQ(model->mPassKillCount_, 62);
    // Thresholds add up within the pass: 50 + 10 + 10 = 70.
    EXPECT_EQ(model->GetPassAwardList()->at(2).AcKillCount(), 70);
}

TEST_F(RecordsTest, SmallAccessorsOfTheCore) {
    const std::string name = model->PlayerName();
    EXPECT_TRUE(name.starts_with("Player"));
    // The made-up name has to stay the same on later reads, and an empty name does not replace it.
    EXPECT_EQ(model->PlayerName(), name);
    model->SetPlayerName("");
    EXPECT_EQ(model->PlayerName(), name);
    model->SetPlayerName("Ace");
    EXPECT_EQ(model->PlayerName(), "Ace");

    model->UpdateEndlessData(5, 90);
    // A higher wave wins whatever its time, and at the same wave the shorter time wins. So 4 waves
    // in 10 lose against 5 in 90, while 6 in 500 beat 5 in 80.
    for (const auto& [wave, time, better, bestWave, bestTime] : std::vector<std::tuple<int, int, bool, int, int>>{
             {5, 100, false, 5, 90}, {4, 10, false, 5, 90}, {5, 80, true, 5, 80}, {6, 500, true, 6, 500}}) {
        EXPECT_EQ(model->UpdateEndlessData(wave, time), better);
        EXPECT_EQ(model->mEndlessWave_, bestWave);
        EXPECT_EQ(model->mEndlessTime_, bestTime);
    }
}

TEST_F(RecordsTest, FewerThanTwoStagesTakeWhatIsThere) {
    // Uses a model of its own, because the fixture's already holds four shown stages.
    GameRunningData fresh;
    fresh.mShowStageDataList_.push_back(std::make_shared<StageData>());
    fresh.AfterStageDataInit();
    // The one stage still gets its fixed 10 waves, and the missing second is logged instead of
    // being read.
    EXPECT_EQ(fresh.mShowStageDataList_[0]->mWaveCount_, 10);
    EXPECT_TRUE(log.Contains("AfterStageDataInit: 1 shown stages"));
}

}  // namespace
}  // namespace game::modeltest
