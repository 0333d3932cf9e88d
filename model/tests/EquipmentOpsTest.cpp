/*
 * Runs the model's upgrade, fuse, recast, evolution and dismantle operations on weapons and armors
 * and checks what each leaves behind. The fixture writes small tables into kesh and vorn, loads
 * them and then sets up the daily and weekly tasks. Tests that need pieces make them with Piece,
 * which sets the level directly, so no gold or material was ever paid for it. Expected refunds
 * therefore follow from the level and the cost table alone. Outcomes are read back from the
 * equipment list, the slot map, gold, storage and the task counts.
 */
#include "framework/sdk/NimboSdk.h"
#include "model/items/ArmorGoodData.h"
#include "model/items/ItemData.h"
#include "model/items/WeaponGoodData.h"
#include "model/tests/ModelTest.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"

namespace game::modeltest {
namespace {

// The index is the row in table 29, and weapon and armor rows take their quality by the same
// index, so W2 and A2 are blue.
const char* const kQualities[] = {"White", "Green", "Blue", "Purple", "Yellow", "Orange", "Red"};

// Weapons W0 to W3 and armors A0 to A3 of qualities white to purple, each fusing into the next, maximum level 10;
// upgrade costs of level n to n + 1: 10n gold and n material; daily and weekly tasks of every kind an upgrade,
// a fuse and a dismantle count; random-equipment row 11 (blue) draws the armor A2 or the weapon W2.
class EquipmentOpsTest : public ModelTest {
protected:
    // The base fixture goes first, then all rows, then Load, and the task data last, because the
    // tasks are set up from loaded rows.
    void SetUp() override {
        ModelTest::SetUp();
        for (int q = 0; q < 7; ++q) kesh.Put(29, q, kQualities[q]);
        for (int r = 0; r < 53; ++r) {
            kesh.Put(11, r, "I" + std::to_string(r));
            // Row 11 alone gets a draw, taken from recastDraw as it stands at this moment. A later
            // change to that member has no effect until the row is put and loaded again.
            vorn.Put(11, r, "I" + std::to_string(r), {}, r == 11 ? recastDraw : std::vector<std::string>{});
        }
        for (int r = 0; r < 4; ++r) {
            // The last row has no successor, so its cell 13 stays empty and the chain W0, W1, W2,
            // W3 ends there.
            const std::string next = r < 3 ? std::to_string(r + 1) : "";
            // The maximum level sits in cell 8 for weapons but in cell 9 for armors, while quality
            // and successor share cells 12 and 13.
            kesh.Put(3, r, "W" + std::to_string(r),
                     {{8, "10"}, {12, kQualities[r]}, {13, next.empty() ? "" : "W" + next}});
            vorn.Put(3, r, "W" + std::to_string(r));
            kesh.Put(4, r, "A" + std::to_string(r),
                     {{9, "10"}, {12, kQualities[r]}, {13, next.empty() ? "" : "A" + next}});
            vorn.Put(4, r, "A" + std::to_string(r));
        }
        // Row r holds the cost of leaving level r + 1: row 3 is the step from level 4 to 5 and
        // costs 40 gold and 4 material. Level 11 and above have no row.
        for (int r = 0; r < 10; ++r)
            kesh.Put(6, r, "L" + std::to_string(r + 1),
                     {{0, std::to_string(10 * (r + 1))}, {1, std::to_string(r + 1)}});
        // The first number of a pair is the task kind that goes into the list cell; the row number
        // is just the position here.
        const std::pair<int, int> daily[] = {{5, 1}, {6, 2}, {7, 3}, {8, 4}, {10, 5}, {11, 6}, {20, 7}};
        for (int i = 0; i < 7; ++i)
            vorn.Put(46, i, "D" + std::to_string(i),
                     {{1, ListCell(daily[i].first)}, {2, "10"}, {5, std::to_string(daily[i].second)}});
        // Weekly tasks cover three kinds only, so Weekly can be asked about fewer kinds than
        // Daily.
        for (const int kind : {10, 11, 20})
            vorn.Put(59, kind, "K" + std::to_string(kind), {{1, ListCell(kind)}, {2, "10"}});
        Load(kesh, vorn);
        model->InitDailyTaskData();
        model->InitWeekTaskData();
    }

