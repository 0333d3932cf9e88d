/*
 * Checks how owned things are built from table rows, saved and read back, and how they turn into
 * text, stats, random draws and skills. The fixture fills kesh and vorn with a few rows per table
 * and loads them; most tests then call CreateBaseItem with a table and a row, where the table
 * decides the class. The expected values trace back to cells in SetUp, so a changed cell there
 * usually means a changed number below. The random generator and the tables of skill factories and
 * effects are shared state, so tests seed the one and restore the others.
 */
#include "model/items/ArmorGoodData.h"
#include "model/items/ItemData.h"
#include "model/items/MicrochipGoodData.h"
#include "model/items/PlaneExtraAB.h"
#include "model/items/SkillEQGoodData.h"
#include "model/items/StageSkill.h"
#include "model/items/WeaponGoodData.h"
#include "model/items/WingmanGoodData.h"
#include "model/tests/ModelTest.h"
#include "platform/engine/Random.h"

#include <set>

namespace game::modeltest {
namespace {

// Weapons 0 (base 100, +12 per level), 1 (two stage-skill links, extras), armor 0, microchip 0, wingman 0,
// skill equipment 0 (hit points) and 1 (no addition type); items 0 to 19 with the random rows 9 and 15.
class ItemTest : public ModelTest {
protected:
    // Rows refer to each other by key, such as Q2 or SkillType/Fire, so a renamed key has to
    // change in every cell and link that names it.
    void SetUp() override {
        ModelTest::SetUp();
        for (int r = 0; r < 4; ++r) kesh.Put(29, r, "Q" + std::to_string(r));
        for (int r = 0; r < 20; ++r) {
            kesh.Put(11, r, "I" + std::to_string(r), {{0, "Test_Item_" + std::to_string(r)}});
            // The icon cell carries the sprite name first and the path last; row 4 comes out as
            // UI/Items[i4].
            vorn.Put(11, r, "I" + std::to_string(r), {{0, "i" + std::to_string(r) + "-|-|-UI/Items"}});
        }
        // This and the next line replace two plain rows of the loop above, so they have to follow
        // it. Gold, I4, is put among the candidates on purpose: neither kind of draw may yield it.
        vorn.Put(11, 9, "I9", {}, {"EquitmentWeapon/W0|1", "EquitmentArmor/A0|1", "Chip/C0|1", "Item/I4|1"});
        vorn.Put(11, 15, "I15", {}, {"Item/I0|1", "Item/I1|1", "Item/I2|1", "Item/I3|1", "Item/I19|1", "Item/I4|1"});
        // Cells 3, 8 and 9 reach a stage skill through its link as radius 40, duration 150 and
        // interval 50.
        kesh.Put(8, 3, "Fire", {{3, "40"}, {8, "150"}, {9, "50"}});
        kesh.Put(9, 1, "Atk", {{2, "1"}}, {"SkillType/Fire|0"});
        // Two links, against one for Atk, so that no single linked row can be named for this
        // ability.
        kesh.Put(9, 2, "Crit", {}, {"SkillType/Fire|0", "SkillType/Fire|0"});
        vorn.Put(9, 1, "Atk", {{0, "Extra_Desc_1"}});
        vorn.Put(9, 2, "Crit", {{0, "Extra_Desc_2"}});
        // Rows 58 and 65 are here for the test of what is shown in the game, the others for the
        // links of weapons and skill equipment. Each skill gains 10 per level up to level 3, and
        // its link carries the values 250 and 7.
        for (int r : {5, 6, 58, 65, 66}) {
            kesh.Put(15, r, "S" + std::to_string(r), {{0, "Skill_" + std::to_string(r)}, {4, "10"}, {7, "3"}},
                     {"SkillType/Fire|250|7"});
            vorn.Put(15, r, "S" + std::to_string(r), {{1, "Sounds/skill"}});
        }
        // Base 100 in cell 6 and 12 per level in cell 7 drive the stat test. The five damage
        // percents are spread over cell 11 and cells 16 to 19.
        kesh.Put(3, 0, "W0",
                 {{0, "Weapon_0"},
                  {4, "Rare_White"},
                  {5, "7"},
                  {6, "100"},
                  {7, "12"},
                  {8, "30"},
                  {11, "100"},
                  {12, "Q2"},
                  {13, "W1"},
                  {14, "1"},
                  {16, "110"},
                  {17, "120"},
                  {18, "130"},
                  {19, "140"}});
        // Holds two stage skills with other links between them, one dismantle item and two extra
        // abilities, of which Crit is locked.
        kesh.Put(3, 1, "W1", {{6, "50"}, {12, "Q3"}},
                 {"StageUpgrade/S5|0", "Item/I0|4", "SpecialStatus/Atk|5|0|0|0", "SpecialStatus/Crit|9|1|0|2",
                  "StageUpgrade/S6|0"});
        // Has no cells at all, to show the defaults, such as a forge index of -1.
        kesh.Put(3, 12, "W12");
        for (int r : {0, 1, 12}) vorn.Put(3, r, "W" + std::to_string(r), {{0, "w-|-|-UI/Weapons"}});
        kesh.Put(4, 0, "A0", {{7, "200"}, {8, "20"}, {14, "1"}});
        vorn.Put(4, 0, "A0", {{0, "a-|-|-UI/Armor"}, {2, "Fx/Shield"}});
        // Cells 13 and 14 differ on purpose, so reading the dismantle flag from the wrong one
        // would show.
        kesh.Put(5, 0, "C0", {{6, "30"}, {13, "1"}, {14, "0"}});
        vorn.Put(5, 0, "C0", {{0, "c-|-|-UI/Chips"}});
        kesh.Put(2, 0, "D0", {{6, "40"}, {11, "90"}});
        // A wingman takes its icon from cell 1; the text in cell 0 must not appear in the path.
        vorn.Put(2, 0, "D0", {{0, "wrong-|-|-UI/Drones"}, {1, "d-|-|-UI/Drones"}});
        kesh.Put(7, 0, "E0", {{5, "1"}, {6, "60"}, {7, "6"}, {13, "1"}}, {"StageUpgrade/S66|0"});
        // Has a base of 60 but no addition type in cell 5, so it must add neither attack nor hit
        // points.
        kesh.Put(7, 1, "E1", {{6, "60"}});
        vorn.Put(7, 0, "E0", {{1, "bg-|-|-UI/Skills"}});
        vorn.Put(7, 1, "E1");
        kesh.Put(48, 0, "HpPercent", {{1, "2"}, {2, "1"}});
        // Fills cell 3, which the row above leaves empty; the last test expects mEffectAllTag_ for
        // this row only.
        kesh.Put(48, 1, "CritPercent", {{1, "3"}, {2, "1"}, {3, "1"}});
        Load(kesh, vorn);
    }
};

TEST_F(ItemTest, FactoryMakesTheClassOfTheTableOrNothing) {
    EXPECT_NE(std::dynamic_pointer_cast<WeaponGoodData>(BaseItemData::CreateBaseItem<BaseItemData>(3, 0)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ArmorGoodData>(BaseItemData::CreateBaseItem<BaseItemData>(4, 0)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<WingmanGoodData>(BaseItemData::CreateBaseItem<BaseItemData>(2, 0)), nullptr);
    EXPECT_NE(BaseItemData::CreateBaseItem<StageSkill>(15, 5), nullptr);
    // The row exists, but the object made is not of the class asked for, so the result is null.
    EXPECT_EQ(BaseItemData::CreateBaseItem<ItemData>(3, 0), nullptr);      // a weapon is not an item
    EXPECT_EQ(BaseItemData::CreateBaseItem<BaseItemData>(6, 0), nullptr);  // table 6 holds nothing ownable
    // Has to stand before the next call: a wrong class and a table without ownable things are
    // quiet, whereas a missing row is logged.
    EXPECT_FALSE(log.Contains("CreateBaseItem Error"));
    EXPECT_EQ(BaseItemData::CreateBaseItem<BaseItemData>(11, 40), nullptr);
    EXPECT_TRUE(log.Contains("CreateBaseItem Error typeIndex 11 dataIndex 40"));

    const auto gold = BaseItemData::CreateBaseItem<ItemData>(11, 4);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->mCount_(), 1);
    EXPECT_EQ(gold->mConsumeExpCount_, 1);
    EXPECT_EQ(gold->mItemType_(), ItemType::eGold);
    EXPECT_EQ(gold->mIconSpriteAAPath_, "UI/Items[i4]");
}

TEST_F(ItemTest, SavedFormKeepsItsKeyOrderAndReadsBack) {
    auto gold = ItemData::CreateGoldItem(50);
    ItemJson obj;
    ASSERT_TRUE(gold->Visit(obj));
    // Compared as text, not as a parsed object, because the order of the keys is part of what is
    // checked.
    EXPECT_EQ(obj.dump(), R"({"BaseItemType":0,"DataTypeIndex":11,"DataIndex":4,"Count":50})");
    std::shared_ptr<ItemData> back;
    BaseItemData::CreateByJsonObject(obj, back);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mCount_(), 50);
    EXPECT_TRUE(back->IsSameItem(*gold));

    auto weapon = BaseItemData::CreateBaseItem<WeaponGoodData>(3, 0);
    weapon->mLv_ = 4;
    weapon->mEquiped_ = true;
    ItemJson piece;
    weapon->Visit(piece);
    // The piece's own fields follow the four common ones.
    EXPECT_EQ(piece.dump(), R"({"BaseItemType":1,"DataTypeIndex":3,"DataIndex":0,"Count":1,"Lv":4,"IsEquiped":true})");
}

TEST_F(ItemTest, SavedItemsLoadOrGiveNothing) {
    struct Case {
        const char* json;
        bool made;
        int lv;
        bool equiped;
        // Text that must appear in the log; an empty string means the log is not checked for that
        // case.
        const char* logged;
    };
    // The four common fields are required, while a missing Lv gives 1 and a missing IsEquiped
    // gives false. A value of the wrong type, an unknown row, a table without equipment or a root
    // that is no object gives nothing. The count 4294967296 is 2 to the power of 32, which would
    // turn into 0 if cut to 32 bits, so it has to be refused.
    const Case cases[] = {
        {R"({"BaseItemType":1,"DataTypeIndex":3,"DataIndex":0,"Count":1,"Lv":7,"IsEquiped":false})", true, 7, false,
         ""},
        {R"({"BaseItemType":1,"DataTypeIndex":3,"DataIndex":0,"Count":1,"Lv":7,"IsEquiped":true})", true, 7, true, ""},
        {R"({"BaseItemType":1,"DataTypeIndex":3,"DataIndex":0,"Count":1})", true, 1, false, ""},
        {R"({"BaseItemType":0,"DataTypeIndex":6,"DataIndex":0,"Count":1})", false, 0, false,
         "Load EquipmentData error 6 0"},
        {R"({"BaseItemType":1,"DataTypeIndex":3,"DataIndex":0})", false, 0, false, ""},
        {R"({"BaseItemType":1,"DataTypeIndex":3,"DataIndex":"0","Count":1})", false, 0, false, ""},
        {R"({"BaseItemType":1,"DataTypeIndex":3,"DataIndex":0,"Count":1,"Lv":"seven"})", false, 0, false,
         "Load EquipmentData error 3 0"},
        {R"({"BaseItemType":1,"DataTypeIndex":3,"DataIndex":9999,"Count":1})", false, 0, false,
         "Load EquipmentData error 3 9999"},
        {R"({"BaseItemType":1,"DataTypeIndex":3,"DataIndex":0,"Count":4294967296})", false, 0, false, ""},
        {R"([1,2,3])", false, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Keeps a message of an earlier case from satisfying this one.
        log.Clear();
        std::shared_ptr<BaseEquipmentData> piece;
        // The pointer starts out null in each round, so a refused input is seen as null
        // afterwards.
        BaseItemData::CreateByJsonObject(ItemJson::parse(c.json), piece);
        ASSERT_EQ(piece != nullptr, c.made);
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        if (!c.made) continue;
        EXPECT_EQ(piece->mLv_.Value(), c.lv);
        EXPECT_EQ(piece->mEquiped_, c.equiped);
        // A piece read from a save is not new, unlike one made by CreateBaseItem.
        EXPECT_FALSE(piece->mNew_);
    }
    // The row is a valid armor, but the caller asks for a weapon and gets null.
    std::shared_ptr<WeaponGoodData> notArmor;
    BaseItemData::CreateByJsonObject(ItemJson::parse(R"({"BaseItemType":1,"DataTypeIndex":4,"DataIndex":0,"Count":1})"),
                                     notArmor);
    EXPECT_EQ(notArmor, nullptr);
}

TEST_F(ItemTest, TextForms) {
    // The number is the table times 10000 plus the row: 11 and 4 give 110004, 3 and 12 give 30012.
    // The count follows the colon.
    EXPECT_EQ(ItemData::CreateGoldItem(50)->ToGoodItemString(), "110004:50");
    auto weapon = BaseItemData::CreateBaseItem<WeaponGoodData>(3, 12);
    EXPECT_EQ(weapon->ToGoodItemString(), "30012:1");
    weapon->mLv_ = 5;
    // The ID joins table, row and level, the last two with three digits each: 3, 012, 005. The
    // literal is split because a hex escape takes in all hex digits after it, so the 3 would
    // become part of \x9A.
    EXPECT_EQ(weapon->ToString(),
              " :eNone:3:12:1:ItemID\xEF\xBC\x9A"
              "3012005");
    EXPECT_EQ(ItemData::CreateGoldItem(50)->ToString(),
              " Test_Item_4"
              "11:4:50");
}

TEST_F(ItemTest, EquipmentReadsItsKindColumns) {
    auto weapon = BaseItemData::CreateBaseItem<WeaponGoodData>(3, 0);
    EXPECT_EQ(weapon->mGoodType_, GoodType::eWeapon);
    // Cell 12 names Q2, which is row 2 of the quality table.
    EXPECT_EQ(weapon->mQualityType_, QualityType::eBlue);
    EXPECT_EQ(weapon->mForgeIndex_, 1);
    EXPECT_EQ(weapon->mLinkedEmitterGroupIndex_, 7);
    EXPECT_EQ(weapon->mLvUpMaxLvVal_, 30);
    EXPECT_TRUE(weapon->mDismantle_);
    EXPECT_TRUE(weapon->mNew_);
    // Cell 11 first, then cells 16 to 19 in order.
    EXPECT_EQ(weapon->mFinalDmgPercentVal_, (std::vector<int>{100, 110, 120, 130, 140}));
    EXPECT_EQ(weapon->mIconSpriteAAPath_, "UI/Weapons[w]");
    EXPECT_EQ(BaseItemData::CreateBaseItem<WeaponGoodData>(3, 12)->mForgeIndex_, -1);

    auto armor = BaseItemData::CreateBaseItem<ArmorGoodData>(4, 0);
    EXPECT_EQ(armor->GetSpecialShowFXEffect(), "Fx/Shield");
    EXPECT_TRUE(armor->mDismantle_);
    auto chip = BaseItemData::CreateBaseItem<MicrochipGoodData>(5, 0);
    EXPECT_TRUE(chip->mDismantle_);  // column 13 for microchips, not 14
    auto wingman = BaseItemData::CreateBaseItem<WingmanGoodData>(2, 0);
    EXPECT_EQ(wingman->mIconSpriteAAPath_, "UI/Drones[d]");
    // A wingman has one damage percent, not a list of five as a weapon has.
    EXPECT_EQ(wingman->mFinalDmgPercentVal_, 90);
    auto skillEq = BaseItemData::CreateBaseItem<SkillEQGoodData>(7, 0);
    EXPECT_EQ(skillEq->mSkillBgSpriteAAPath_, "UI/Skills[bg]");
    EXPECT_TRUE(skillEq->mDismantle_);
    ASSERT_NE(skillEq->mAtachSkill_, nullptr);
    EXPECT_EQ(skillEq->mAtachSkill_->mSkillType_, StageSkillType::eRocketFire);
}

TEST_F(ItemTest, EquipmentLinksGiveSkillDismantleAndExtraAbilities) {
    auto weapon = BaseItemData::CreateBaseItem<WeaponGoodData>(3, 1);
    ASSERT_NE(weapon, nullptr) << log.Text();
    ASSERT_NE(weapon->mAtachSkill_, nullptr);
    EXPECT_EQ(weapon->mAtachSkill_->mSkillType_, StageSkillType::ePlayerAtkUpNormal);  // the later link wins
    // From the link Item/I0|4: item row 0, count 4.
    EXPECT_EQ(weapon->mDismantleList_, (std::vector<std::pair<int, int>>{{0, 4}}));
    ASSERT_EQ(weapon->mExtraSkillList_.size(), 1u);
    ASSERT_EQ(weapon->mLockedExtraSkillList_.size(), 1u);
    EXPECT_EQ(weapon->mExtraSkillList_[0].mABTtype_, ExtraSkillType::eExtraAttack);
    // Atk has a single link, to Fire, which is row 3 of its table.
    EXPECT_EQ(weapon->mExtraSkillList_[0].mLinkIndex_, 3);
    EXPECT_EQ(weapon->mExtraSkillList_[0].mValType_, 1);
    EXPECT_EQ(weapon->mLockedExtraSkillList_[0].mLockIndex_, 2);
    EXPECT_EQ(weapon->mLockedExtraSkillList_[0].mLinkIndex_, -1);  // two links: no single linked row
    EXPECT_TRUE(weapon->IsHaveExtraSkill(ExtraSkillType::eExtraAttack));
    EXPECT_FALSE(weapon->IsHaveExtraSkill(ExtraSkillType::eExtraCrit));  // locked abilities do not count
    EXPECT_EQ(weapon->GetExtraSkillValue(ExtraSkillType::eExtraAttack), 5);
    // Both linked skills are excluded, including S5, which the later link S6 displaced as the
    // attached skill.
    EXPECT_EQ(weapon->GetExcludeStageSkillTypeSet(),
              (std::set<StageSkillType>{StageSkillType::ePlayerBulletBounceEdge, StageSkillType::ePlayerAtkUpNormal}));
}

TEST_F(ItemTest, StatGrowsByLevelAndIncreaseFraction) {
    auto weapon = BaseItemData::CreateBaseItem<WeaponGoodData>(3, 0);
    EXPECT_EQ(weapon->GetAtkValue(0), 100);
    EXPECT_EQ(weapon->GetAtkValue(0.25f), 125);
    weapon->mLv_ = 5;
    // Level 5 adds four steps to the base: 100 + 4 * 12 = 148.
    EXPECT_EQ(weapon->GetAtkValue(0), 148);
    // 148 * 1.1 is 162.8, so the result is not cut down to 162.
    EXPECT_EQ(weapon->GetAtkValue(0.1f), 163);
    // A weapon adds attack only.
    EXPECT_EQ(weapon->GetHpValue(0.1f), 0);

    auto hpSkillEq = BaseItemData::CreateBaseItem<SkillEQGoodData>(7, 0);
    EXPECT_EQ(hpSkillEq->GetAdditionType(), BaseEquipmentData::AdditionType::eHp);
    EXPECT_EQ(hpSkillEq->GetAtkValue(0), 0);
    EXPECT_EQ(hpSkillEq->GetHpValue(0), 60);
    auto noneSkillEq = BaseItemData::CreateBaseItem<SkillEQGoodData>(7, 1);
    EXPECT_EQ(noneSkillEq->GetAdditionType(), BaseEquipmentData::AdditionType::eNone);
    EXPECT_EQ(noneSkillEq->GetAtkValue(0) + noneSkillEq->GetHpValue(0), 0);

    auto a = BaseItemData::CreateBaseItem<WeaponGoodData>(3, 0);
    auto b = BaseItemData::CreateBaseItem<WeaponGoodData>(3, 0);
    a->mLv_ = 3;
    b->mLv_ = 4;
    // The level is part of the comparison, but being equipped, set below on one of the two, is
    // not.
    EXPECT_FALSE(a->IsSameEquipment(*b));
    b->mLv_ = 3;
    b->mEquiped_ = true;
    EXPECT_TRUE(a->IsSameEquipment(*b));
}

TEST_F(ItemTest, RandomListAddsUpToTheCountAndUsesEachCandidateOnce) {
    // The stage reached decides whether item 19 is a candidate: it never turns up at 2 and does at
    // 3.
    for (const int achieved : {2, 3}) {
        model->mAchieveStage_ = achieved;
        // Collected over all seeds, because a single draw may leave item 19 out even when it is
        // allowed.
        bool sawSkillMaterial = false;
        for (int seed = 0; seed < 1000; ++seed) {
            // Seeding comes before the item is made, so the draw repeats for a given seed whether
            // it happens in the factory or in GetRandomList.
            engine::Random::InitState(seed);
            auto material = ItemData::CreateRandomUpgradeMaterialItem(10);
            const auto& list = material->GetRandomList();
            int sum = 0;
            std::set<int> rows;
            for (const auto& item : list) {
                sum += item->mCount_();
                // The insertion fails if a row comes up twice, so one candidate may not be split
                // over two entries.
                EXPECT_TRUE(rows.insert(item->mDataIndex_).second) << "seed " << seed;
                EXPECT_NE(item->mDataIndex_, 4);  // a link to gold is no material candidate
                sawSkillMaterial |= item->mDataIndex_ == 19;
            }
            ASSERT_EQ(sum, 10) << "seed " << seed;
        }
        EXPECT_EQ(sawSkillMaterial, achieved > 2);
    }
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        auto equipment = BaseItemData::CreateBaseItem<ItemData>(11, 9);
        // The count is 1, so the list has a single entry.
        ASSERT_EQ(equipment->GetRandomList().size(), 1u) << "seed " << seed;
        EXPECT_EQ(equipment->GetRandomList().front()->mBaseItemType_, BaseItemType::eEquipment);
    }
}

TEST_F(ItemTest, RandomItemIsCachedAndPlainItemsStandForThemselves) {
    auto gold = ItemData::CreateGoldItem(100);
    EXPECT_FALSE(gold->IsRandomItem());
    const auto& copies = gold->GetRandomList();
    ASSERT_EQ(copies.size(), 1u);
    // For a plain item the list holds a separate copy with the same count, whereas GetRandomItem
    // hands back the item itself.
    EXPECT_NE(copies.front(), gold);
    EXPECT_EQ(copies.front()->mCount_(), 100);
    EXPECT_EQ(gold->GetRandomItem(false), gold);
    // Same row but another count, which is enough to make them differ.
    EXPECT_FALSE(gold->IsSameItem(*ItemData::CreateGoldItem(200)));

    auto material = ItemData::CreateRandomUpgradeMaterialItem(7);
    const auto pick = material->GetRandomItem(false);
    // The first pick is kept, so later calls return the same object and do not draw again. It
    // carries the whole count of 7, where the list would divide it among several rows.
    EXPECT_EQ(material->GetRandomItem(false), pick);
    EXPECT_EQ(pick->mCount_(), 7);
    EXPECT_EQ(material->RandomItemType(), 1);
    EXPECT_EQ(BaseItemData::CreateBaseItem<ItemData>(11, 9)->RandomItemType(), 0);
}

TEST_F(ItemTest, StageSkillRowAndLevels) {
    auto skill = BaseItemData::CreateBaseItem<StageSkill>(15, 5);
    EXPECT_EQ(skill->mBaseItemType_, BaseItemType::eSkill);
    EXPECT_EQ(skill->mSkillType_, StageSkillType::ePlayerBulletBounceEdge);
    EXPECT_EQ(skill->mLv_, 1);
    EXPECT_EQ(skill->mMaxLv_, 3);
    EXPECT_EQ(skill->mLinkedEffectDataIndex_, 3);
    EXPECT_EQ(skill->mLinkedValue1_, 250);
    EXPECT_EQ(skill->mLinkedValue2_, 7);
    EXPECT_EQ(skill->mLinkedEffectRadius_, 40);
    EXPECT_EQ(skill->mLinkedDuration_, 150);
    EXPECT_EQ(skill->mLinkedIntervalTime_, 50);
    EXPECT_EQ(skill->mSkillSoundPath_, "Sounds/skill");
    EXPECT_FALSE(skill->IsHasImproveInfo());
    skill->LevelUp();
    skill->LevelUp();
    // The third call comes at the maximum of 3 and changes nothing, so the value stays 3 * 10 =
    // 30.
    skill->LevelUp();
    EXPECT_EQ(skill->mLv_, 3);
    EXPECT_EQ(skill->mValue_(), 30);

    const auto copy = skill->Clone();
    EXPECT_NE(copy, skill);
    EXPECT_TRUE(StageSkill::Same(copy, skill));
    // The copy is already at its maximum and stays at 3. The difference comes from the original,
    // set to 2, which must not reach the copy.
    copy->LevelUp();
    skill->mLv_ = 2;
    EXPECT_FALSE(StageSkill::Same(copy, skill));
    EXPECT_FALSE(StageSkill::Same(copy, nullptr));

    for (const auto& [row, shown] : std::vector<std::pair<int, bool>>{{5, true}, {58, false}, {65, false}, {66, true}})
        EXPECT_EQ(BaseItemData::CreateBaseItem<StageSkill>(15, row)->IsShowGetEffectInfoWhenInGame(), shown) << row;
}

TEST_F(ItemTest, StageSkillClassAndEffectComeFromTheirTables) {
    // Stands in for a skill with a class of its own, so that the casts below show which factory
    // made an object.
    struct Wingmen : StageSkill {
        int mCurrentWingmanIndex = 0;
    };
    // SetFactory returns the factory it replaces, which is kept for the end of the test. Row 6 now
    // gives Wingmen.
    const auto oldFactory = StageSkill::SetFactory(6, [] { return std::make_shared<Wingmen>(); });
    int runs = 0;
    const auto oldEffect =
        StageSkill::SetEffect(StageSkillType::ePlayerAtkUpNormal, [&](StageSkill& s) { runs += s.mLv_; });
    EXPECT_NE(StageSkill::CreateStageSkill<Wingmen>(6), nullptr);
    EXPECT_EQ(StageSkill::CreateStageSkill<Wingmen>(5), nullptr);  // a plain skill
    auto skill = BaseItemData::CreateBaseItem<StageSkill>(15, 6);
    EXPECT_NE(dynamic_cast<Wingmen*>(skill.get()), nullptr);
    // A clone has to keep the class as well as the fields.
    EXPECT_NE(dynamic_cast<Wingmen*>(skill->Clone().get()), nullptr);
    // A plain and a subclass skill of one row never compare equal.
    auto plain = std::make_shared<StageSkill>();
    // Set to table 15, row 6 like the other skill, so that the class is the only thing left to
    // tell them apart.
    plain->Init(15, 6, 1, 0);
    EXPECT_FALSE(StageSkill::Same(plain, skill));
    skill->Execute();
    BaseItemData::CreateBaseItem<StageSkill>(15, 5)->Execute();  // no effect for that kind
    EXPECT_EQ(runs, 1);
    // Both tables outlive this test, so the old entries go back. The checks above are EXPECT,
    // which carry on after a failure, so these lines are still reached; an ASSERT would return
    // early.
    StageSkill::SetFactory(6, oldFactory);
    StageSkill::SetEffect(StageSkillType::ePlayerAtkUpNormal, oldEffect);
}

TEST_F(ItemTest, PlaneAbilityPercentKinds) {
    PlaneExtraAB hp;
    // The arguments are the row in table 48, the value and the level from which the ability is
    // active.
    hp.Init(0, 12, 5);
    EXPECT_EQ(hp.mType_, PlaneExtraABType::pabHPPer);
    EXPECT_EQ(hp.mABValue_, 12);
    EXPECT_EQ(hp.mActiveLv_, 5);
    EXPECT_FALSE(hp.mEffectAllTag_);
    PlaneExtraAB crit;
    crit.Init(1, 3, 1);
    EXPECT_EQ(crit.mType_, PlaneExtraABType::pabCritRate);
    EXPECT_TRUE(crit.mEffectAllTag_);
}

}  // namespace
}  // namespace game::modeltest
