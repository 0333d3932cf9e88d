/*
 * Checks how the model adds up attack, hit points and other values from planes, equipment and
 * talents. The fixture writes small round numbers into two fake table containers, loads them and
 * builds planes and talents from them; each test then changes ownership, slots or levels and
 * compares totals worked out by hand. Plane ability totals are cached, so a test that changes a
 * plane's level or the selected plane marks them dirty before it expects new values.
 */
#include "model/items/ArmorGoodData.h"
#include "model/items/ItemData.h"
#include "model/items/MicrochipGoodData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/WeaponGoodData.h"
#include "model/items/WingmanGoodData.h"
#include "model/tests/ModelTest.h"

namespace game::modeltest {
namespace {

// Planes 0 to 6 with 100 hit points (plane 1 with an attack ability from level 5, plane 2 with one for
// itself only); weapons with attack abilities 5, 7 and a locked 10, a skill-boosting one; an armor, a
// microchip and a wingman; talents 0, 1, 4 and 6; the buff-effect row 3; plane upgrade costs.
class AttributesTest : public ModelTest {
protected:
    // The rows must be in place before Load, and the two Init calls come last because they build
    // their objects from the loaded tables.
    void SetUp() override {
        ModelTest::SetUp();
        kesh.Put(29, 0, "Q0");
        for (int r = 0; r < 20; ++r) {
            kesh.Put(11, r, "I" + std::to_string(r));
            vorn.Put(11, r, "I" + std::to_string(r));
        }
        kesh.Put(48, 0, "Attack", {{1, "1"}, {3, "1"}});
        kesh.Put(48, 1, "Speed", {{1, "10"}});
        for (int r = 0; r < 7; ++r) {
            std::vector<std::string> links;
            // Link values are the amount and the plane level it needs: plane 1 gives 40 attack
            // from level 5, plane 2 gives 30 speed from level 1.
            if (r == 1) links = {"HeroSpcialStatus/Attack|40|5"};
            if (r == 2) links = {"HeroSpcialStatus/Speed|30|1"};
            kesh.Put(1, r, "P" + std::to_string(r),
                     {{4, "100"}, {5, "50"}, {7, "8"}, {8, "150"}, {11, "10"}, {12, "5"}}, links);
            vorn.Put(1, r, "P" + std::to_string(r));
        }
        for (int r : {1, 2, 15, 16, 20}) {
            kesh.Put(9, r, "X" + std::to_string(r));
            vorn.Put(9, r, "X" + std::to_string(r));
        }
        // The first link value is the amount and the last marks a locked ability. W0 thus gives 5
        // attack, while of W1's two abilities the 7 counts and the 10 doesn't.
        kesh.Put(3, 0, "W0", {{6, "100"}}, {"SpecialStatus/X1|5|1|0|0", "SpecialStatus/X20|3|0|0|0"});
        kesh.Put(3, 1, "W1", {{6, "10"}}, {"SpecialStatus/X1|7|2|0|0", "SpecialStatus/X1|10|0|0|1"});
        kesh.Put(4, 0, "A0", {{7, "200"}}, {"SpecialStatus/X15|50|0|0|0", "SpecialStatus/X16|4|0|0|0"});
        kesh.Put(5, 0, "C0", {{6, "30"}}, {"SpecialStatus/X2|6|0|0|0"});
        kesh.Put(2, 0, "D0", {{6, "40"}}, {"SpecialStatus/X1|100|0|0|0"});
        kesh.Put(2, 1, "D1", {{6, "40"}});
        for (int t : {2, 3, 4, 5}) vorn.Put(t, 0, "V" + std::to_string(t));
        vorn.Put(2, 1, "D1");
        vorn.Put(3, 1, "W1");
        for (int r : {0, 1, 4, 6}) {
            // A talent gives 10 at level 1 and 2 more for each further level, up to level 10.
            kesh.Put(30, r, "T" + std::to_string(r), {{6, "10"}, {7, "2"}, {8, "10"}});
            vorn.Put(30, r, "T" + std::to_string(r));
        }
        kesh.Put(31, 0, "N0");
        kesh.Put(8, 3, "Fire", {{8, "150"}, {9, "50"}});
        kesh.Put(47, 0, "Lv1", {{1, "5"}, {2, "1000"}});
        Load(kesh, vorn);
        model->InitAllPlaneData();
        model->InitTalentData();
    }
    std::shared_ptr<BaseEquipmentData> Piece(int table, int row) {
        return BaseItemData::CreateBaseItem<BaseEquipmentData>(table, row);
    }
    // Makes exactly the listed planes owned: all marks are cleared first, and the cached ability
    // totals are marked dirty so that the next read sees the change. A plane number that isn't in
    // the table throws.
    void Own(std::initializer_list<int> planes) {
        for (auto& [i, p] : model->GetAllPlaneDataDic()) p->mGotTag_ = false;
        for (const int i : planes) model->GetAllPlaneDataDic().at(i)->mGotTag_ = true;
        model->SetPlaneAbUpdateDirty();
    }
};

TEST_F(AttributesTest, OnlyOwnedPlanesOfTheirLevelAddAbilities) {
    Own({0, 1, 2});
    auto& plane1 = *model->GetAllPlaneDataDic().at(1);
    plane1.SetmLv_(4);
    // This read fills the cache with 0 at level 4, one below the level needed, so the dirty mark
    // after the level change is what lets the 40 appear.
    EXPECT_EQ(model->GetPlaneAttributeVal(PlaneExtraABType::pabAttack), 0);
    plane1.SetmLv_(5);
    model->SetPlaneAbUpdateDirty();
    EXPECT_EQ(model->GetPlaneAttributeVal(PlaneExtraABType::pabAttack), 40);
    // Plane 2's speed counts only while plane 2 is the one selected.
    EXPECT_EQ(model->GetPlaneAttributeVal(PlaneExtraABType::pabSpeed), 0);
    gm->mCurSelectedPlaneIndex_ = 2;
    // Still 0, as selecting a plane doesn't refresh the cached totals by itself.
    EXPECT_EQ(model->GetPlaneAttributeVal(PlaneExtraABType::pabSpeed), 0);
    model->SetPlaneAbUpdateDirty();
    EXPECT_EQ(model->GetPlaneAttributeVal(PlaneExtraABType::pabSpeed), 30);
    EXPECT_EQ(model->GetPlaneAttributeDesc(PlaneExtraABType::pabSpeed), "");
    EXPECT_EQ(model->GetPlayerPlaneData(), model->GetAllPlaneDataDic().at(2));
    // Plane 2's attack is its own 50 plus the 40 that plane 1 gives to every plane.
    EXPECT_EQ(model->GetAllPlaneDataDic().at(2)->GetAtkValue(), 40 + 50);
}

TEST_F(AttributesTest, WorldBossHitPointsOfAllOwnedPlanes) {
    Own({0, 1, 2, 3, 4});
    // Five planes of 100 hit points give the plain sum, and the sixth brings a bonus: 600 plus 5 %
    // is 630.
    EXPECT_EQ(model->GetAllUnLockPlayerBaseMaxHp(), 500);
    Own({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(model->GetAllUnLockPlayerBaseMaxHp(), 630);
}

TEST_F(AttributesTest, PlaneFlownDependsOnModeAndState) {
    using S = GameState;
    using M = GameModeType;
    struct Case {
        M mode;
        S state;
        int endlessPlane;
        bool firstPlay;
        bool trial;
        int plane;
    };
    // The rows set rules against each other. While playing in endless mode a stored plane wins
    // over the first-play and trial marks, and -1 falls back to the selected plane. In normal mode
    // the first play flies plane 0. Outside a battle the marks change nothing and the selected
    // plane 3 is given.
    const Case cases[] = {
        {M::eNormalMode, S::eNormal, -1, false, false, 3},
        {M::eEndlessMode, S::ePlaying, 5, true, true, 5},
        {M::eEndlessMode, S::ePlaying, -1, false, false, 3},
        {M::eNormalMode, S::ePlaying, 5, true, false, 0},
        {M::eNormalMode, S::ePlayingNotControl, -1, false, true, -1},
        {M::eNormalMode, S::eNormal, -1, false, true, 3},
    };
    gm->mCurSelectedPlaneIndex_ = 3;
    for (const auto& c : cases) {
        gm->mGameModeType_ = c.mode;
        gm->mGameStateV_ = c.state;
        gm->EndlessRunningPlaneIndex = c.endlessPlane;
        gm->mFirstPlayTag_ = c.firstPlay;
        gm->mTrialPlaneRevivedTag_ = c.trial;
        const auto plane = model->GetPlayerPlaneData();
        // Plane 11, the trial plane, is not in this table.
        EXPECT_EQ(plane ? plane->mDataIndex_ : -1, c.plane);
    }
}

// Starts without a plane so that the first sums hold equipment and talents alone, then selects
// plane 0 to see its share added.
TEST_F(AttributesTest, AttackAndHitPointsOfEquipmentTalentsAndPlane) {
    gm->mCurSelectedPlaneIndex_ = 11;  // no such plane
    model->SetEquipmentToPos(EquipGoodPos::eWeapon, Piece(3, 0));
    model->SetEquipmentToPos(EquipGoodPos::eArmor, Piece(4, 0));
    model->SetEquipmentToPos(EquipGoodPos::eLeftMicrochip, Piece(5, 0));
    model->SetEquipmentToPos(EquipGoodPos::eLeftWingman, Piece(2, 1));
    // 100 + 30 (the wingman left out), plus 5 % of it rounded up.
    EXPECT_EQ(model->GetPlayerBaseAttackValue(), 130 + 7);
    EXPECT_EQ(model->GetPlayerBaseMaxHp(), 200);
    model->GetTalentSkillByKey(TalentType::eRiseEquipment)->mLv_ = 1;  // +10 % on equipment
    model->GetTalentSkillByKey(TalentType::eRiseAttack)->mLv_ = 2;     // +12
    model->GetTalentSkillByKey(TalentType::eRiseLife)->mLv_ = 1;       // +10
    // The equipment talent lifts 100 to 110 and 30 to 33, and the attack talent adds a flat 12
    // after that. The weapon's 5 % is taken of the whole 155, which is 7.75 and rounds up to 8.
    EXPECT_EQ(model->GetPlayerBaseAttackValue(), (110 + 33 + 12) + 8);
    // The armor's 200 grows by 10 % to 220 before the life talent adds its flat 10, which the
    // percentage doesn't raise.
    EXPECT_EQ(model->GetPlayerBaseMaxHp(), 220 + 10);
    gm->mCurSelectedPlaneIndex_ = 0;
    EXPECT_EQ(model->GetPlayerBaseMaxHp(), 230 + 100);
    EXPECT_EQ(model->GetMasterHp(), 49);
    // The microchip's 6 % and the plane's 8 % add up; the dodge below is the armor's 4 % alone.
    EXPECT_FLOAT_EQ(model->GetPlayerBaseCriValue(), 0.06f + 0.08f);
    EXPECT_FLOAT_EQ(model->GetPlayerBaseCriDmgValue(), 1.5f);
    EXPECT_FLOAT_EQ(model->GetPlayerBaseDodgeValue(), 0.04f);
}

TEST_F(AttributesTest, ShotIntervalNeverGoesBelowAFloor) {
    gm->mCurSelectedPlaneIndex_ = 2;
    Own({2});
    model->SetEquipmentToPos(EquipGoodPos::eArmor, Piece(4, 0));
    model->GetTalentSkillByKey(TalentType::eRiseSpeed)->mLv_ = 1;
    // The armor takes 0.5, plane 2 takes 0.3 and the talent 0.1, which would leave -0.1, so the
    // floor of 0.05 holds. Without the armor 0.4 is left and the floor plays no part.
    EXPECT_FLOAT_EQ(model->GetPlayerBaseAtkSpeed(), 0.05f);  // 0.8 - 0.5 - 0.3 - 0.1
    model->UnsetEquipmentFromPos(EquipGoodPos::eArmor);
    EXPECT_FLOAT_EQ(model->GetPlayerBaseAtkSpeed(), 0.4f);
}

// Reading a talent's value also corrects its level: 12 is cut to the maximum of 10 and written
// back, and the value is that of level 10, 10 + 2 * 9 = 28. Level 0 gives 0, not the base of 10.
TEST_F(AttributesTest, TalentAboveItsMaximumIsLoweredWhenRead) {
    auto talent = model->GetTalentSkillByKey(TalentType::eRiseAttack);
    EXPECT_EQ(model->GetTalentChangeVal(TalentType::eRiseAttack), 0);
    talent->mLv_ = 12;
    EXPECT_EQ(model->GetTalentChangeVal(TalentType::eRiseAttack), 10 + 2 * 9);
    EXPECT_EQ(talent->mLv_, 10);
    EXPECT_EQ(model->GetTalentChangeVal(TalentType::eTimeCollect), 0);  // not in the table
}

TEST_F(AttributesTest, ExtraAbilityTotalsOfTheEquippedPieces) {
    model->SetEquipmentToPos(EquipGoodPos::eWeapon, Piece(3, 0));
    // A weapon row in a microchip slot serves as a second piece, since the totals go by the
    // abilities of what the slots hold.
    model->SetEquipmentToPos(EquipGoodPos::eLeftMicrochip, Piece(3, 1));
    model->SetEquipmentToPos(EquipGoodPos::eLeftWingman, Piece(2, 0));
    EXPECT_EQ(model->GetExtraAdditionChangeVal(ExtraSkillType::eExtraAttack), 5 + 7 + 100);  // the locked 10 not
    EXPECT_EQ(std::get<1>(*model->GetExtraAdditionInfo(ExtraSkillType::eExtraAttack)), 3);
    // The weapon does carry a skill-hurt ability of 3, but boosts of that kind are kept out of
    // these totals.
    EXPECT_EQ(model->GetExtraAdditionInfo(ExtraSkillType::eExtra_SkillHurt), nullptr);
    const auto stats = model->GetExtraAdditionStatisticsExceptWingman();
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].mABTtype_, ExtraSkillType::eExtraAttack);
    // 5 + 7, without the wingman's 100.
    EXPECT_EQ(stats[0].mBaseVal_, 12);
    model->UnsetEquipmentFromPos(EquipGoodPos::eLeftWingman);
    EXPECT_EQ(model->GetExtraAdditionChangeVal(ExtraSkillType::eExtraAttack), 12);
}

// Only the left slot is filled, so a right-hand getter that read the wrong slot would show up as a
// value other than 0.
TEST_F(AttributesTest, WingmanValuesReadTheirOwnSlot) {
    model->SetEquipmentToPos(EquipGoodPos::eLeftWingman, Piece(2, 0));
    // The wingman's own 100 attack ability doesn't enter its attack value; only the equipment
    // talent does, raising 40 to 44 below.
    EXPECT_EQ(model->GetPlayerLeftWingmanAttackValue(), 40);
    EXPECT_EQ(model->GetPlayerRightWingmanAttackValue(), 0);
    EXPECT_EQ(model->GetPlayerRightWingmanCriValue(), 0);
    EXPECT_EQ(model->GetPlayerRightWingmanCriDmgValue(), 0);
    EXPECT_EQ(model->GetPlayerRightWingmanAtkInheritRate(), 0.0f);
    EXPECT_EQ(model->GetPlayerRightWingmanCumulativeValue(), 0.0f);
    model->GetTalentSkillByKey(TalentType::eRiseEquipment)->mLv_ = 1;
    EXPECT_EQ(model->GetPlayerLeftWingmanAttackValue(), 44);
}

// The passed change is in thousandths, 250 giving 0.25, while the row's hold time and damage
// interval are in hundredths, 150 and 50 giving 1.5 and 0.5.
TEST_F(AttributesTest, BuffMakerReadsTheEffectRow) {
    const BufCreator bc = GameRunningData::CreateBufCreatorFrom(2, 3, 250, 0);
    EXPECT_EQ(bc.mType_, 2);
    EXPECT_FLOAT_EQ(bc.mAttackValue_, 1.0f);
    EXPECT_FLOAT_EQ(bc.mAttackChangeValue_, 0.25f);
    EXPECT_FLOAT_EQ(bc.mEffectHoldTime_, 1.5f);
    EXPECT_FLOAT_EQ(bc.mEffectTriggerDamageInterval_, 0.5f);
    EXPECT_EQ(bc.mExIndex_, 3);
}

// Starts from values that just allow the upgrade and then spoils one at a time, so each refusal
// has a single cause.
TEST_F(AttributesTest, PlaneUpgradeNeedsStageRankMaterialAndGold) {
    auto& plane = *model->GetAllPlaneDataDic().at(0);
    model->mAchieveStage_ = 5;
    model->mRankLevel_ = 1;
    model->AddItemToStorage(ItemType::eMaterialPlane, 5, false);
    model->SetGoldValue(1000);
    EXPECT_TRUE(plane.IsAchieveUpgradeContidions());
    const auto material = model->GetStorageItemByType(ItemType::eMaterialPlane);
    for (const auto& change :
         std::vector<std::function<void()>>{[&] { model->mAchieveStage_ = 4; }, [&] { model->mRankLevel_ = 0; },
                                            [&] { material->SetmCount_(4); }, [&] { model->SetGoldValue(999); },
                                            [&] {
                                                // The rank is raised along with the level so that it
                                                // can't be the reason for the refusal; only the
                                                // missing cost row is left.
                                                model->mRankLevel_ = plane.mLv_() + 1;
                                                plane.SetmLv_(2);
                                            }}) {
        // Everything is put back to the exact minimum before each change, or the shortage of the
        // round before would hide the one under test.
        model->mAchieveStage_ = 5;
        model->mRankLevel_ = 1;
        model->SetGoldValue(1000);
        material->SetmCount_(5);
        plane.SetmLv_(1);
        change();
        EXPECT_FALSE(plane.IsAchieveUpgradeContidions());  // the last: no cost row for level 2
    }
}

}  // namespace
}  // namespace game::modeltest