    // Makes a piece of the given table (3 weapon, 4 armor) and row. With store it also joins the
    // model's equipment list, without which checks on the list size would not see it. The level is
    // not held to the maximum, which lets a test go beyond the table.
    std::shared_ptr<BaseEquipmentData> Piece(int table, int row, int level, bool store = true) {
        auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(model->CreateBaseItem(table, row, 1, 1, 0));
        piece->mLv_ = level;
        if (store) model->GetAllEquipmentList().push_back(piece);
        return piece;
    }
    // The entry found is used at once, so t has to be a kind that has a row in SetUp. The same
    // goes for Weekly and Material.
    int Daily(DailyTaskType t) { return model->GetDailyTaskDic().Find(t)->mAchiveCount_; }
    int Weekly(DailyTaskType t) { return model->GetWeekTaskData().Find(t)->mAchiveCount_; }
    int Material(ItemType t) { return model->GetStorageItemByType(t)->mCount_(); }

    // Initialized before SetUp runs. It holds a single entry, so the random draw has just one
    // possible result and needs no seed.
    std::vector<std::string> recastDraw = {"EquitmentArmor/A2|0"};
};

TEST_F(EquipmentOpsTest, UpgradeCostsAndConditions) {
    auto w = Piece(3, 0, 4);
    // The total covers the steps already taken, not the next one: 10 + 20 + 30 gold and 1 + 2 + 3
    // material.
    EXPECT_EQ(model->CalculateEquipmentUpgradeConsumed(*w), (std::pair<int, int>{60, 6}));  // levels 1 to 4
    // A piece at level 1 has taken no step, so the sum is empty.
    EXPECT_EQ(model->CalculateEquipmentUpgradeConsumed(*Piece(3, 0, 1, false)), (std::pair<int, int>{0, 0}));
    // Exactly the price is enough; one gold less, below, is not.
    model->SetGoldValue(40);
    model->AddItemToStorage(ItemType::eMaterialWeapon, 4, false);
    EXPECT_TRUE(model->IsEquipmentAchieveUpgradeConditions(*w));  // level 4 needs 40 gold and 4 material
    model->SetGoldValue(39);
    EXPECT_FALSE(model->IsEquipmentAchieveUpgradeConditions(*w));
    // Level 10 is the maximum from cell 8. The refused upgrade must leave the level as it was.
    w->mLv_ = 10;
    EXPECT_FALSE(model->IsCanUpgrade(*w));
    EXPECT_FALSE(model->UpgradeEquipment(w));
    EXPECT_EQ(w->mLv_.Value(), 10);
}

TEST_F(EquipmentOpsTest, UpgradeCountsTheKindsTaskAndMarksABlueWeaponAtItsMaximumOnly) {
    struct Case {
        int table;
        int row;
        DailyTaskType task;
    };
    // An upgrade raises the count of its own kind and the common eUpgradeEquip count as well,
    // hence 2 there after one weapon and one armor.
    for (const Case c : {Case{3, 0, DailyTaskType::eUpdataWeapon}, Case{4, 0, DailyTaskType::eUpdateArmor}}) {
        const int before = Daily(c.task);
        EXPECT_TRUE(model->UpgradeEquipment(Piece(c.table, c.row, 1)));
        EXPECT_EQ(Daily(c.task), before + 1) << c.table;
    }
    EXPECT_EQ(Daily(DailyTaskType::eUpgradeEquip), 2);
    EXPECT_EQ(Weekly(DailyTaskType::eUpgradeEquip), 2);

    auto blue = Piece(3, 2, 8);
    // Emptied so that the save call looked for below can only come from these two upgrades, 8 to 9
    // and 9 to 10.
    calls.clear();
    model->UpgradeEquipment(blue);
    EXPECT_EQ(gm->mBlueWeaponUpdateMaxTag_, 0);  // 9 of 10
    model->UpgradeEquipment(blue);
    EXPECT_EQ(gm->mBlueWeaponUpdateMaxTag_, 1);
    EXPECT_TRUE(testsupport::Has(calls, "SaveSupplyInfo(true)"));
    // Set back by hand, since the weapon has just raised it; otherwise the armor check could not
    // tell the two apart.
    gm->mBlueWeaponUpdateMaxTag_ = 0;
    // Blue as well and one step below its maximum, so only the kind differs from the weapon above.
    auto blueArmor = Piece(4, 2, 9);
    model->UpgradeEquipment(blueArmor);
    EXPECT_EQ(gm->mBlueWeaponUpdateMaxTag_, 0);
}

TEST_F(EquipmentOpsTest, FuseKeepsTheFirstLevelAndRefundsTheOthers) {
    std::optional<std::vector<GameRunningData::ItemPtr>> refunds;
    // Pieces at level 1 have nothing to give back, yet the optional is filled with an empty list.
    // A refused fuse leaves it unset instead.
    auto same = model->ForgeEquipments({Piece(3, 1, 1), Piece(3, 1, 1), Piece(3, 1, 1)}, refunds, true);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->mDataIndex_, 2);
    ASSERT_TRUE(refunds);
    EXPECT_TRUE(refunds->empty());

