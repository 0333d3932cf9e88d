// The battle's presentation between waves: when the supply events come, the level-up choices with their waits, the
// chosen skill's flight in real time, and the stamina notice's delay.
#include "controller/links/ITimelineControl.h"
#include "model/items/StageSkill.h"
#include "platform/engine/Time.h"
#include "tests/support/BattleFlowTest.h"
#include "tests/support/ScriptedSelectSkill.h"

#include <gtest/gtest.h>

#include <vector>

ENGINE_REGISTER_TYPE(testsupport::ScriptedSelectSkill)

namespace game {
namespace {

using Mode = GameManager::GameModeType;

struct EventCase {
    Mode mode;
    int stage;
    std::vector<int> angels;  // counters 1..40 with an angel
    std::vector<int> devils;  // counters 1..40 with a devil, wheel or shop
};

const EventCase kEvents[] = {
    {Mode::eNormalMode, 0, {6, 16, 26, 36}, {}},
    {Mode::eNormalMode, 1, {16, 26, 36}, {12, 22, 32}},
    {Mode::eHonorRoadMode, 1, {16, 26, 36}, {12, 22, 32}},
    {Mode::eDefendMode,
     0,
     {3, 5, 8, 10, 13, 15, 18, 20, 23, 25, 28, 30, 33, 35, 38, 40},
     {2, 7, 12, 17, 22, 27, 32, 37}},
    {Mode::eActivityMode, 1, {}, {12, 22, 32}},
    {Mode::eFirstPlayMode, 0, {}, {}},
};

class Presentation : public testsupport::BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        testsupport::ScriptedSelectSkill::rows = &rows;
        testsupport::ScriptedSelectSkill::delay = 0.2;
        auto skill = std::make_shared<StageSkill>();
        skill->mSkillType_ = StageSkillType::ePlayerQuickShot;
        testsupport::ScriptedSelectSkill::offer = skill;
    }
    void TearDown() override {
        testsupport::ScriptedSelectSkill::rows = nullptr;
        testsupport::ScriptedSelectSkill::offer.reset();
        engine::Time::SetTimeScale(1);
        BattleFlowTest::TearDown();
    }
    GameRunningData& model() { return *gm->GetRunningData(); }
    // A routine of the controller started now; `done` turns true at its end.
    void Start(engine::Routine routine) {
        done = false;
        gm->StartCoroutine([](engine::Routine r, bool* flag) -> engine::Routine {
            co_await std::move(r);
            *flag = true;
        }(std::move(routine), &done));
    }
    std::vector<int> rows;
    bool done = false;
};

TEST_F(Presentation, SupplyEventsComeAtTheirCountersByModeAndStage) {
    Stages(2, 40);
    for (const EventCase& c : kEvents) {
        gm->SetCurrentStageIndex(c.stage);
        gm->mGameModeType_ = c.mode;
        std::vector<int> angels, devils;
        for (int w = 1; w <= 40; ++w) {
            if (gm->IsShowAngelStage(w)) angels.push_back(w);
            if (gm->IsShowDevilOrTurnTable(w)) devils.push_back(w);
        }
        EXPECT_EQ(angels, c.angels) << "mode " << static_cast<int>(c.mode) << " stage " << c.stage;
        EXPECT_EQ(devils, c.devils) << "mode " << static_cast<int>(c.mode) << " stage " << c.stage;
    }
    gm->mGameModeType_ = Mode::eBossMode;
    EXPECT_TRUE(gm->IsShowDevilOrTurnTable(3)) << "boss mode: after every wave";
    EXPECT_FALSE(gm->IsShowAngelStage(6));
}

// Two levels in one wave: two freezes, each 1 s before its choice and 0.5 s after it.
TEST_F(Presentation, TwoQueuedLevelsGiveTwoChoicesWithTheirWaits) {
    Stages(1, 10);
    gm->SetCurrentStageIndex(0);
    gm->mCurrentWave_ = 4;
    model().mSavedLevelUpInfoList_ = {1, 2};
    Start(gm->DoGetExpAndLevelUpLogic());
    RunSeconds(0.95);
    EXPECT_TRUE(rows.empty()) << "the freeze waits 1 s";
    EXPECT_FALSE(gm->IsClickResponse);
    RunSeconds(0.1);
    EXPECT_EQ(rows, std::vector<int>{1});
    EXPECT_EQ(gm->GetGameState(), GameManager::GameState::ePlayingNotControl);
    // Chosen after 0.2 s, 0.5 s more, then the second freeze's 1 s.
    RunSeconds(1.6);
    EXPECT_EQ(rows, std::vector<int>{1});
    RunSeconds(0.2);
    EXPECT_EQ(rows, (std::vector<int>{1, 2}));
    ASSERT_TRUE(RunUntil([&] { return done; }, 120));
    EXPECT_TRUE(model().mSavedLevelUpInfoList_.empty());
    EXPECT_TRUE(gm->IsClickResponse);
    EXPECT_EQ(gm->GetGameState(), GameManager::GameState::ePlaying);
    RunSeconds(0.5);  // the last flight outlasts the 0.5 s after its choice
    EXPECT_EQ(log.Count("SkillFlyToPlayer"), 2u) << "both chosen skills flew in (their grant needs the tables)";
}

