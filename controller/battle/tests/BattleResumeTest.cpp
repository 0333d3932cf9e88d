/*
 * Saves a running battle as text sections, reads them back and checks what survives. The
 * round-trip tests go through SaveBattleData and SaveBattleDetailData into save->sections, which
 * Relaunch carries over to a new controller; the rule tests hand JSON straight to the reader. A
 * resume then needs the resume tag and the ready state set before DoLoadingSceneLogic runs. The
 * fixture keeps one set of data tables for both controllers, because saved stage and skill indexes
 * are checked when they are read.
 */
#include "controller/battle/BattleSnapshot.h"
#include "model/items/BaseItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/tests/ModelTest.h"
#include "tests/support/BattleFlowTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testsupport::Calls;

class BattleResume : public testsupport::BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        for (int r : {5, 33}) {
            kesh.Put(15, r, "S" + std::to_string(r), {{0, "Skill"}, {7, "5"}});
            vorn.Put(15, r, "S" + std::to_string(r));
        }
        kesh.Put(11, 1, "I1");
        vorn.Put(11, 1, "I1");
        Build();
    }
    // Runs once in SetUp and again for each relaunched controller. The containers are built the
    // first time only and then shared, while stages and waves are set up anew because they belong
    // to the new controller.
    void Build() {
        if (!keshData) keshData = kesh.Build();
        if (!vornData) vornData = vorn.Build();
        gm->mEditorDataKesh_ = keshData;
        gm->mEditorDataVorn_ = vornData;
        Stages(3, 5);
        Waves({2, 2, 2, 2, 2});
    }
    GameRunningData& model() { return *gm->GetRunningData(); }
    // A section that was not written gives an empty string, which a test can tell apart from a
    // written but empty "{}".
    std::string Section(const char* field) const { return save->sections.count(field) ? save->sections.at(field) : ""; }
    void Load(const std::string& text) { BattleSnapshot::ReadBattle(*gm, text); }
    // A new controller on the sections the last one saved, both battle sections read.
    void Relaunch() {
        // Copied before the old controller is destroyed and put back after the new one exists, so
        // nothing either step does to the sections can change what is loaded.
        const auto sections = save->sections;
        engine::Object::DestroyImmediate(gm->gameObject());
        gm = GameManager::LoadNewInstance();
        save->sections = sections;
        gm->SetBattleHooks(std::make_unique<testsupport::RecordingBattleHooks>(&calls));
        Build();
        gm->mPlayer_ = player;
        // Loading comes after Build: the reader turns down a stage or skill index that the data
        // does not hold.
        gm->LoadBattleData(nullptr);
        gm->LoadBattleDetailData(nullptr);
    }

    modeltest::Tables kesh{false};
    modeltest::Tables vorn{true};
    engine::Ref<GameDataContainer> keshData, vornData;
};

TEST_F(BattleResume, AFreshControllerReplaysTheSavedWaveWithItsSkillsDropsAndHp) {
    StartBattle(1);
    ASSERT_TRUE(RunUntilFighting(2)) << log.Text();
    Wave()->Finish();
    ASSERT_TRUE(RunUntilFighting(3));
    Wave()->Finish();
    ASSERT_TRUE(RunUntilFighting(4));  // wave 3 of 5
    // Taking skill 5 twice gives one held skill at level 2 but two entries in the index list, so
    // the list has one entry per level taken.
    for (int take = 0; take < 2; ++take)
        model().AddStageSkillToPlayer(std::dynamic_pointer_cast<StageSkill>(model().CreateBaseItem(15, 5, 1, 1, 0)),
                                      false, false);
    auto drop = model().CreateBaseItem(11, 1, 3, 0, 0);
    gm->AddDropItemInBattleScene(drop, false);
    player->hp = 40;
    gm->SaveBattleData(nullptr, true);
    gm->SaveBattleDetailData(nullptr, true);

    // The process dies; a new controller loads the save.
    Relaunch();
    EXPECT_TRUE(gm->mInBattleTag_);
    // The counter already stands at 4 while wave 3 is fought, yet it comes back as 3. Starting the
    // wave raises it to 4 again, so the player replays wave 3 (index 2) and does not skip to the
    // next one.
    EXPECT_EQ(gm->mCurrentWave_, 3);
    EXPECT_EQ(gm->mPlayerHp_, 40);
    EXPECT_EQ(gm->mGettedStageSkillIndexList_, (std::vector<int>{5, 5}));

    // The play page's resume.
    player->calls.clear();
    // Empties the recorded calls, so the ones checked at the end can only come from the resume.
    Take();
    gm->mResumeGameTag = true;
    gm->SetmGameState_(State::eReadyPlay);
    gm->DoLoadingSceneLogic(nullptr);
    ASSERT_TRUE(RunUntilFighting(4));
    EXPECT_EQ(gm->GetCurrentWaveIndex(), 2);
    EXPECT_EQ(gm->GetCurrentStageIndex(), 1);
    const auto& held = model().mAllGettedStageSkillDic_;
    ASSERT_TRUE(held.count(StageSkillType(5)) && held.at(StageSkillType(5)));
    EXPECT_EQ(held.at(StageSkillType(5))->mLv_, 2);
    EXPECT_EQ(gm->mGettedStageSkillIndexList_, (std::vector<int>{5, 5}));  // nothing recorded twice
    EXPECT_TRUE(Has(player->calls, "SetPlayerHP(40)"));
    // The key packs the type index above bit 16 and the data index below it: 11 * 65536 + 1 =
    // 720897.
    EXPECT_EQ(gm->GetDropItemCountInBattleScene(1 | (11 << 16)), 3);
    EXPECT_TRUE(Has(Take(), "ShowSelectSkillOnGameStartResume()"));
}