    // Starting from zero makes the gold total below equal to the refund, which shows that it is
    // really paid out and not just listed.
    model->SetGoldValue(0);
    auto made = model->ForgeEquipments({Piece(3, 1, 5), Piece(3, 1, 3), Piece(3, 1, 2)}, refunds, true);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->mLv_.Value(), 5);
    // Levels 1 to 3 (10 + 20 gold, 1 + 2 material) and 1 to 2 (10 gold, 1 material).
    ASSERT_EQ(refunds->size(), 2u);
    // Material comes before gold in the list, and the amounts of both pieces are merged: 3 + 1
    // material and 30 + 10 gold.
    EXPECT_EQ((*refunds)[0]->mDataIndex_, static_cast<int>(ItemType::eMaterialWeapon));
    EXPECT_EQ((*refunds)[0]->mCount_(), 4);
    EXPECT_EQ((*refunds)[1]->mDataIndex_, static_cast<int>(ItemType::eGold));
    EXPECT_EQ((*refunds)[1]->mCount_(), 40);
    EXPECT_EQ(model->GoldCount(), 40);
    EXPECT_EQ(Material(ItemType::eMaterialWeapon), 4);
    // The six inputs are gone; the two results stay.
    EXPECT_EQ(model->GetAllEquipmentList().size(), 2u);
    // Counted once per fuse, not once per input.
    EXPECT_EQ(Daily(DailyTaskType::eForgeEquip), 2);
    EXPECT_EQ(Weekly(DailyTaskType::eForgeEquip), 2);
}

TEST_F(EquipmentOpsTest, FuseHandsTheFirstEquippedSlotOnAndEmptiesTheOther) {
    // The unequipped piece is passed first, so the slot has to come from the first input that
    // holds one, not from the first input.
    auto free = Piece(3, 1, 1);
    auto left = Piece(3, 1, 1);
    auto right = Piece(3, 1, 1);
    model->SetEquipmentToPos(EquipGoodPos::eWeapon, left);
    model->SetEquipmentToPos(EquipGoodPos::eLeftSkill, right);  // any slot holding an input
    std::optional<std::vector<GameRunningData::ItemPtr>> refunds;
    auto made = model->ForgeEquipments({free, left, right}, refunds, false);
    auto& slots = model->GetEquipedEquipents();
    EXPECT_EQ(slots.at(EquipGoodPos::eWeapon), made);
    EXPECT_TRUE(made->mEquiped_);
    EXPECT_FALSE(made->mNew_);
    EXPECT_FALSE(slots.count(EquipGoodPos::eLeftSkill));

    std::optional<std::vector<GameRunningData::ItemPtr>> none;
    // Two pieces make no fuse: no result, and the optional stays unset.
    EXPECT_EQ(model->ForgeEquipments({made, made}, none, true), nullptr);
    EXPECT_FALSE(none);
}

