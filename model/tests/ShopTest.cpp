/*
 * Runs the shop's boxes and its lucky wheel over small hand-written tables. The fixture fills the
 * two table containers, loads them and then builds the shop data, so a test that changes a box row
 * afterwards has to load and build again. Most box tests script the random draws, so the link or
 * position a draw hits is known in advance. The counters that decide a guaranteed piece live in
 * the run state: tests set them before an opening and read them back after it. The wheel tests
 * change the current stage and compare the prize counts.
 */
#include "model/GameRunState.h"
#include "model/items/StageSkill.h"
#include "model/records/StageData.h"
#include "model/tests/ModelTest.h"
#include "platform/engine/Random.h"

namespace game::modeltest {
namespace {

// The position is the row in table 29 and also the weapon number, so W2 is Blue; another order
// would change the quality every box test expects.
const char* const kQualities[] = {"White", "Green", "Blue", "Purple"};

// Weapons W0 to W3 of qualities white to purple. Box rows: 0 gold (weights 60, 30, 10), 1 legend and 2 super
// legend (a blue link of weight 90 and a purple guarantee link of weight 10), both one piece per opening unless a
// test says otherwise. The wheel rows: 0 coin, 1 pass level (slot 5 a stage skill), 2 ad.
class ShopTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        for (int q = 0; q < 4; ++q) {
            kesh.Put(29, q, kQualities[q]);
            kesh.Put(3, q, "W" + std::to_string(q), {{8, "10"}, {12, kQualities[q]}});
            vorn.Put(3, q, "W" + std::to_string(q));
        }
        for (int r = 0; r < 12; ++r) {
            kesh.Put(11, r, "I" + std::to_string(r));
            vorn.Put(11, r, "I" + std::to_string(r));
        }
        Box(0, 1, {"EquitmentWeapon/W0|60|0", "EquitmentWeapon/W1|30|0", "EquitmentWeapon/W2|10|0"});
        Box(1, 1, {"EquitmentWeapon/W2|90|0", "EquitmentWeapon/W3|10|0"});
        Box(2, 1, {"EquitmentWeapon/W2|90|0", "EquitmentWeapon/W3|10|0"});
        const std::vector<std::string> wheel = {"Item/I4|10|0", "Item/I4|20|1", "Item/I4|30|2",
                                                "Item/I4|40|3", "Item/I4|50|4", "Item/I5|1|5"};
        kesh.Put(24, 0, "TTT_coin", {}, wheel);
        std::vector<std::string> pass = wheel;
        // Just the last slot differs from the coin wheel: it links a stage skill, whose count
        // comes from the skill row and not from the link.
        pass.back() = "StageUpgrade/S0|1|5";
        kesh.Put(24, 1, "TTT_passLevel", {}, pass);
        kesh.Put(24, 2, "TTT_ad", {}, wheel);
        // Column 4 holds the base value 7 that the pass wheel is expected to show in slot 5.
        kesh.Put(15, 0, "S0", {{4, "7"}, {7, "3"}});
        vorn.Put(15, 0, "S0");
        Load(kesh, vorn);
        model->InitShopData();
    }

    // Writes a row into the table container only. After SetUp it needs Load and InitShopData
    // before an opening can see it.
    void Box(int row, int pieces, const std::vector<std::string>& links) {
        kesh.Put(34, row, "B" + std::to_string(row), {{0, std::to_string(pieces)}, {1, "I7"}, {2, "1"}}, links);
    }
    // Scripted draws: each value is the point of [0, 1] a draw takes.
    static void Draws(std::vector<double> values) { engine::Random::Script(std::move(values)); }
    // Takes the middle of unit r, so rounding cannot push a draw over a border: Of(59, 100) is
    // 0.595, still inside the first 60.
    static double Of(int r, int total) { return (r + 0.5) / total; }
};

TEST_F(ShopTest, ABoxDrawsByWeight) {
    // The weights 60, 30 and 10 add up to borders at 60, 90 and 100. The points tested are the
    // first and last unit of each range.
    for (const auto& [r, row] : std::vector<std::pair<int, int>>{{0, 0}, {59, 0}, {60, 1}, {89, 1}, {90, 2}, {99, 2}}) {
        Draws({Of(r, 100)});
        const auto drawn = model->GetBoxEquipments(TreasureType::eTreasureGold);
        ASSERT_TRUE(drawn);
        ASSERT_EQ(drawn->size(), 1u);
        EXPECT_EQ(drawn->front()->mDataIndex_, row) << r;
    }
    EXPECT_FALSE(model->GetBoxEquipments(TreasureType::eTreasureSuperGold));
    EXPECT_TRUE(log.Contains("GetBoxEquipments-Err!"));
}

