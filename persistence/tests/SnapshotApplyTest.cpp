/*
 * Checks how a cloud snapshot is brought into the local save. CheckPerson and CheckPackages make
 * the save follow the snapshot, even downwards, while MergePlayerProgress keeps the further side
 * and writes it back into the snapshot. The fixture replaces the item and equipment converters
 * with small ones that build objects from the wire ids, so most tests know exactly which pieces to
 * expect. Tests that need real table rows load the packaged tables themselves. Expected log lines
 * are part of the checks, since lowered or refused data is reported there.
 */
#include "model/items/ItemData.h"
#include "model/items/TalentSkill.h"
#include "model/items/WeaponGoodData.h"
#include "model/links/BackEndItems.h"
#include "persistence/PlayerSnapshot.h"
#include "persistence/SnapshotApply.h"
#include "persistence/tests/SaveTest.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

// Wire pieces made from their ids alone; table 3 pieces are weapons. Goods of row 99 do not convert.
std::shared_ptr<BaseEquipmentData> PieceOf(std::uint32_t id) {
    // The id packs table, row and level as table * 1000000 + row * 1000 + level: 3002005 is table
    // 3, row 2, level 5. Weapons need their own class and good type, because the weapon slot is
    // filled by looking for a weapon in the list.
    std::shared_ptr<BaseEquipmentData> piece;
    if (id / 1000000 == 3) {
        piece = std::make_shared<WeaponGoodData>();
        piece->mGoodType_ = GoodType::eWeapon;
    } else {
        piece = std::make_shared<BaseEquipmentData>();
    }
    piece->mDataTypeIndex_ = static_cast<int>(id / 1000000);
    piece->mDataIndex_ = static_cast<int>(id / 1000 % 1000);
    piece->mLv_ = static_cast<int>(id % 1000);
    // Marked new on purpose: pieces added by CheckPackages must come out with the mark cleared,
    // and that would prove nothing if they started without it.
    piece->mNew_ = true;
    return piece;
}

class SnapshotApplyTest : public OpenedSaveTest {
protected:
    void SetUp() override {
        OpenedSaveTest::SetUp();
        // The converters are installed for the whole program and not for this fixture, so TearDown
        // installs an empty set again, and it also lowers the static clear-awards tag.
        BackEndItems::Install({
            .convertFrom = {},
            .convertGoods = [](const GoodsItem& g) -> std::shared_ptr<BaseItemData> {
                if (g.itemid() % 10000 == 99) return nullptr;
                auto item = std::make_shared<ItemData>();
                // Goods ids pack table * 10000 + row, so 110002 is table 11, row 2, and 110099 is
                // the row 99 that yields null.
                item->mDataTypeIndex_ = static_cast<int>(g.itemid() / 10000);
                item->mDataIndex_ = static_cast<int>(g.itemid() % 10000);
                item->SetmCount_(static_cast<int>(g.count()));
                return item;
            },
            .convertEquipments =
                [](const EquipmentItem& e) {
                    std::vector<std::shared_ptr<BaseEquipmentData>> pieces;
                    for (std::uint32_t i = 0; i < e.count(); ++i) pieces.push_back(PieceOf(e.itemid()));
                    return pieces;
                },
        });
        // Ten stages are the upper bound that a snapshot's chapter is cut to.
        M().mAllStageDataList_.resize(10);
        for (const auto type : {TalentType::eRiseLife, TalentType::eRiseAttack})
            M().mTalentSkillDataMap_[type] = std::make_shared<TalentSkill>();
    }
    void TearDown() override {
        BackEndItems::Install({});
        PlayerSnapshot::IsClearStageAwardsGotTag() = false;
        OpenedSaveTest::TearDown();
    }
    static Person Snapshot(int version, int chapter, int level) {
        Person p;
        p.set_apparchiveversion(version);
        p.mutable_stage()->set_chapter(static_cast<std::uint32_t>(chapter));
        p.set_level(static_cast<std::uint32_t>(level));
        return p;
    }
};