TEST_F(EquipmentOpsTest, RecastGivesTheSlotOnlyToAResultOfTheSameRow) {
    for (const bool sameRow : {false, true}) {
        // Both rounds share one model, so the result and the slot of the first round have to go
        // before the second starts.
        model->GetAllEquipmentList().clear();
        model->GetEquipedEquipents().clear();
        recastDraw = {sameRow ? "EquitmentWeapon/W2|0" : "EquitmentArmor/A2|0"};
        vorn.Put(11, 11, "I11", {}, recastDraw);
        Load(kesh, vorn);
        // Level 6 here against level 1 in the result shows that a recast does not carry the level
        // over, unlike a fuse.
        auto held = Piece(3, 2, 6);
        model->SetEquipmentToPos(EquipGoodPos::eWeapon, held);
        auto made = model->RecastEquipments({held, Piece(3, 2, 1), Piece(3, 2, 1)}, true, false);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->mDataTypeIndex_, sameRow ? 3 : 4);
        EXPECT_EQ(made->mLv_.Value(), 1);
        // The draw W2 matches the table and row of the inputs and takes over the slot. A2 has the
        // same row number in another table, so the slot is left empty.
        EXPECT_EQ(model->GetEquipedEquipents().count(EquipGoodPos::eWeapon), sameRow ? 1u : 0u) << sameRow;
        EXPECT_EQ(model->GetAllEquipmentList().size(), 1u);
    }
}

// A recast is offered only where its draw can yield a piece: a next quality with a random item that names some.
TEST_F(EquipmentOpsTest, RecastResultRowIsTheNextQualitysRandomItemOnlyWhenItNamesEquipment) {
    struct Case {
        GoodType kind;
        QualityType quality;
        std::optional<int> row;
    };
    // Green leads to row 11, whose draw names a piece, while white leads to a row that exists but
    // has an empty draw.
    const Case cases[] = {{GoodType::eWeapon, QualityType::eGreen, 11},
                          {GoodType::eWeapon, QualityType::eWhite, std::nullopt},  // row 10 names nothing
                          {GoodType::eAmor, QualityType::eOrange, std::nullopt},   // no next random item
                          {GoodType::eSkillEq, QualityType::eOrange, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(GameRunningData::RecastResultRow(c.kind, c.quality), c.row) << static_cast<int>(c.quality);
}

TEST_F(EquipmentOpsTest, EvolutionKeepsTheHigherLevelAndRefundsTheLowerWithItsEvent) {
    auto fake = std::make_shared<engine::FakeSdk>();
    // The fake takes its place before Init, so that the event sent by the evolution is recorded in
    // it.
    engine::Sdk::SetBackend(fake);
    NimboSdk::Instance().Init();
    // The first entry is only the goal, row 3, and is not owned. It stays out of the list, so one
    // piece remains at the end.
    auto goal = Piece(3, 3, 1, false);
    auto high = Piece(3, 2, 7);
    // The lower piece wears the slot and the higher one gives the level, so the two are seen to
    // come from different inputs.
    auto low = Piece(3, 2, 4);
    model->SetEquipmentToPos(EquipGoodPos::eWeapon, low);
    model->SetGoldValue(0);
    std::optional<std::vector<GameRunningData::ItemPtr>> refunds;
    auto made = model->EvolutionEquipments({goal, low, high}, refunds, true);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->mDataIndex_, 3);
    EXPECT_EQ(made->mLv_.Value(), 7);
    EXPECT_EQ(model->GetEquipedEquipents().at(EquipGoodPos::eWeapon), made);  // the second entry's slot
    EXPECT_EQ(model->GoldCount(), 60);                                        // levels 1 to 4 of the lower piece
    const auto* event = fake->LastCall("trackEvent");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->args.at(0), engine::SdkValue(std::string("advancement_coins")));
    EXPECT_EQ(event->args.at(1), engine::SdkValue(std::string("value,60")));
    // Both consumed pieces have left the list and the result has joined it.
    EXPECT_EQ(model->GetAllEquipmentList().size(), 1u);
}

TEST_F(EquipmentOpsTest, DismantlingAnEquippedPieceEmptiesItsSlot) {
    auto piece = Piece(4, 1, 3);
    model->SetEquipmentToPos(EquipGoodPos::eArmor, piece);
    model->DismantleEquipment(piece, true);
    EXPECT_FALSE(model->GetEquipedEquipents().count(EquipGoodPos::eArmor));
    EXPECT_TRUE(model->GetAllEquipmentList().empty());
    EXPECT_EQ(Daily(DailyTaskType::eDismateEquip), 1);
    EXPECT_EQ(Weekly(DailyTaskType::eDismateEquip), 1);
}

