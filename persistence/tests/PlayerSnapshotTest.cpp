/*
 * Checks both directions of the player snapshot: the Person message built for the server, and the
 * compact UD record inside it that is read back into the game manager. The record is tested as
 * text and as a message, with counts stored as a distance from their starting value, so that a new
 * player's record stays empty. The Person tests set up known holdings with an upgrade still
 * pending and check that its costs are added back in the message without touching the real
 * storage. Several tests generate a record, change the manager's fields and load it, because only
 * a changed field proves that loading wrote it.
 */
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/BountyConfig.h"
#include "persistence/PlayerSnapshot.h"
#include "persistence/tests/SaveTest.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "protocol/UserDataText.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using PlayerSnapshotTest = OpenedSaveTest;

TEST_F(PlayerSnapshotTest, DefaultsWriteThePrefixAloneAndReadBackAsTheStartingCounts) {
    gm->mEndlessRemainingTimes_ = 1;
    gm->mEndlessDiamondBuyTimes_ = 1;
    gm->mBronzeChestAdTimes = gm->mGoldChestAdTimes = 3;
    gm->mLootEpicTicketFreeGetTag_ = false;
    UD ud;
    EXPECT_EQ(UserDataText::Write(ud), "UD1");
    // Moves the fields away from their starting values, so the load has to bring them back to 1
    // and 3. A record without a purchase time gives the current server time, not 0.
    gm->mEndlessRemainingTimes_ = 7;
    gm->mGoldChestAdTimes = 9;
    gm->mLastBuyDiamondTimestamp = 0;
    ASSERT_TRUE(PlayerSnapshot::LoadUDTest(*gm, "UD1"));
    EXPECT_EQ(gm->mEndlessRemainingTimes_, 1);
    EXPECT_EQ(gm->mEndlessDiamondBuyTimes_, 1);
    EXPECT_EQ(gm->mBronzeChestAdTimes, 3);
    EXPECT_EQ(gm->mGoldChestAdTimes, 3);
    EXPECT_EQ(gm->mLastBuyDiamondTimestamp, static_cast<std::int64_t>(ServerClock::GetTimeStamp(true)));
}

TEST_F(PlayerSnapshotTest, CountsBelowZeroComeBackAsZero) {
    gm->mEndlessRemainingTimes_ = 0;
    gm->mBronzeChestAdTimes = 0;
    const UD ud = PlayerSnapshot::GenerateUDRecord(*gm);
    // The record holds the count minus its starting value: 0 - 1 = -1 and 0 - 3 = -3. Loading adds
    // the starting value again, which returns both to 0.
    EXPECT_EQ(ud.endlessremaininigtimes(), -1);
    EXPECT_EQ(ud.bronzechestadtimes(), -3);
    UD low = ud;
    // -5 + 3 would be -2, and a count must not go below zero.
    low.set_goldchestadtimes(-5);
    PlayerSnapshot::LoadUD(*gm, low);
    EXPECT_EQ(gm->mEndlessRemainingTimes_, 0);
    EXPECT_EQ(gm->mBronzeChestAdTimes, 0);
    EXPECT_EQ(gm->mGoldChestAdTimes, 0);
}

