#include "model/ServerClock.h"
#include "persistence/PlayerSnapshot.h"
#include "persistence/tests/SaveTest.h"
#include "protocol/Game.pb.h"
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
    EXPECT_EQ(ud.endlessremaininigtimes(), -1);
    EXPECT_EQ(ud.bronzechestadtimes(), -3);
    UD low = ud;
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
    gm->mTotalPayments_ = 12.9f;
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
    EXPECT_EQ(gm->mTotalPayments_, 12.f);  // the record keeps whole units
    EXPECT_FALSE(gm->mIsCanPopUpRate_);
    EXPECT_EQ(gm->mLastBuyDiamondTimestamp, 77);
    EXPECT_EQ(gm->mRunningData_->mStamina_.Value(), 12);
}

TEST_F(PlayerSnapshotTest, ADamagedTextAppliesNothing) {
    gm->mSignedDays = 6;
    for (const char* text : {"", "UD", "UD1!!!not base64", "UD1AAAA"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(PlayerSnapshot::LoadUDTest(*gm, text));
        EXPECT_EQ(gm->mSignedDays, 6);
    }
}

TEST_F(PlayerSnapshotTest, BitTextsAndIdleGold) {
    EXPECT_EQ(PlayerSnapshot::GenerateString({true, false, true}), "101");
    EXPECT_EQ(PlayerSnapshot::LoadFromString("1x1"), (std::vector<bool>{true, false, true}));
    const double g = gm->mRunningData_->GetTimeCollecGoldVal();
    for (const auto& [scale, k] : {std::pair{8, 1.0}, {9, 3.0}, {24, 3.0}, {25, 9.0}})
        EXPECT_EQ(PlayerSnapshot::CaculateGoldCount(*gm, 5, scale), 5 + static_cast<int>(std::ceil((g + 1) * k * 480)));
    if (g == 0) {
        EXPECT_EQ(PlayerSnapshot::CaculateGoldCount(*gm, 0, 8), 480);
    }
    const std::uint32_t sync = Uuid().SyncVersion();
    gm->mIsNeedSyncGoods_ = false;
    PlayerSnapshot::SetGoodsSyncFlag(*gm);
    EXPECT_TRUE(gm->mIsNeedSyncGoods_);
    EXPECT_EQ(Uuid().SyncVersion(), sync + 1);
}

}  // namespace
}  // namespace game