TEST_F(SnapshotApplyTest, OlderFormatsAndLowerProgress) {
    struct Case {
        int version, chapter, stage;
        bool clearAwards;
    };
    // Version 0 moves a started chapter on by one, 5 to 6, but leaves 0 at 0. Versions 0 and 7
    // also ask for the stage awards to be cleared, version 8 does not. Chapter 40 is cut to the 10
    // stages made in SetUp.
    for (const Case& c : {Case{0, 5, 6, true}, Case{0, 0, 0, true}, Case{7, 5, 5, true}, Case{8, 5, 5, false},
                          Case{8, 40, 10, false}}) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.chapter);
        // Lowered for each case, since a tag raised by an earlier row would otherwise still be up
        // for version 8.
        PlayerSnapshot::IsClearStageAwardsGotTag() = false;
        const Person p = Snapshot(c.version, c.chapter, 1);
        SnapshotApply::CheckPerson(*gm, &p, true);
        EXPECT_EQ(M().mAchieveStage_, c.stage);
        EXPECT_EQ(PlayerSnapshot::IsClearStageAwardsGotTag(), c.clearAwards);
    }

    // A lower rank lowers the local one when the cloud copy is applied (reported), not when merged.
    M().mRankLevel_ = 9;
    M().mRankExp_ = 40;
    M().mAchieveStage_ = 7;
    // The snapshot is behind in both values, rank 4 against 9 and chapter 3 against 7. The merge
    // keeps the local ones and raises the snapshot's level to 9, so the message is changed as
    // well.
    Person merged = Snapshot(8, 3, 4);
    SnapshotApply::MergePlayerProgress(*gm, &merged);
    EXPECT_EQ(M().mRankLevel_, 9);
    EXPECT_EQ(merged.level(), 9u);
    EXPECT_EQ(M().mAchieveStage_, 7);
    engine::LogCapture capture;
    const Person lower = Snapshot(8, 3, 4);
    SnapshotApply::CheckPerson(*gm, &lower, true);
    EXPECT_EQ(M().mRankLevel_, 4);
    EXPECT_EQ(M().mAchieveStage_, 3);
    EXPECT_TRUE(capture.Contains("CheckPlayer Error 4:9"));
    EXPECT_TRUE(capture.Contains(" CheckStage Error 3 | 7"));
}

TEST_F(SnapshotApplyTest, PackagesKeepMatchingPiecesAndAlwaysHoldAWeapon) {
    const auto weapon = PieceOf(3002005);
    const auto armour = PieceOf(4001003);
    M().mAllEquipmentsList_ = {weapon, armour};
    M().mEquipedGoodDic_ = {{EquipGoodPos::eWeapon, weapon}, {EquipGoodPos::eArmor, armour}};
    GoodsPackage goods;
    EquipmentPackage pieces;
    const auto add = [&pieces](std::uint32_t id, std::uint32_t count) {
        EquipmentItem* e = pieces.add_items();
        e->set_itemid(id);
        e->set_count(count);
    };
    // The snapshot names two armours while the save has one, and lists them before the weapon. The
    // result is the local armour, the local weapon, then one newly made armour.
    add(4001003, 2);
    add(3002005, 1);
    GoodsItem* g = goods.add_items();
    g->set_itemid(110002);
    g->set_count(7);
    ASSERT_TRUE(SnapshotApply::CheckPackages(*gm, goods, pieces));
    ASSERT_EQ(M().mAllEquipmentsList_.size(), 3u);
    // Compares pointers: a matching piece must remain the same object, so that the equipment slots
    // and the list go on sharing it.
    EXPECT_EQ(M().mAllEquipmentsList_[0], armour);  // kept pieces first, in snapshot order
    EXPECT_EQ(M().mAllEquipmentsList_[1], weapon);
    EXPECT_FALSE(M().mAllEquipmentsList_[2]->mNew_);
    EXPECT_EQ(M().mEquipedGoodDic_.at(EquipGoodPos::eWeapon), weapon);
    EXPECT_EQ(M().mEquipedGoodDic_.at(EquipGoodPos::eArmor), armour);
    ASSERT_EQ(M().mAllItemsList_.size(), 1u);
    EXPECT_EQ(M().mAllItemsList_[0]->mCount_(), 7);

    // No weapon equipped: the first weapon of the list.
    pieces.Clear();
    add(4001003, 1);
    add(3007001, 1);
    ASSERT_TRUE(SnapshotApply::CheckPackages(*gm, goods, pieces));
    ASSERT_TRUE(M().mEquipedGoodDic_.count(EquipGoodPos::eWeapon));
    EXPECT_EQ(M().mEquipedGoodDic_.at(EquipGoodPos::eWeapon)->mDataIndex_, 7);

    // Goods that do not convert apply nothing.
    g->set_itemid(110099);
    engine::LogCapture capture;
    // The equipment package is empty and would wipe the list if it were applied. The list still
    // having 2 pieces shows that the goods are converted before anything is replaced.
    EXPECT_FALSE(SnapshotApply::CheckPackages(*gm, goods, EquipmentPackage{}));
    EXPECT_EQ(M().mAllEquipmentsList_.size(), 2u);
    EXPECT_EQ(M().mAllItemsList_.size(), 1u);
    EXPECT_TRUE(capture.Contains("CheckPackages: goods 110099 do not convert", engine::LogLevel::Warning));

    // A damaged count, alone or summed over records, is refused before any piece is made.
    g->set_itemid(110002);
    for (const auto& counts : {std::vector<std::uint32_t>{4000000000u}, std::vector<std::uint32_t>{60000, 60000}}) {
        pieces.Clear();
        for (const auto count : counts) add(4001003, count);
        EXPECT_FALSE(SnapshotApply::CheckPackages(*gm, goods, pieces));
        EXPECT_EQ(M().mAllEquipmentsList_.size(), 2u);
        EXPECT_TRUE(capture.Contains("CheckPackages: equipment 4001003 counts", engine::LogLevel::Warning));
    }
}

