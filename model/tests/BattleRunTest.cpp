/*
 * Checks the run of a battle: levels and experience, gained stage skills, drops, and the values
 * each wave brings. The fixture loads a small set of tables and has the model read its level chain
 * and stages from them. Play then sets mode, stage and wave counter, which the model's start and
 * wave methods read. Skill effects are shared by all battles, so a test that swaps one for a
 * counter leaves the old one in saved_, and TearDown puts it back.
 */
#include "framework/sdk/NimboSdk.h"
#include "model/items/SkillEQGoodData.h"
#include "model/items/StageSkill.h"
#include "model/items/WeaponGoodData.h"
#include "model/records/StageData.h"
#include "model/tests/ModelTest.h"
#include "platform/engine/Random.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"

namespace game::modeltest {
namespace {

using E = std::pair<std::string, std::string>;

// Battle levels needing 7 to 12 experience; stage skills 5, 33, 40, 58 and 60; a weapon that keeps skill 5
// out of the offers; two skill equipments carrying skill 5 with skill-boosting abilities; stages 0 and 1
// with three waves and a drop list holding the skill-equipment material.
class BattleRunTest : public ModelTest {
protected:
    // Tables are filled first, then loaded, and only then does the model build its level chain and
    // stage list from them.
    void SetUp() override {
        ModelTest::SetUp();
        for (int r = 0; r < 6; ++r) {
            // Each row holds the experience it needs and the name of the next row; the empty name
            // of the sixth ends the chain. The first row mixes an item link between two skill
            // links, to show that only skills reach the list of choices.
            kesh.Put(14, r, "L" + std::to_string(r),
                     {{0, std::to_string(7 + r)}, {1, r < 5 ? "L" + std::to_string(r + 1) : ""}},
                     r == 0 ? std::vector<std::string>{"StageUpgrade/S5|0|0", "Item/I0|1|0", "StageUpgrade/S58|0|0"}
                            : std::vector<std::string>{});
        }
        for (int r : {5, 33, 40, 58, 60}) {
            kesh.Put(15, r, "S" + std::to_string(r),
                     {{0, "Skill_" + std::to_string(r)}, {1, "Desc_" + std::to_string(r)}, {4, "10"}, {7, "5"}});
            vorn.Put(15, r, "S" + std::to_string(r));
        }
        for (int r = 0; r < 20; ++r) {
            kesh.Put(11, r, "I" + std::to_string(r));
            vorn.Put(11, r, "I" + std::to_string(r));
        }
        kesh.Put(29, 0, "Q0");
        kesh.Put(3, 0, "W0", {}, {"StageUpgrade/S5|0|0"});
        vorn.Put(3, 0, "W0");
        kesh.Put(9, 20, "Hurt");
        kesh.Put(9, 24, "Enhance");
        kesh.Put(9, 1, "Atk");
        for (int r : {1, 20, 24}) vorn.Put(9, r, "X" + std::to_string(r));
        // Both equipments boost the same skill, and their enhance amounts 4 and 6 differ so that a
        // sum of 10 can't come from one of them counted twice. The attack ability is there to be
        // left out.
        kesh.Put(7, 0, "E0", {}, {"StageUpgrade/S5|0|0", "SpecialStatus/Enhance|4|0|0|0", "SpecialStatus/Atk|9|0|0|0"});
        kesh.Put(7, 1, "E1", {},
                 {"StageUpgrade/S5|0|0", "SpecialStatus/Enhance|6|0|0|0", "SpecialStatus/Hurt|2|0|0|0"});
        vorn.Put(7, 0, "E0");
        vorn.Put(7, 1, "E1");
        for (int r = 0; r < 3; ++r)
            kesh.Put(13, r, "V" + std::to_string(r),
                     {{1, std::to_string(r + 1)}, {2, "20"}, {3, "50"}, {4, "7"}, {5, "2"}, {6, "9"}});
        // The link values are the weight and the most drops. The weights 30, 50 and 20 add up to
        // 100 when all three entries take part.
        kesh.Put(17, 0, "Drops", {}, {"Item/I0|30|2", "Item/I19|50|1", "EquitmentWeapon/W0|20|1"});
        for (int r = 0; r < 2; ++r) {
            kesh.Put(12, r, "Stage" + std::to_string(r),
                     {{8, "Drops"}, {9, "15"}, {10, "2"}, {11, "4"}, {24, std::to_string(r)}},
                     {"Stage/V0|0|0", "Stage/V1|0|0", "Stage/V2|0|0"});
            vorn.Put(12, r, "Stage" + std::to_string(r));
        }
        Load(kesh, vorn);
        model->InitBattleScenePlayerLevelUpNeedExpAndSkillInfos(*gm->GetKeshEditorData());
        model->InitStageData(*gm->GetKeshEditorData());
    }
    // Puts the effects back before the fixture's counters go away, as the counting effects hold
    // references to them.
    void TearDown() override {
        for (const auto& [kind, effect] : saved_) StageSkill::SetEffect(kind, effect);
        ModelTest::TearDown();
    }