// An endless run stands on the menu's last stage record, which is of the normal mode: resumed, it stays endless.
TEST_F(BattleResume, AResumedEndlessRunKeepsItsMode) {
    gm->SetCurrentStageIndex(1);
    gm->SetCurrentStageEndless();
    gm->mInBattleTag_ = true;
    gm->SaveBattleData(nullptr, true);
    Relaunch();
    // The mode is checked right after the load and again in the fight scene, because the loading
    // logic runs in between and must not put the stage record's mode in its place.
    ASSERT_EQ(gm->GetGameModeType(), GameManager::GameModeType::eEndlessMode);

    gm->mResumeGameTag = true;
    gm->SetmGameState_(State::eReadyPlay);
    gm->DoLoadingSceneLogic(nullptr);
    ASSERT_TRUE(RunUntil([&] { return gm->IsInFightScene; }, 2000));
    EXPECT_EQ(gm->GetGameModeType(), GameManager::GameModeType::eEndlessMode);
}

// Values that are missing or of the wrong type are passed over here without losing the rest of the
// battle.
TEST_F(BattleResume, LoadRules) {
    struct Case {
        const char* text;
        bool inBattle;
        int counter, reborn;
        std::vector<int> planes;
        std::size_t drops;
    };
    // Without a true InBattleTag nothing is taken, so the counter stays 9. A saved counter of 0
    // becomes 1. With BattleDataInitTag false the counter is read but the reborn count is not. In
    // the last case the string "2" leaves the reborn count at 0, "x" drops out of the plane list,
    // and the drop without a Count is skipped, which leaves one.
    const Case cases[] = {
        {R"({"InBattleTag": false, "CurrentWave": 5, "PlayerRemainingRebornTime": 2})", false, 9, 0, {}, 0},
        {R"({"CurrentWave": 5})", false, 9, 0, {}, 0},
        {R"({"InBattleTag": true, "CurrentWave": 0})", true, 1, 0, {}, 0},
        {R"({"InBattleTag": true, "BattleDataInitTag": false, "CurrentWave": 4, "PlayerRemainingRebornTime": 2})",
         true,
         4,
         0,
         {},
         0},
        {R"({"InBattleTag": true, "BattleDataInitTag": true, "CurrentWave": 4, "PlayerRemainingRebornTime": "2",
             "EndlessSelectedPlaneIndexes": [1, "x", 2],
             "DropItems": [{"TypeIndex": 11, "DataIndex": 1, "Count": 2}, {"TypeIndex": 11, "DataIndex": 2}]})",
         true,
         4,
         0,
         {1, 2},
         1},
    };
    for (const Case& c : cases) {
        gm->ResetBattleData(false);
        // No case saves a 9, so finding it afterwards means the reader did not touch the counter.
        gm->mCurrentWave_ = 9;
        gm->mPlayerRemainingRebornTime_ = 0;
        Load(c.text);
        EXPECT_EQ(gm->mInBattleTag_, c.inBattle) << c.text;
        EXPECT_EQ(gm->mCurrentWave_, c.counter) << c.text;
        EXPECT_EQ(gm->mPlayerRemainingRebornTime_, c.reborn) << c.text;
        EXPECT_EQ(gm->mEndlessRebirthedPlaneIndexes_, c.planes) << c.text;
        EXPECT_EQ(gm->mDropItemList_.size(), c.drops) << c.text;
    }
}