TEST_F(SnapshotApplyTest, DefaultWeaponWhenTheListHasNone) {
    LoadPackagedTables();
    M().mAllEquipmentsList_.clear();
    M().mEquipedGoodDic_.clear();
    EquipmentPackage pieces;
    EquipmentItem* e = pieces.add_items();
    e->set_itemid(4001003);
    e->set_count(1);
    // Neither the save nor the snapshot has a weapon to offer, so the slot must be filled with row
    // 0 of table 3, not marked as new.
    ASSERT_TRUE(SnapshotApply::CheckPackages(*gm, GoodsPackage{}, pieces));
    ASSERT_TRUE(M().mEquipedGoodDic_.count(EquipGoodPos::eWeapon));
    const auto& weapon = M().mEquipedGoodDic_.at(EquipGoodPos::eWeapon);
    EXPECT_EQ(weapon->mDataTypeIndex_, 3);
    EXPECT_EQ(weapon->mDataIndex_, 0);
    EXPECT_FALSE(weapon->mNew_);
}

TEST_F(SnapshotApplyTest, TalentsMergeToTheFurtherSide) {
    LoadPackagedTables();
    M().mTalentSkillDataMap_[TalentType::eRiseLife]->mLv_ = 3;
    M().mTalentSkillDataMap_[TalentType::eRiseAttack]->mLv_ = 2;
    Person p = Snapshot(8, 0, 0);
    p.mutable_talent()->add_index(1);
    p.mutable_talent()->add_level(5);
    // The local levels 3 + 2 equal the snapshot's single 5. On a tie the local side wins, and the
    // snapshot is rewritten with both talents.
    SnapshotApply::MergePlayerProgress(*gm, &p);  // equal sums: the local talents go to the snapshot
    ASSERT_EQ(p.talent().level_size(), 2);
    EXPECT_EQ(p.talent().level(0), 3u);
    EXPECT_EQ(p.talent().level(1), 2u);
    EXPECT_EQ(M().mTalentSkillDataMap_[TalentType::eRiseLife]->mLv_, 3);

    p.mutable_talent()->Clear();
    p.mutable_talent()->add_index(1);
    p.mutable_talent()->add_level(9);
    p.mutable_talent()->add_level(4);  // a level without its type: reported, left out
    engine::LogCapture capture;
    // The snapshot is now ahead, 9 against 5, and replaces the local talents as a whole: the one
    // it does not name falls from 3 to 0 and is not kept. The log line gives the number of types
    // and of levels, 1 and 2.
    SnapshotApply::MergePlayerProgress(*gm, &p);
    EXPECT_EQ(M().mTalentSkillDataMap_[TalentType::eRiseLife]->mLv_, 0);
    EXPECT_EQ(M().mTalentSkillDataMap_[TalentType::eRiseAttack]->mLv_, 9);
    EXPECT_TRUE(capture.Contains("CheckTalent Error TalentData 1 :2"));
}

// Without the talent tables the talents cannot be rebuilt: one line, and what was merged before stays.
TEST_F(SnapshotApplyTest, AFailedMergeKeepsWhatWasMerged) {
    // Stage, rank and talents are all ahead of the fresh save. The first two are taken over before
    // the talents fail, and the rank refresh is still sent.
    Person p = Snapshot(8, 4, 6);
    p.mutable_talent()->add_index(0);
    p.mutable_talent()->add_level(9);
    engine::LogCapture capture;
    SnapshotApply::MergePlayerProgress(*gm, &p);
    EXPECT_EQ(M().mAchieveStage_, 4);
    EXPECT_EQ(M().mRankLevel_, 6);
    EXPECT_TRUE(capture.Contains("MergePlayerProgress ", engine::LogLevel::Warning));
    EXPECT_NE(std::find(groups.begin(), groups.end(), "TopBar_RefreshRankInfo"), groups.end());
}

TEST_F(SnapshotApplyTest, GoodsReplacement) {
    LoadPackagedTables();
    GoodsItem none;
    none.set_itemid(110002);
    none.set_count(3);
    SnapshotApply::CheckGoods(*gm, none);
    ASSERT_EQ(M().mAllItemsList_.size(), 1u);
    EXPECT_EQ(M().GetStorageItemByType(static_cast<ItemType>(2))->mCount_(), 3);
    none.set_count(0);
    // The count replaces the stored one and is not added to it, and the item can still be found
    // once its count is 0.
    SnapshotApply::CheckGoods(*gm, std::vector<GoodsItem>{none});
    EXPECT_EQ(M().GetStorageItemByType(static_cast<ItemType>(2))->mCount_(), 0);
}

}  // namespace
}  // namespace game