TEST_F(ShopTest, TheLegendPityRisesWithEachPity) {
    struct Case {
        int counter, level, counterAfter, levelAfter;
        bool pity;
    };
    // Thresholds: above 25, above 35 after one pity, above 45 after two and on.
    for (const Case c : {Case{20, 0, 21, 0, false}, Case{25, 0, 0, 1, true}, Case{34, 1, 35, 1, false},
                         Case{35, 1, 0, 2, true}, Case{44, 2, 45, 2, false}, Case{45, 2, 0, 2, true}}) {
        // The counter is raised before it is compared: 25 at level 0 becomes 26, which is above
        // 25, so the pity comes, the counter returns to 0 and the level rises to 1. At level 2 the
        // level stays where it is.
        gm->mOpenEpicBoxNoPurpleTimes_ = c.counter;
        gm->mOpenEpicProtectLevel = c.level;
        Draws({Of(0, 100), 0.0});  // a blue piece, then the pool's only link
        const auto drawn = model->GetBoxEquipments(TreasureType::eTreasureLegend);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(gm->mOpenEpicBoxNoPurpleTimes_, c.counterAfter) << c.counter;
        EXPECT_EQ(gm->mOpenEpicProtectLevel, c.levelAfter) << c.counter;
        EXPECT_EQ(drawn->front()->mQualityType_, c.pity ? QualityType::ePurple : QualityType::eBlue) << c.counter;
    }
    EXPECT_TRUE(testsupport::Has(calls, "SaveOtherInfo(true,false)"));
}

TEST_F(ShopTest, APurplePieceEndsTheCountAndTheSuperLegendBoxAlwaysGivesOne) {
    gm->mOpenEpicBoxNoPurpleTimes_ = 12;
    // Unit 95 lies in the purple range 90 to 99, so the count of 12 ends by luck and not by a
    // pity.
    Draws({Of(95, 100)});
    EXPECT_EQ(model->GetBoxEquipments(TreasureType::eTreasureLegend)->front()->mQualityType_, QualityType::ePurple);
    EXPECT_EQ(gm->mOpenEpicBoxNoPurpleTimes_, 0);

    gm->mOpenEpicBoxNoPurpleTimes_ = 3;
    Box(2, 4, {"EquitmentWeapon/W1|90|0", "EquitmentWeapon/W3|10|0"});
    Load(kesh, vorn);
    model->InitShopData();
    const auto drawn = model->GetBoxEquipments(TreasureType::eTreasureSuperLegend);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->size(), 4u);
    // At least one, not exactly one, because the weighted draws can give purple pieces too.
    EXPECT_GE(std::count_if(drawn->begin(), drawn->end(),
                            [](const auto& p) { return p->mQualityType_ == QualityType::ePurple; }),
              1);
    EXPECT_EQ(gm->mOpenEpicBoxNoPurpleTimes_, 0);
}

TEST_F(ShopTest, TheTenthLegendOpeningTradesOneOfItsPiecesForAGuaranteedOne) {
    Box(1, 3, {"EquitmentWeapon/W2|90|0", "EquitmentWeapon/W3|10|0"});
    Load(kesh, vorn);
    model->InitShopData();
    // One short of the limit, so the next opening is the one that reaches it.
    gm->mLuckyDrawDoTimes_ = GameRunState::LuckDrawCount - 1;
    Draws({0, 0, 0, 0.0, 0.5});  // three blue pieces; the pool's link; the middle position
    const auto drawn = model->GetBoxEquipments(TreasureType::eTreasureLegend);
    ASSERT_TRUE(drawn);
    // As many pieces as the opening is paid for, one of them from the guarantee pool.
    ASSERT_EQ(drawn->size(), 3u);
    EXPECT_EQ((*drawn)[0]->mQualityType_, QualityType::eBlue);
    // The last scripted draw, 0.5, falls in the middle third of three positions, which is index 1.
    EXPECT_EQ((*drawn)[1]->mQualityType_, QualityType::ePurple);
    EXPECT_EQ((*drawn)[2]->mQualityType_, QualityType::eBlue);
}

TEST_F(ShopTest, TheWheelScalesItsSlotsByTheStage) {
    const auto counts = [&](int wheel) {
        std::vector<int> out;
        for (const auto& prize : model->GetLuckyWheelData(wheel)) out.push_back(prize->mCount_());
        return out;
    };
    auto stage = std::make_shared<StageData>();
    // The model is given this same object, so later changes to stage->mSortId_ reach it without
    // another assignment.
    model->mCurrentStageData_ = stage;
    stage->mSortId_ = 0;
    EXPECT_EQ(counts(2), (std::vector<int>{200, 300, 400, 40, 50, 1}));
    stage->mSortId_ = 5;
    // The first three slots grow with the sort id, from 200, 300, 400 to 1000, 1200, 1400. The
    // last three keep their link counts 40, 50 and 1.
    EXPECT_EQ(counts(2), (std::vector<int>{1000, 1200, 1400, 40, 50, 1}));
    stage->mSortId_ = 4;
    const auto pass = model->GetLuckyWheelData(1);
    ASSERT_EQ(pass.size(), 6u);
    EXPECT_EQ(pass[2]->mCount_(), 150);  // 30 × (4 + 1)
    EXPECT_EQ(pass[4]->mCount_(), 250);
    ASSERT_TRUE(dynamic_cast<StageSkill*>(pass[5].get()));
    EXPECT_EQ(pass[5]->mCount_(), 7);  // the skill's base value
    // With a negative sort id the achieved stage is used in its place.
    stage->mSortId_ = -1;
    model->mAchieveStage_ = 2;
    EXPECT_EQ(model->GetLuckyWheelData(1)[3]->mCount_(), 120);  // 40 × (2 + 1)
}

}  // namespace
}  // namespace game::modeltest