// Levels 1 to 4 of a weapon paid 10 + 20 + 30 gold and 1 + 2 + 3 weapon material (rows 0 to 2).
TEST_F(EquipmentOpsTest, DismantleRefundsTheListWithTheSpendingOnceToItsOwnEntries) {
    struct Case {
        const char* what;
        int level;
        std::vector<std::pair<int, int>> list;
        std::vector<std::pair<int, int>> refund;  // (item row, count)
    };
    // Spending at level 4 is 60 gold (row 4) and 6 weapon material (row 0). It is added to the
    // first matching entry: 100 becomes 160 and 2 becomes 8. It never creates an entry, so a list
    // without gold or the material gets none of it.
    const Case cases[] = {
        {"level 1: the list as it is", 1, {{4, 100}, {0, 2}}, {{4, 100}, {0, 2}}},
        {"level 4: gold and the kind's material", 4, {{4, 100}, {0, 2}}, {{4, 160}, {0, 8}}},
        {"a foreign material keeps its base", 4, {{4, 100}, {0, 2}, {1, 1}}, {{4, 160}, {0, 8}, {1, 1}}},
        {"a second gold entry gets nothing more", 4, {{4, 100}, {4, 5}}, {{4, 160}, {4, 5}}},
        {"no entry of the material: it is not paid back", 4, {{1, 3}}, {{1, 3}}},
        {"an empty list", 4, {}, {}},
    };
    for (const Case& c : cases) {
        auto piece = Piece(3, 0, c.level);
        piece->mDismantleList_ = c.list;
        const auto refund = model->GetDismantleRefund(*piece);
        // The optional must be filled even for an empty list; unset is kept for a missing cost
        // row.
        ASSERT_TRUE(refund) << c.what;
        std::vector<std::pair<int, int>> got;
        for (const auto& item : *refund) got.emplace_back(item->mDataIndex_, item->mCount_());
        EXPECT_EQ(got, c.refund) << c.what;
    }
}

TEST_F(EquipmentOpsTest, DismantleWithRefundRemovesAndStoresInOneStep) {
    auto chip = Piece(3, 1, 3);
    // At level 3 the spending is 30 gold and 3 material, giving 130 and 5 below.
    chip->mDismantleList_ = {{4, 100}, {0, 2}, {77, 9}};  // row 77 names no item: left out
    model->SetEquipmentToPos(EquipGoodPos::eWeapon, chip);
    model->SetGoldValue(0);
    engine::LogCapture log;
    const auto refund = model->DismantleEquipmentWithRefund(chip, true);
    ASSERT_TRUE(refund);
    EXPECT_EQ(refund->size(), 2u);
    EXPECT_EQ(log.Count("names item row 77", engine::LogLevel::Warning), 1u) << log.Text();
    EXPECT_TRUE(model->GetAllEquipmentList().empty());
    EXPECT_FALSE(model->GetEquipedEquipents().count(EquipGoodPos::eWeapon));
    EXPECT_EQ(model->mGold.Value(), 130);
    EXPECT_EQ(Material(ItemType::eMaterialWeapon), 5);
}

TEST_F(EquipmentOpsTest, DismantleBeyondTheUpgradeTableChangesNothing) {
    // The sum for level 12 needs the steps from 1 to 11, and the last has no row. The call then
    // gives nothing, warns once and keeps the piece in the list.
    auto piece = Piece(3, 0, 12);  // the table has rows for levels 1 to 10 only
    piece->mDismantleList_ = {{4, 100}};
    engine::LogCapture log;
    EXPECT_FALSE(model->DismantleEquipmentWithRefund(piece, true));
    EXPECT_EQ(log.Count("has no upgrade cost row", engine::LogLevel::Warning), 1u) << log.Text();
    EXPECT_EQ(model->GetAllEquipmentList().size(), 1u);
}

}  // namespace
}  // namespace game::modeltest