TEST_F(BattleResume, ASavedValueThatCannotBeLogsItsKeyAndOffersNoResume) {
    // Each pair is a text and what the log must contain. Three stages exist, so index 3 is one
    // past the end. The last two fail as a whole: one does not parse, the other parses but is an
    // array and not an object.
    const char* bad[][2] = {
        {R"({"InBattleTag": true, "GameModeType": 9})", "GameModeType"},
        {R"({"InBattleTag": true, "CurrentStageIndex": 3})", "CurrentStageIndex"},
        {R"({"InBattleTag": true, "CurrentWave": 40})", "CurrentWave"},
        {R"({"InBattleTag": true, "BattleDataInitTag": true, "EndlessMapIndex": -4})", "EndlessMapIndex"},
        {R"({"InBattleTag": true, "BattleDataInitTag": true, "StageSkills": [{"SkillIndex": 9999}]})", "StageSkills"},
        {R"({"InBattleTag": true, "BattleDataInitTag": true,
             "DropItems": [{"TypeIndex": 11, "DataIndex": 1, "Count": 0}]})",
         "DropItems"},
        {"{not json", "LoadBattleData Error | Exception :"},
        {"[1, 2]", "LoadBattleData Error | Exception :"},
    };
    for (const auto& [text, key] : bad) {
        log.Clear();
        gm->mCurrentStageIndex_ = 0;
        Load(text);
        // The six object texts all say InBattleTag true, so false here shows that one impossible
        // value gives up the whole battle. The empty lists show that nothing half read stays
        // behind.
        EXPECT_FALSE(gm->mInBattleTag_) << text;
        EXPECT_TRUE(log.Contains(key)) << text;
        EXPECT_TRUE(gm->mGettedStageSkillIndexList_.empty() && gm->mDropItemList_.empty()) << text;
    }
}

TEST_F(BattleResume, LoadingTwiceGivesTheSameListsAndTheWriterLeavesThePlanesOwnSkills) {
    auto plane = std::make_shared<PlayerPlaneData>();
    // Skill 33 belongs to the selected plane 0, so the list {5, 33, 5} comes back as {5, 5}; the
    // plane brings its own skill itself.
    plane->mSkillList_ = {33};
    model().mAllPlaneDataDic_[0] = plane;
    gm->mCurSelectedPlaneIndex_ = 0;
    gm->mInBattleTag_ = gm->mBattleDataInitTag_ = true;
    gm->mGettedStageSkillIndexList_ = {5, 33, 5};
    gm->mDropItemList_ = {{11, 1, 2}};
    gm->mTalentRandSkillIndexList_ = {5, 5, 5};
    gm->SaveBattleData(nullptr, true);
    const std::string text = Section("_mBattleData_");
    Load(text);
    // A reader that appended would now hold four skills, two drops and six talent entries. Each
    // list has to be emptied before it is filled.
    Load(text);
    EXPECT_EQ(gm->mGettedStageSkillIndexList_, (std::vector<int>{5, 5}));
    EXPECT_EQ(gm->mDropItemList_.size(), 1u);
    // Repeats in this list count: three equal entries stay three.
    EXPECT_EQ(gm->mTalentRandSkillIndexList_.size(), 3u);
}