TEST_F(Presentation, LevelsQueuedAfterTheLastWaveAreDroppedUnlessNoWindowCanOffer) {
    Stages(1, 10);
    gm->SetCurrentStageIndex(0);
    gm->mCurrentWave_ = 11;
    model().mSavedLevelUpInfoList_ = {3, 4};
    Start(gm->DoGetExpAndLevelUpLogic());
    ASSERT_TRUE(RunUntil([&] { return done; }, 600));
    EXPECT_TRUE(rows.empty()) << "nothing left to fight with a new skill";
    EXPECT_TRUE(model().mSavedLevelUpInfoList_.empty());

    // A choice window that cannot be made drops its entry rather than freezing the battle.
    gm->mCurrentWave_ = 4;
    model().mSavedLevelUpInfoList_ = {5};
    Close("UI_SelectSkill");
    res.Write("Win/UI_SelectSkill.json", R"({"name": "UI_SelectSkill", "rect": {}, "components": []})");
    Start(gm->DoGetExpAndLevelUpLogic());
    ASSERT_TRUE(RunUntil([&] { return done; }, 600));
    EXPECT_TRUE(model().mSavedLevelUpInfoList_.empty());
    EXPECT_TRUE(rows.empty());
}

TEST_F(Presentation, AChosenSkillFliesInRealTimeWhileTimeIsSlowed) {
    engine::Time::SetTimeScale(0.1);
    auto skill = std::make_shared<StageSkill>();
    skill->mSkillType_ = StageSkillType::ePlayerAtkUpNormal;
    bool ended = false;
    gm->SkillFlyToPlayer(
        engine::Vector3(0, 2, 0), engine::Quaternion::identity(), 1, skill, false, [&ended] { ended = true; }, true,
        false);
    RunSeconds(0.85);
    EXPECT_FALSE(ended);
    RunSeconds(0.1);
    EXPECT_TRUE(ended) << "0.4 s and 0.5 s of real time";
    EXPECT_TRUE(Has(player->calls, "SetEmitterPause(true)")) << "paused again when asked";
}

// The angel of stage 0 takes the place of wave counter 6, plays its looping timeline until it ends, and heals.
TEST_F(Presentation, TheFirstStagesAngelTakesItsWavesPlaceAndHealsInFull) {
    Stages(1, 10);
    gm->SetCurrentStageIndex(0);
    gm->mCurrentWave_ = 6;
    player->hp = 40;
    gm->TimelineControl().SetControlValue("loopangel", 1);
    Start(gm->DoShowAngleLogic());
    EXPECT_EQ(gm->mCurrentWave_, 7) << "counter 6 is the angel's";
    EXPECT_EQ(gm->GetGameState(), GameManager::GameState::ePlayingNotControl);
    RunSeconds(1.05);
    EXPECT_EQ(gm->TimelineControl().GetControlValue("loopangel"), 0) << "looping until the supply window closes";
    gm->mTLOverTag = true;  // the timeline's "Angel_Over"
    ASSERT_TRUE(RunUntil([&] { return done; }, 120));
    EXPECT_EQ(player->hp, 140) << "healed by its maximum";
    EXPECT_EQ(gm->GetGameState(), GameManager::GameState::ePlaying);
    EXPECT_TRUE(Has(player->calls, "SetInvincible(false)"));
}

// After a wave with HP lost a normal stage opens the experience shop of that wave's row: a row of -1 ends it at
// once; without HP lost the devil's timeline plays.
TEST_F(Presentation, TheDevilComesAfterAWaveWithoutLossTheShopRowMinusOneEndsAtOnce) {
    Stages(2, 30);
    gm->SetCurrentStageIndex(1);
    gm->mCurrentWave_ = 12;
    model().GetCurrentStageData()->mBattleWaveDataList_[8].mLinkShopExpIndex_ = -1;
    gm->mPlayerDmgStatisMap_[11] = -5;
    Start(gm->DoShowDevilOrTurnTableLogic());
    RunSeconds(0.6);
    EXPECT_TRUE(done) << "no shop, 0.5 s and back to the fight";
    EXPECT_FALSE(Window("UI_InGame_Shop_Exp"));

    gm->mPlayerDmgStatisMap_.clear();
    gm->TimelineControl().SetControlValue("loopdevil", 1);
    Start(gm->DoShowDevilOrTurnTableLogic());
    RunSeconds(1.05);
    EXPECT_EQ(gm->TimelineControl().GetControlValue("loopdevil"), 0);
    EXPECT_FALSE(done);
    gm->mTLOverTag = true;  // "Devil_Over"
    ASSERT_TRUE(RunUntil([&] { return done; }, 120));
    EXPECT_EQ(gm->GetGameState(), GameManager::GameState::ePlaying);
}

TEST_F(Presentation, TheStaminaNoticeWaitsUntilStaminaIsFull) {
    struct Case {
        int stamina, max, recover;
        std::int64_t elapsed, delay;
    };
    const Case cases[] = {
        {20, 30, 720, 100, 7100},                         // nine more points, then the rest of the running one
        {29, 30, 720, 0, 720},    {29, 30, 720, 900, 1},  // a stale stamp counts as the point's last second
        {30, 30, 720, 0, 0},      {10, 30, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::StaminaFullDelay(c.stamina, c.max, c.recover, c.elapsed), c.delay)
            << c.stamina << "/" << c.max << " r " << c.recover << " e " << c.elapsed;
}

}  // namespace
}  // namespace game
