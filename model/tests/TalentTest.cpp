#include "model/tests/ModelTest.h"
#include "platform/engine/Random.h"

namespace game::modeltest {
namespace {

// Nine talents of maximum level 10 (the selection talent 8 of maximum 1) and a purchase track of 12 rows
// costing 100 gold each, row r needing rank r.
class TalentTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        for (int r = 0; r < 9; ++r) {
            kesh.Put(30, r, "T" + std::to_string(r), {{6, "1"}, {7, "1"}, {8, r == 8 ? "1" : "10"}});
            vorn.Put(30, r, "T" + std::to_string(r));
        }
        for (int r = 0; r < 12; ++r)
            kesh.Put(31, r, "N" + std::to_string(r),
                     {{0, "100"}, {1, r < 11 ? "N" + std::to_string(r + 1) : ""}, {2, std::to_string(r)}});
        Load(kesh, vorn);
        model->InitTalentData();
    }
    void Levels(std::vector<int> levels) {
        for (int t = 0; t < 9; ++t) model->GetTalentSkillByKey(static_cast<TalentType>(t))->mLv_ = levels[t];
    }
    int Roll(int purchase) {
        model->GetTalentUpgradeData().mNextLv_ = purchase;
        return model->GetRandTalentResult();
    }
};

TEST_F(TalentTest, TrackStartsAtTheFirstRow) {
    EXPECT_EQ(model->GetAllTalentData().size(), 9u);
    EXPECT_EQ(model->GetTalentUpgradeData().mNextLv_, 1);
    EXPECT_EQ(model->GetTalentUpgradeData().mCostGold_, 100);
    EXPECT_EQ(model->GetTalentSkillByKey(TalentType::eSelectSkill)->mMaxLv_, 1);
}

TEST_F(TalentTest, RouletteFixedResults) {
    struct Case {
        int purchase;
        int achievedStage;
        std::vector<int> levels;
        int result;
    };
    const Case cases[] = {
        {1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 8},  // the selection talent first
        {5, 4, {0, 0, 0, 0, 0, 0, 0, 0, 1}, 7},  // the time-collect talent once it is due
        {5, 3, {0, 0, 0, 0, 0, 0, 0, 0, 1}, -2},
        {10, 4, {1, 1, 1, 1, 1, 1, 0, 0, 1}, 6},  // the equipment talent at the tenth, before 7
    };
    for (const auto& c : cases) {
        model->mAchieveStage_ = c.achievedStage;
        Levels(c.levels);
        const int result = Roll(c.purchase);
        if (c.result >= 0)
            EXPECT_EQ(result, c.result) << "purchase " << c.purchase;
        else
            EXPECT_TRUE(result >= 0 && result != 6 && result != 7 && result != 8) << result;
    }
}

TEST_F(TalentTest, RouletteCandidates) {
    // The one unlearned talent is the only candidate up to the eighth purchase.
    Levels({1, 1, 0, 1, 1, 1, 0, 0, 1});
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_EQ(Roll(5), 2);
    }
    // All learned: every talent that can still rise, but 7 and (before the tenth) 6.
    Levels({1, 1, 1, 1, 1, 1, 1, 1, 1});
    std::set<int> drawn;
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        drawn.insert(Roll(5));
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // From the ninth on, a talent more than two levels above the lowest rising one waits.
    Levels({5, 2, 2, 2, 2, 2, 2, 2, 1});
    drawn.clear();
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        drawn.insert(Roll(12));
    }
    EXPECT_EQ(drawn.count(0), 0u);
    EXPECT_EQ(drawn.count(6), 1u);
}

TEST_F(TalentTest, NothingToRaiseRefusesThePurchaseBeforeTheGoldIsPaid) {
    model->SetGoldValue(1000);
    model->mRankLevel_ = 5;
    EXPECT_TRUE(model->IsTalentAchieveUpgradeConditions());
    Levels({10, 10, 10, 10, 10, 10, 10, 0, 1});  // only the time-collect talent, not due
    EXPECT_EQ(Roll(3), -1);
    EXPECT_FALSE(model->IsTalentAchieveUpgradeConditions());
    Levels({0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Roll(0), -1);
    EXPECT_FALSE(model->IsTalentAchieveUpgradeConditions());
    EXPECT_EQ(model->UpgaradeTalentSkill(static_cast<TalentType>(-1)), nullptr);
}

TEST_F(TalentTest, PurchaseConditions) {
    model->SetGoldValue(100);
    model->mRankLevel_ = 0;
    EXPECT_TRUE(model->IsTalentAchieveUpgradeConditions());  // row 0 needs rank 0
    model->GetTalentUpgradeData().Init(3);
    model->SetGoldValue(1000000);
    model->mRankLevel_ = 1;
    EXPECT_FALSE(model->IsTalentAchieveUpgradeConditions());  // rank 1 + 1 < 3
    model->mRankLevel_ = 2;
    EXPECT_TRUE(model->IsTalentAchieveUpgradeConditions());
    model->SetGoldValue(99);
    EXPECT_FALSE(model->IsTalentAchieveUpgradeConditions());
}

TEST_F(TalentTest, RaisingMovesTheTrackUnlessTheTalentIsAtItsMaximum) {
    vorn.Put(46, 0, "UpdateTalent", {{1, ListCell(9)}, {2, "5"}, {5, "1"}});
    Load(kesh, vorn);
    model->InitDailyTaskData();
    calls.clear();
    auto raised = model->UpgaradeTalentSkill(TalentType::eRiseLife);
    EXPECT_EQ(raised->mLv_, 1);
    EXPECT_EQ(calls, (testsupport::Calls{"SaveTanlentSkillData(true,false)", "Sync()"}));
    EXPECT_EQ(model->GetDailyTaskDic().Find(DailyTaskType::eUpdateTalent)->mAchiveCount_, 1);
    EXPECT_EQ(model->GetTalentUpgradeData().mNextLv_, 2);
    raised->mLv_ = 10;
    calls.clear();
    EXPECT_EQ(model->UpgaradeTalentSkill(TalentType::eRiseLife), raised);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(raised->mLv_, 10);
    EXPECT_EQ(model->GetTalentUpgradeData().mNextLv_, 2);
    model->GetTalentUpgradeData().mNextLv_ = 0;
    EXPECT_EQ(model->UpgaradeTalentSkill(TalentType::eRiseAttack), nullptr);
}

}  // namespace
}  // namespace game::modeltest