    std::shared_ptr<StageSkill> Skill(int row) { return BaseItemData::CreateBaseItem<StageSkill>(15, row); }
    // Counts the runs of a kind's effect.
    int& CountRuns(StageSkillType kind) {
        // References into a std::map stay valid when more kinds are added, so a test may hold
        // several counters at once.
        int& runs = runs_[kind];
        // Setting an effect hands back the one it replaces, which is saved for TearDown. The
        // counter runs in its place, so the real effect doesn't happen in the test.
        saved_.emplace_back(kind, StageSkill::SetEffect(kind, [&runs](StageSkill&) { ++runs; }));
        return runs;
    }
    // The wave counter runs two ahead of the wave index: counter 2 is the first wave of the stage
    // and counter 4 the third.
    void Play(GameModeType mode, int stage, int counter) {
        gm->mGameModeType_ = mode;
        gm->mCurrentStageIndex_ = stage;
        gm->mCurrentWave_ = counter;
        model->SetCurrentStageData(stage);
    }

private:
    std::map<StageSkillType, int> runs_;
    std::vector<std::pair<StageSkillType, StageSkill::Effect>> saved_;
};

TEST_F(BattleRunTest, LevelTableIsAChainOfRowsWithTheirSkills) {
    // The needs come out in chain order, 7 to 12, one per row.
    EXPECT_EQ(model->mPlayerLevelUpNeedExpListInBattleScene_, (std::vector<int>{7, 8, 9, 10, 11, 12}));
    ASSERT_NE(model->GetLevelUpCanSelectStageSkillList(1), nullptr);
    EXPECT_EQ(
        *model->GetLevelUpCanSelectStageSkillList(1),
        (std::vector<StageSkillType>{StageSkillType::ePlayerBulletBounceEdge, StageSkillType::ePlane_SelectSkill}));
    // A level without skill links has an empty list, while a level past the table, here 7, has
    // none at all and gives null.
    EXPECT_TRUE(model->GetLevelUpCanSelectStageSkillList(2)->empty());
    EXPECT_EQ(model->GetLevelUpCanSelectStageSkillList(7), nullptr);
}

// Tries levels 1 to 7 although the table has six rows, to cover the step past its end.
TEST_F(BattleRunTest, ExperienceNeededDependsOnStageAndMode) {
    struct Case {
        GameModeType mode;
        int stage;
        bool firstPlay;
        std::vector<int> needByLevel;  // levels 1 to 7
    };
    using M = GameModeType;
    // In activity mode the table's own needs hold, and level 7 repeats the last one, 12. The stage
    // battles ask for less: on stage 0 levels 1 to 4 need 3 each and the table takes over at level
    // 5 with 11, while on a first play only levels 1 to 3 are eased, to 1, 2 and 3.
    const Case cases[] = {
        {M::eNormalMode, 1, false, {3, 4, 5, 5, 5, 5, 5}},       {M::eBossMode, 1, false, {3, 4, 5, 5, 5, 5, 5}},
        {M::eNormalMode, 0, false, {3, 3, 3, 3, 11, 12, 12}},    {M::eDefendMode, 0, true, {1, 2, 3, 10, 11, 12, 12}},
        {M::eActivityMode, 0, false, {7, 8, 9, 10, 11, 12, 12}},
    };
    for (const auto& c : cases) {
        Play(c.mode, c.stage, 2);
        gm->mFirstPlayTag_ = c.firstPlay;
        for (int level = 1; level <= 7; ++level) {
            model->mPlayerLevelInBattleScene_ = level;
            EXPECT_EQ(model->GetPlayerMaxExpInBattleScene(), c.needByLevel[level - 1])
                << "mode " << static_cast<int>(c.mode) << " stage " << c.stage << " level " << level;
        }
    }
    model->mPlayerLevelInBattleScene_ = 0;
    // Level 0 lies before the table and needs 0.
    EXPECT_EQ(model->GetPlayerMaxExpInBattleScene(), 0);
}

// A gain raises at most one level, however large it is, and the rest stays as experience for the
// next gain. Each level left behind waits in a queue until the player has picked a skill for it.
TEST_F(BattleRunTest, ExperienceRaisesOneLevelPerGainAndQueuesItForTheSkillChoice) {
    Play(GameModeType::eActivityMode, 0, 2);
    model->InitWhenBattleStart();
    EXPECT_FALSE(model->AddPlayerExpInBattleScene(6));
    // 6 + 30 = 36, less the 7 needed at level 1, leaves 29. That would also pay for level 2, but
    // the level goes up by one only.
    EXPECT_TRUE(model->AddPlayerExpInBattleScene(30));  // needs 7, keeps 29
    EXPECT_EQ(model->GetPlayerLevelInBattleScene(), 2);
    EXPECT_EQ(model->GetPlayerExpInBattleScene(), 29);
    // A gain of 0 is enough to use the kept points: 29 covers the 8 needed at level 2.
    EXPECT_TRUE(model->AddPlayerExpInBattleScene(0));
    EXPECT_EQ(model->GetNeedPopUpLevelUpInfoCountInBattleScene(), 2);
    EXPECT_EQ(model->GetFirstSavedLevelInBattleScene(), 1);
    model->PopUpLevelUpInfoInBattleScene();
    EXPECT_EQ(model->GetFirstSavedLevelInBattleScene(), 2);
    model->PopUpLevelUpInfoInBattleScene();
    // The queue held levels 1 and 2, so this third pop meets an empty queue; it must do nothing,
    // and the first level then reads -1.
    model->PopUpLevelUpInfoInBattleScene();
    EXPECT_EQ(model->GetFirstSavedLevelInBattleScene(), -1);

    gm->mGameModeType_ = GameModeType::eEndlessMode;
    EXPECT_TRUE(model->AddPlayerExpInBattleScene(100));
    // In endless mode the gain still reports a new level, but no skill choice is queued.
    EXPECT_FALSE(model->IsExistLevelUpInfoInBattleScene());

    gm->mGameModeType_ = GameModeType::eFirstPlayMode;
    model->mIsPlayerLvMax_ = true;
    const int level = model->GetPlayerLevelInBattleScene();
    // At the maximum level any gain reports a level-up, sets the experience to 0 and queues the
    // current level again.
    EXPECT_TRUE(model->AddPlayerExpInBattleScene(1));
    EXPECT_EQ(model->GetPlayerExpInBattleScene(), 0);
    EXPECT_EQ(model->GetFirstSavedLevelInBattleScene(), level);
}

// Grants three skills twice each, as the kinds differ in how a repeat is kept: kind 5 is listed
// each time, kind 58 is listed once but still gains a level, and kind 33 is never listed. The
// effect runs at every grant in all three cases.
TEST_F(BattleRunTest, GrantsListLevelAndRunTheirKind) {
    Listen({"GetSkillShow", "GetPvpSkillShow"});
    int& bounce = CountRuns(StageSkillType::ePlayerBulletBounceEdge);
    int& refill = CountRuns(StageSkillType::ePlayerHpChange);
    int& reborn = CountRuns(StageSkillType::ePlayerReborn);
    int& select = CountRuns(StageSkillType::ePlane_SelectSkill);
    model->AddStageSkillToPlayer(Skill(5), false, false);
    model->AddStageSkillToPlayer(Skill(5), false, false);
    model->AddStageSkillToPlayer(Skill(58), false, false);
    model->AddStageSkillToPlayer(Skill(58), false, false);
    const auto first = Skill(33);
    model->AddStageSkillToPlayer(first, false, false);
    model->AddStageSkillToPlayer(Skill(33), false, false);
    using T = StageSkillType;
    EXPECT_EQ(model->GetAllGettedStageSkillTypeList(),
              (std::vector<T>{T::ePlayerBulletBounceEdge, T::ePlayerBulletBounceEdge, T::ePlane_SelectSkill}));
    // The rows kept for the battle save follow the same rule as the list of kinds.
    EXPECT_EQ(gm->mGettedStageSkillIndexList_, (std::vector<int>{5, 5, 58}));
    EXPECT_EQ(model->GetGettedStageSkillByType(T::ePlayerBulletBounceEdge)->mLv_, 2);
    EXPECT_EQ(model->GetGettedStageSkillByType(T::ePlane_SelectSkill)->mLv_, 2);
    EXPECT_EQ(model->GetGettedStageSkillByType(T::ePlayerHpChange)->mLv_, 1);
    // A repeat of kind 33 replaces the stored skill by the new one, which is why its level stays 1
    // and the first object is gone.
    EXPECT_NE(model->GetGettedStageSkillByType(T::ePlayerHpChange), first);
    EXPECT_EQ(bounce, 2);
    EXPECT_EQ(refill, 2);
    EXPECT_EQ(select, 2);
    // The plane's own kind 58 gains silently.
    EXPECT_EQ(events, (std::vector<E>{{"GetSkillShow", "Skill_5|Desc_5"},
                                      {"GetSkillShow", "Skill_5|Desc_5"},
                                      {"GetSkillShow", "Skill_33|Desc_33"},
                                      {"GetSkillShow", "Skill_33|Desc_33"}}));

    // A resumed battle gets its skills back without the extra life and without a new entry in the battle save.
    model->AddStageSkillToPlayer(Skill(40), true, false);
    // The second argument marks a skill given back on resuming, so neither the effect runs nor
    // does the save list grow beyond its 3 entries.
    EXPECT_EQ(reborn, 0);
    EXPECT_EQ(gm->mGettedStageSkillIndexList_.size(), 3u);
    model->AddStageSkillToPlayer(Skill(40), false, false);
    EXPECT_EQ(reborn, 1);
}

TEST_F(BattleRunTest, PvpStagesAnnounceWithTheRowAndEquipmentSkillsSilently) {
    Listen({"GetSkillShow", "GetPvpSkillShow"});
    model->mCurrentStageData_ = std::make_shared<StageData>();
    // The stage is made by hand, as the activity type alone decides which announcement is sent.
    model->mCurrentStageData_->mActivityType_ = ActivityType::ePvp;
    model->AddStageSkillToPlayer(Skill(5), false, false);
    // The third argument marks a skill that comes from equipment: it sends no event, and the first
    // of the two lists below leaves it out while the second has it.
    model->AddStageSkillToPlayer(Skill(40), false, true);
    EXPECT_EQ(events, (std::vector<E>{{"GetPvpSkillShow", "Skill_5|Desc_5|0|5|0"}}));
    using T = StageSkillType;
    EXPECT_EQ(model->GetAllGettedStageSkillTypeListWithExpedition(), (std::vector<T>{T::ePlayerBulletBounceEdge}));
    EXPECT_EQ(model->GetAllGettedStageSkillTypeList(), (std::vector<T>{T::ePlayerBulletBounceEdge, T::ePlayerReborn}));
}

// Boosts are stored one by one for each skill kind and added up when read, so both slots count.
TEST_F(BattleRunTest, SkillBoostsOfBothSkillSlotsAddUp) {
    model->SetEquipmentToPos(EquipGoodPos::eLeftSkill, BaseItemData::CreateBaseItem<SkillEQGoodData>(7, 0));
    model->SetEquipmentToPos(EquipGoodPos::eRightSkill, BaseItemData::CreateBaseItem<SkillEQGoodData>(7, 1));
    model->RefreshSkillAddtion();
    const auto kind = StageSkillType::ePlayerBulletBounceEdge;
    // The entries are enhance 4, enhance 6 and hurt 2; equal abilities aren't merged.
    ASSERT_EQ(model->mSkillAdditionDic_.at(kind).size(), 3u);  // the attack ability does not boost skills
    EXPECT_EQ(model->GetSkillAdditionVal(kind, ExtraSkillType::eExtra_SkillEffectEnhance), 10);
    EXPECT_EQ(model->GetSkillAdditionVal(kind, ExtraSkillType::eExtra_SkillHurt), 2);
    EXPECT_EQ(model->GetSkillAdditionVal(kind, ExtraSkillType::eExtraAttack), 0);
    // A skill kind that no equipment carries gives 0 instead of failing.
    EXPECT_EQ(model->GetSkillAdditionVal(StageSkillType::ePlayerReborn, ExtraSkillType::eExtra_SkillHurt), 0);
    EXPECT_TRUE(model->IsEquipmentSkill(kind));
    EXPECT_FALSE(model->IsEquipmentSkill(StageSkillType::ePlayerReborn));
}

// Leaves traces of an earlier run, such as a gained skill, a drawn skill and a refresh count, so
// that the start has something to clear.
TEST_F(BattleRunTest, BattleStartResetsTheRunAndTakesTheStageDrops) {
    Play(GameModeType::eNormalMode, 1, 1);
    model->SetEquipmentToPos(EquipGoodPos::eWeapon, BaseItemData::CreateBaseItem<WeaponGoodData>(3, 0));
    model->mPullOutSkillsBox_.push_back(Skill(5));
    model->AddStageSkillToPlayer(Skill(5), false, false);
    model->mRefreshSkillByVideoTimes_ = 4;
    model->InitWhenBattleStart();
    EXPECT_EQ(model->mStageEnemyHpRiseFactor_, 0.0f);
    EXPECT_EQ(model->mStageEnemyAtkRiseFactor_, 0.0f);
    EXPECT_EQ(model->GetPlayerLevelInBattleScene(), 1);
    EXPECT_TRUE(model->GetAllGettedStageSkillMap().empty());
    EXPECT_TRUE(model->mPullOutSkillsBox_.empty());
    // The weapon already brings skill 5, so battle start bars that kind from the offers.
    EXPECT_EQ(model->GetExcludeStageSkillTypeSet(), std::set<StageSkillType>{StageSkillType::ePlayerBulletBounceEdge});
    EXPECT_EQ(model->mRefreshSkillByVideoTimes_, 4);  // no remote setting: unchanged
    EXPECT_EQ(model->mDropRate_, 15);
    EXPECT_EQ(model->mMaxDropEquipCountInBattleScene_, 2);
    EXPECT_EQ(model->mMaxDropCountInBVattleScene_, 4);
    // Below stage 3 the skill-equipment material stays out of the drop table.
    using D = GameRunningData::DropEntry;
    // An entry is the running sum of the weights, the table, the row and the most drops. Without
    // the material the weights 30 and 20 give the bounds 30 and 50, so a roll is made against 50
    // instead of 100.
    EXPECT_EQ(model->mDropList_, (std::vector<D>{{30, 11, 0, 2}, {50, 3, 0, 1}}));
    EXPECT_EQ(model->mMaxDropRate_, 50);
    model->mAchieveStage_ = 3;
    model->RefreshDropInfo();
    // With the material let in, the bounds are 30, 80 and 100, and the entries keep the order of
    // the links.
    EXPECT_EQ(model->mDropList_, (std::vector<D>{{30, 11, 0, 2}, {80, 11, 19, 1}, {100, 3, 0, 1}}));

    model->mPullOutSkillsBox_.push_back(Skill(5));
    model->InitWhenBattleResume();
    // Resuming also has to empty the box of drawn skills.
    EXPECT_TRUE(model->mPullOutSkillsBox_.empty());
}

// Only a third comma-separated field that is a whole number is taken, with spaces around it
// allowed. Too few fields, letters, a fraction such as 2.5 or an empty text keep the count as it
// was.
TEST_F(BattleRunTest, RemoteRefreshCountTakesAWholeThirdField) {
    auto fake = std::make_shared<engine::FakeSdk>();
    engine::Sdk::SetBackend(fake);
    NimboSdk::Instance().Init();  // the bridge made before found no SDK and looks again
    for (const auto& [text, times] : std::vector<std::pair<std::string, int>>{
             {"1,2", 9}, {"1,2,3", 3}, {"1,2, 4 ", 4}, {"1,2,x", 9}, {"1,2,2.5", 9}, {"", 9}}) {
        fake->Answer("getRemoteConfigString", text);
        // Set back to 9 in each round, so that a kept value can't be mistaken for one read in the
        // round before.
        model->mRefreshSkillByVideoTimes_ = 9;
        model->InitWhenBattleStart();
        EXPECT_EQ(model->mRefreshSkillByVideoTimes_, times) << '"' << text << '"';
    }
}

// Walks through the first wave, the third with its bonus point, and one past the end of the
// stage's three waves.
TEST_F(BattleRunTest, EachWaveTakesItsValues) {
    Play(GameModeType::eNormalMode, 1, 2);
    model->InitWhenBattleStart();
    model->initNewWaveSomeVar();
    // The wave row holds percentages: 50 and 20 become 0.5 and 0.2, while gold, recovery and
    // experience are taken as they are.
    EXPECT_FLOAT_EQ(model->mStageEnemyHpRiseFactor_, 0.5f);
    EXPECT_FLOAT_EQ(model->mStageEnemyAtkRiseFactor_, 0.2f);
    EXPECT_EQ(model->mStageGoldValue_, 9);
    EXPECT_EQ(model->mCurDropHpRecoveryObjectVal_, 7);
    EXPECT_EQ(model->mCurMaxDroppedHpRecoveryObjectCount_, 2);
    EXPECT_EQ(model->mStageExpValue_, 1);

    // The bonus point: a roll below the bonus percent adds one to the wave's experience.
    gm->mCurrentWave_ = 4;
    model->ChangePlayerExpRisePercentInBattleScene(50);
    // The scripted roll of 0.1 is below the 50 % bonus, so the third wave's 3 experience become 4
    // and the mark below is set.
    engine::Random::Script({0.1});
    model->initNewWaveSomeVar();
    EXPECT_EQ(model->mStageExpValue_, 4);
    EXPECT_TRUE(model->mIsHasPropExpAddition_);

    // A wave past the stage's list keeps the values of the last one.
    gm->mCurrentWave_ = 6;
    model->mStageGoldValue_ = 77;
    model->initNewWaveSomeVar();
    EXPECT_EQ(model->mStageGoldValue_, 77);
    EXPECT_FLOAT_EQ(model->mStageEnemyHpRiseFactor_, 0.5f);

    // Wave index 4 always has half again the enemy hit points.
    model->AfterNewWaveVarInit();
    EXPECT_FLOAT_EQ(model->mStageEnemyHpRiseFactor_, 1.5f);
}

// One devil deal has to raise both the battle's own counter and the progress of the matching daily
// task.
TEST_F(BattleRunTest, DevilDealsCountForTheDailyTask) {
    vorn.Put(46, 0, "DealWithDevil", {{1, ListCell(14)}, {2, "5"}, {5, "1"}});
    // The tables are loaded again so that the new mission row is there when the daily tasks are
    // built from them.
    Load(kesh, vorn);
    model->InitDailyTaskData();
    model->ChangeDevilSelectedTimeInBattleScene(1);
    EXPECT_EQ(model->GetDevilSelectedTimeInBattleScene(), 1);
    EXPECT_EQ(model->GetDailyTaskDic().Find(DailyTaskType::eDealWithDevil)->mAchiveCount_, 1);
}

// On stage 0 the experience of a wave is overruled by its index: 0, 2 and 8 give 1, while 3 and
// those from 9 on that are tried here give 0.
TEST_F(BattleRunTest, FirstStageWavesGiveOneExperienceButTheFourthAndTheLast) {
    Play(GameModeType::eNormalMode, 0, 2);
    for (const auto& [waveIndex, exp] :
         std::vector<std::pair<int, int>>{{0, 1}, {2, 1}, {3, 0}, {8, 1}, {9, 0}, {12, 0}}) {
        gm->mCurrentWave_ = waveIndex + 2;
        // The 5 is neither of the expected results, so both the 1 and the 0 must have been written
        // by the call below.
        model->mStageExpValue_ = 5;
        model->AfterNewWaveVarInit();
        EXPECT_EQ(model->mStageExpValue_, exp) << waveIndex;
    }
}

}  // namespace
}  // namespace game::modeltest