TEST_F(BattleResume, WhichBattlesKeepWhichSections) {
    struct Case {
        Mode mode;
        bool firstPlay;
        bool battle, detail;
    };
    // Normal and endless battles keep both sections, activity and honor road only the detail, and
    // a first play keeps neither, even in normal mode.
    const Case cases[] = {{Mode::eNormalMode, false, true, true},
                          {Mode::eEndlessMode, false, true, true},
                          {Mode::eActivityMode, false, false, true},
                          {Mode::eHonorRoadMode, false, false, true},
                          {Mode::eNormalMode, true, false, false}};
    for (const Case& c : cases) {
        // Cleared for each case, so a section found afterwards was written by that case.
        save->sections.clear();
        gm->mGameModeType_ = c.mode;
        gm->mFirstPlayTag_ = c.firstPlay;
        gm->SaveBattleData(nullptr, true);
        gm->SaveBattleDetailData(nullptr, true);
        EXPECT_EQ(save->sections.count("_mBattleData_") == 1, c.battle) << static_cast<int>(c.mode);
        EXPECT_EQ(save->sections.count("_mBattleDetailData_") == 1, c.detail) << static_cast<int>(c.mode);
    }
    gm->mFirstPlayTag_ = false;
    // Without a player the detail section is still written, as an empty object.
    gm->mPlayer_.Reset();
    gm->SaveBattleDetailData(nullptr, true);
    EXPECT_EQ(Section("_mBattleDetailData_"), "{}");
}

TEST_F(BattleResume, TheExpeditionExtraCopyIsWrittenOncePerProcessAndReadBackIntoItsOwnFields) {
    gm->mSilverRevivedTagE_ = true;
    gm->mKillEnemyRecoveryHpValE_ = 1.5f;
    gm->mPlayerLevelInBattleSceneE_ = 4;
    gm->mExpInBattleE_ = 90;
    gm->mGettedStageSkillIndexListE_ = {5, 5, 33};
    gm->mTrialPlaneRevivedTag_ = false;
    gm->SaveBattleExpeditionDataExtra(nullptr, true);
    const std::string written = Section("_mExpeditionBattleData_");
    // The whole text is compared, so key order, number format and the zeros of unset fields are
    // all part of the saved form. A new or moved field changes this string.
    EXPECT_EQ(written, R"({"SilverRevivedTag":true,"KillEnemyRecoveryHpVal":1.5,"PlayerLevelInBattleScene":4,)"
                       R"("PlayerExpInBattleScene":0,"DevilSelectedTime":0,"IsPlayerLvMax":false,)"
                       R"("HpRecoverRisePercent":0,"ExpRisePercent":0,"ExpInBattle":90,"PlayerRemainingRebornTime":0,)"
                       R"("StageSkills":[{"SkillIndex":5},{"SkillIndex":5},{"SkillIndex":33}]})");
    // The changed value must not reach the section, since this process has already written its
    // copy; the later read therefore gives 90 and not 1.
    gm->mExpInBattleE_ = 1;
    gm->SaveBattleExpeditionDataExtra(nullptr, true);
    EXPECT_EQ(Section("_mExpeditionBattleData_"), written);

    // Read back: the extra fields only, the list emptied first; the in-battle reader leaves the trial-plane tag.
    gm->mGettedStageSkillIndexListE_ = {33};
    gm->mSilverRevivedTagE_ = false;
    gm->LoadBattleExpeditionDataExtra(nullptr);
    EXPECT_TRUE(gm->mSilverRevivedTagE_);
    EXPECT_EQ(gm->mExpInBattleE_, 90);
    EXPECT_EQ(gm->mGettedStageSkillIndexListE_, (std::vector<int>{5, 5, 33}));
    // This reader fills the in-battle fields from the same section. The list keeps all three
    // entries, while the dictionary has two, as both 5s share one.
    gm->LoadBattleExpeditionData(nullptr);
    EXPECT_FALSE(gm->mTrialPlaneRevivedTag_);
    EXPECT_EQ(gm->mExpeditionGettedSkillIndexList_, (std::vector<int>{5, 5, 33}));
    EXPECT_EQ(gm->ExpeditionAllGetSkillDic_.size(), 2u);

    // The reset gets through although the extra copy was already written: the next load finds
    // defaults, with the level at 1 and not 0.
    gm->ResetExpeditionBattleData(nullptr, true);
    gm->LoadBattleExpeditionDataExtra(nullptr);
    EXPECT_FALSE(gm->mSilverRevivedTagE_);
    EXPECT_EQ(gm->mPlayerLevelInBattleSceneE_, 1);
    EXPECT_TRUE(gm->mGettedStageSkillIndexListE_.empty());
    // Text that does not parse ends in a log entry; no exception leaves the reader.
    BattleSnapshot::ReadExpeditionExtra(*gm, "{broken");
    EXPECT_TRUE(log.Contains("LoadBattleDetailData Error | Exception :"));
}

}  // namespace
}  // namespace game