// Every field the record carries comes back through its text into a fresh process.
TEST_F(PlayerSnapshotTest, TheTextRoundTrips) {
    gm->mIsTutorialPlaneDialogPoped = true;
    gm->mEndlessDiamondBuyTimes_ = 4;
    gm->mGoldChestTimeStamp = 1'700'000'000;
    gm->mLastResetDailyTimestamp = 1'700'000'000'001;
    gm->mLastResetWeekTimestamp = 1'700'000'000'002;
    gm->mSignedDays = 5;
    gm->mPayOrders = {499, 999};
    gm->mVipMovieTickets = {20240101};
    gm->mIsNeedVipCompensation = false;
    gm->mNewMarkedSkillIndexSet = {3, 8};
    gm->mVipActivityEnterTimesDic_ = {{"7", 2}};
    // 1290 divided by 100 leaves 12 in the record, so the 90 is lost and the total comes back as
    // 1200.
    gm->mTotalPayments_ = 1290;
    gm->mIsCanPopUpRate_ = false;
    gm->mLastBuyDiamondTimestamp = 77;
    gm->mRunningData_->mStaminaTimeStamp_ = 1'700'000'000;
    gm->mRunningData_->SetmStamina(12);
    const std::string text = PlayerSnapshot::GenerateUD(*gm);
    ASSERT_TRUE(text.starts_with("UD1"));
    Restart();
    ASSERT_TRUE(PlayerSnapshot::LoadUDTest(*gm, text));
    EXPECT_TRUE(gm->mIsTutorialPlaneDialogPoped);
    EXPECT_EQ(gm->mEndlessDiamondBuyTimes_, 4);
    EXPECT_EQ(gm->mGoldChestTimeStamp, 1'700'000'000);
    EXPECT_EQ(gm->mLastResetDailyTimestamp, 1'700'000'000'001);
    EXPECT_EQ(gm->mLastResetWeekTimestamp, 1'700'000'000'002);
    EXPECT_EQ(gm->mSignedDays, 5);
    EXPECT_EQ(gm->mPayOrders, (std::vector<std::int64_t>{499, 999}));
    EXPECT_EQ(gm->mVipMovieTickets, std::set<std::uint64_t>{20240101});
    EXPECT_EQ(gm->mNewMarkedSkillIndexSet, (std::set<int>{3, 8}));
    EXPECT_EQ(gm->mVipActivityEnterTimesDic_.at("7"), 2);
    EXPECT_EQ(gm->mTotalPayments_, 1200);  // the record keeps whole dollars
    EXPECT_FALSE(gm->mIsCanPopUpRate_);
    EXPECT_EQ(gm->mLastBuyDiamondTimestamp, 77);
    EXPECT_EQ(gm->mRunningData_->mStamina_.Value(), 12);
}

// The board is taken from the record only when it has a refresh time; the illegal-zone count always.
TEST_F(PlayerSnapshotTest, BountyBoardAndIllegalZoneCount) {
    gm->mIllegalZoneArchivedCount_ = 4;
    gm->mBountyMissionRuntimeList_ = {{}, {}};
    gm->mBountyMissionRuntimeList_[0].mIndex_ = 3;
    gm->mBountyMissionRuntimeList_[1].mIndex_ = 9;
    gm->mBountyMissionRuntimeList_[1].mStartTime_ = 1'700'000'000;
    gm->mBountyMissionRuntimeList_[1].mSelectPlaneIndexList_ = {2, 5};
    gm->mRunningData_->mBountyConfig_ = std::make_shared<BountyConfig>();
    gm->mRunningData_->mBountyConfig_->mRefreshMissionTimesForFree_ = 2;
    gm->mBountyMissionRefreshTimestamp_ = 1'699'999'000;
    const UD ud = PlayerSnapshot::GenerateUDRecord(*gm);

    gm->mBountyMissionRuntimeList_.clear();
    // Plane 7 marks the old board: it must survive a record without a refresh time and vanish once
    // a real board is loaded.
    gm->mBountyUsedPlaneIndex_ = {7};
    UD noBoard = ud;
    noBoard.set_bountymissionautorefreshtimestamp(0);
    PlayerSnapshot::LoadUD(*gm, noBoard);
    EXPECT_TRUE(gm->mBountyMissionRuntimeList_.empty());
    EXPECT_EQ(gm->mBountyUsedPlaneIndex_, std::set<int>{7});

    gm->mIllegalZoneArchivedCount_ = 0;
    gm->mRunningData_->mBountyConfig_->mRefreshMissionTimesForFree_ = 0;
    PlayerSnapshot::LoadUD(*gm, ud);
    EXPECT_EQ(gm->mIllegalZoneArchivedCount_, 4);
    ASSERT_EQ(gm->mBountyMissionRuntimeList_.size(), 2u);
    EXPECT_EQ(gm->mBountyMissionRuntimeList_[0].mIndex_, 3);
    // The first mission was given no start time and reads back as -1.
    EXPECT_EQ(gm->mBountyMissionRuntimeList_[0].mStartTime_, -1);
    EXPECT_EQ(gm->mBountyMissionRuntimeList_[1].mSelectPlaneIndexList_, (std::vector<int>{2, 5}));
    // The set of used planes is rebuilt from the planes selected in the loaded missions, so 2 and
    // 5 replace 7.
    EXPECT_EQ(gm->mBountyUsedPlaneIndex_, (std::set<int>{2, 5}));
    EXPECT_EQ(gm->mRunningData_->mBountyConfig_->mRefreshMissionTimesForFree_, 2);
    EXPECT_EQ(gm->mBountyMissionRefreshTimestamp_, 1'699'999'000);
}

std::shared_ptr<ItemData> Item(int table, int row, int count) {
    auto item = std::make_shared<ItemData>();
    item->mDataTypeIndex_ = table;
    item->mDataIndex_ = row;
    item->SetmCount_(count);
    return item;
}

std::shared_ptr<BaseEquipmentData> Piece(int table, int row, int level) {
    auto piece = std::make_shared<BaseEquipmentData>();
    piece->mDataTypeIndex_ = table;
    piece->mDataIndex_ = row;
    piece->mLv_ = level;
    return piece;
}

// A small player: pending upgrade costs are reported as not spent, on copies, and the same both times.
TEST_F(PlayerSnapshotTest, TheSnapshotOfAFixture) {
    GameRunningData& m = *gm->mRunningData_;
    m.mGold = 100;
    m.mRankLevel_ = 7;
    m.mAchieveStage_ = 4;
    m.mAchieveWave_ = 2;
    m.mTotalGameTime_ = -1;
    m.mMedalGotTag_ = 0;
    m.mMedalGotTagNew_ = 3;
    m.mAllItemsList_ = {Item(11, 18, 5), Item(11, 2, 1)};
    // This one piece is shared by the equipment list, the equipped slot and the pending upgrade,
    // so a change to it during the snapshot would show in all three.
    const auto upgraded = Piece(3, 4, 6);
    m.mAllEquipmentsList_ = {Piece(3, 0, 0), upgraded, Piece(3, 0, 0)};
    m.mEquipedGoodDic_ = {{EquipGoodPos::eWeapon, upgraded}};
    for (const int i : {0, 1, 2}) m.mAllPlaneDataDic_[i] = std::make_shared<PlayerPlaneData>();
    m.mAllPlaneDataDic_[2]->mGotTag_ = true;
    m.mAllPlaneDataDic_[2]->SetmLv_(0);
    m.mAllPlaneDataDic_[0]->mGotTag_ = true;
    m.mAllPlaneDataDic_[0]->SetmLv_(4);
    // The costs of the pending upgrades: gold 20 and 5, plane material 3, and equipment material 2
    // of item row 9.
    gm->mPlaneUpgradeCostGold = 20;
    gm->mEqUpgradeCostGold = 5;
    gm->mPlaneUpgradeCostMaterial = 3;
    gm->mEqUpgradeCostMaterial = 2;
    gm->mEqUpgradeCostMaterailTypeIndex = 9;
    gm->mUpgradeEq = upgraded;
    gm->mEqAddLevels = 2;
    gm->mLastGoldBoxAdTimestamp_ = 0;
    gm->mOfflineRewardSeconds_ = 1'700'000'000;
    const int counter = gm->mGenerateCounter_;

    const Person p = PlayerSnapshot::GenerateSyncPerson(*gm);
    EXPECT_EQ(gm->mGenerateCounter_, counter + 1);
    EXPECT_EQ(p.level(), 7u);
    // 100 held plus the pending 20 and 5.
    EXPECT_EQ(p.gold(), 125u);
    EXPECT_EQ(p.stage().chapter(), 4u);
    EXPECT_EQ(p.stage().wave(), 2u);
    ASSERT_EQ(p.goodpackage().items_size(), 3);
    // The item id is table * 10000 + row, so row 18 of table 11 is 110018. Its count is the 5 held
    // plus the 3 of the plane upgrade.
    EXPECT_EQ(p.goodpackage().items(0).itemid(), 110018u);
    EXPECT_EQ(p.goodpackage().items(0).count(), 8u);
    // Row 9 is not in the storage, so the equipment material gets an entry of its own with count
    // 2.
    EXPECT_EQ(p.goodpackage().items(2).itemid(), 110009u);
    EXPECT_EQ(p.goodpackage().items(2).count(), 2u);
    EXPECT_EQ(m.mAllItemsList_.size(), 2u);  // the storage is unchanged
    EXPECT_EQ(m.mAllItemsList_[0]->mCount_(), 5);
    // The upgraded piece at its level before the upgrade, at the end; level 0 written as 1; equal ids counted.
    ASSERT_EQ(p.equipmentpackage().items_size(), 2);
    // The equipment id is table * 1000000 + row * 1000 + level. The two level 0 pieces of row 0
    // share the id 3000001 and become one entry with count 2.
    EXPECT_EQ(p.equipmentpackage().items(0).itemid(), 3000001u);
    EXPECT_EQ(p.equipmentpackage().items(0).count(), 2u);
    // Level 6 less the 2 levels being added gives 4.
    EXPECT_EQ(p.equipmentpackage().items(1).itemid(), 3004004u);
    EXPECT_EQ(upgraded->mLv_.Value(), 6);
    ASSERT_EQ(p.equipedeqs_size(), 1);
    // The equipped entry shows the current level 6, unlike the same piece in the package.
    EXPECT_EQ(p.equipedeqs(0).itemid(), 3004006u);
    EXPECT_EQ(std::vector<int>(p.gettedplane().begin(), p.gettedplane().end()), (std::vector<int>{0, 2}));
    // Levels are listed for all three planes, owned or not, while the list before it names only
    // the owned 0 and 2. Plane 2 has level 0 and is written as 1.
    EXPECT_EQ(std::vector<int>(p.gettedplanelv().begin(), p.gettedplanelv().end()), (std::vector<int>{4, 1, 1}));
    EXPECT_EQ(p.vipindex(), 3u);
    // A total time of -1 is written as 0, since the field is unsigned and would otherwise hold a
    // huge number.
    EXPECT_EQ(p.gametime(), 0u);
    // The game keeps this time in seconds and the message in milliseconds.
    EXPECT_EQ(p.offlinerewardtime(), 1'700'000'000'000u);
    EXPECT_EQ(p.apparchiveversion(), 8);
    // A gold box time of 0 is replaced by the current server time.
    EXPECT_EQ(p.lastadgoldboxtimestamp(), ServerClock::GetTimeStamp(true));
    EXPECT_TRUE(p.ud().starts_with("UD1"));
    EXPECT_EQ(p.expeditionbattledata().diffdifficult_size(), 3);

    // If the first call had added the refunds to the stored items, or lowered the real piece, the
    // second would add or subtract them again and the bytes would differ.
    const Person again = PlayerSnapshot::GenerateSyncPerson(*gm);
    EXPECT_EQ(again.goodpackage().SerializeAsString(), p.goodpackage().SerializeAsString());
    EXPECT_EQ(again.equipmentpackage().SerializeAsString(), p.equipmentpackage().SerializeAsString());

    // Nothing held: one empty entry of item row 6; no equipment package.
    m.mAllItemsList_.clear();
    m.mAllEquipmentsList_.clear();
    // Pending materials would add entries of their own, so they are cleared to make the package
    // truly empty.
    gm->mPlaneUpgradeCostMaterial = gm->mEqUpgradeCostMaterial = 0;
    const Person empty = PlayerSnapshot::GenerateSyncPerson(*gm);
    ASSERT_EQ(empty.goodpackage().items_size(), 1);
    EXPECT_EQ(empty.goodpackage().items(0).itemid(), 110006u);
    EXPECT_FALSE(empty.has_equipmentpackage());
}

// The whole units of the record do not drop the fraction of a local total they match.
TEST_F(PlayerSnapshotTest, PaymentTotalKeepsItsFraction) {
    UD ud;
    // 1290 has 12 whole units, the same as the record, so it stays. 15 differs and gives 1500. 350
    // has 3 against a stored 0 and becomes 0, so the record also wins when it is lower.
    for (const auto& [local, stored, expected] :
         {std::tuple{std::int64_t{1290}, 12, std::int64_t{1290}}, {1290, 15, 1500}, {350, 0, 0}}) {
        gm->mTotalPayments_ = local;
        ud.set_totalpaymentsvalue(stored);
        PlayerSnapshot::LoadUD(*gm, ud);
        EXPECT_EQ(gm->mTotalPayments_, expected) << local << " " << stored;
    }
}

TEST_F(PlayerSnapshotTest, ADamagedTextAppliesNothing) {
    gm->mSignedDays = 6;
    // In order: no text, a prefix cut short, a body that is not base64, and one that is valid
    // base64 but decodes to three zero bytes, which make no record. Each must be refused before
    // any field is written.
    for (const char* text : {"", "UD", "UD1!!!not base64", "UD1AAAA"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(PlayerSnapshot::LoadUDTest(*gm, text));
        EXPECT_EQ(gm->mSignedDays, 6);
    }
}

TEST_F(PlayerSnapshotTest, BitTextsAndIdleGold) {
    EXPECT_EQ(PlayerSnapshot::GenerateString({true, false, true}), "101");
    // A character that is neither 0 nor 1, here x, reads as false and keeps its place, so the
    // later bits do not shift.
    EXPECT_EQ(PlayerSnapshot::LoadFromString("1x1"), (std::vector<bool>{true, false, true}));
    const double g = gm->mRunningData_->GetTimeCollecGoldVal();
    // The factor is 1 at scale 8, 3 from 9 to 24 and 9 at 25, so the pairs sit on both sides of
    // each step. With g = 0, scale 9 adds 1 * 3 * 480 = 1440 to the 5 already there.
    for (const auto& [scale, k] : {std::pair{8, 1.0}, {9, 3.0}, {24, 3.0}, {25, 9.0}})
        EXPECT_EQ(PlayerSnapshot::CaculateGoldCount(*gm, 5, scale), 5 + static_cast<int>(std::ceil((g + 1) * k * 480)));
    if (g == 0) {
        EXPECT_EQ(PlayerSnapshot::CaculateGoldCount(*gm, 0, 8), 480);
    }
    const std::uint32_t sync = Uuid().SyncVersion();
    gm->mIsNeedSyncGoods_ = false;
    // Setting the flag also raises the sync version by one, so it counts as a change of the
    // player's data.
    PlayerSnapshot::SetGoodsSyncFlag(*gm);
    EXPECT_TRUE(gm->mIsNeedSyncGoods_);
    EXPECT_EQ(Uuid().SyncVersion(), sync + 1);
}

}  // namespace
}  // namespace game
