/*
 * Checks the daily, weekly and monthly resets together with the battle pass, the daily supply
 * item, the ad limits and the age check. A test sets zone and time through At(), puts old time
 * stamps and counters into the game manager or the model, runs one DailyResets function and reads
 * the fields back. An observer on the refresh bus collects group names, and counting them tells
 * how often a reset ran. Several tests run a check twice or over consecutive days, because the
 * stamps left by one run decide what the next one does.
 */
#include "framework/sdk/NimboSdk.h"
#include "model/items/BaseEquipmentData.h"
#include "persistence/RefreshBus.h"
#include "persistence/config/DailyResets.h"
#include "persistence/config/ServerConfig.h"
#include "persistence/tests/SaveTest.h"
#include "platform/engine/Clock.h"
#include "protocol/Plane.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace game {
namespace {

// Epoch milliseconds of a UTC date, unsigned as the net time and the config times are; the signed
// stamps in the game manager need a cast at the call.
std::uint64_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return static_cast<std::uint64_t>(engine::CivilTime::Make(y, mo, d, h, mi, s).ToEpochMs());
}

class DailyResetsTest : public SaveTest {
protected:
    // The observer is set before Open(), so groups also collects whatever opening the save raises.
    // Tests that need a count for one step clear it first.
    void SetUp() override {
        SaveTest::SetUp();
        RefreshBus::SetObserver([this](const std::string& group, const std::string&) { groups.push_back(group); });
        Open();
    }
    // Moves the zone, the device clock and the net time together, so that a check sees the same
    // moment whichever clock it reads. The zone must be a known IANA id, as the lookup result is
    // dereferenced directly.
    void At(const char* zone, std::uint64_t ms) {
        engine::Clock::SetDeviceZone(*engine::TimeZone::FromIanaId(zone));
        engine::Clock::SetUtcMs(static_cast<std::int64_t>(ms));
        ServerConfig::CheckNetTime(ms);
    }
    int Count(const char* group) const { return static_cast<int>(std::count(groups.begin(), groups.end(), group)); }
    GameRunningData& M() const { return *gm->mRunningData_; }

    std::vector<std::string> groups;
};

// The daily reset runs once per device-local date, whatever the zone and the length of the day.
TEST_F(DailyResetsTest, TheDayTurnsOverOnceOnTheLocalDate) {
    struct Case {
        const char* zone;
        std::uint64_t last, now;
        int resets;
    };
    // The same two moments, 14:50 and 15:10 UTC, are one date in UTC but 23:50 and 00:10 in Tokyo.
    // In Los Angeles, 06:30 UTC on 9 March is 23:30 on the 8th, already in summer time, and one
    // hour later is the next date.
    const Case cases[] = {
        {"UTC", Utc(2026, 5, 4, 23, 59, 50), Utc(2026, 5, 5, 0, 0, 5), 1},
        {"UTC", Utc(2026, 5, 4, 14, 50), Utc(2026, 5, 4, 15, 10), 0},
        {"Asia/Tokyo", Utc(2026, 5, 4, 14, 50), Utc(2026, 5, 4, 15, 10), 1},
        // The 23-hour day: 00:30 and 23:30 local are one date.
        {"America/Los_Angeles", Utc(2026, 3, 8, 8, 30), Utc(2026, 3, 9, 6, 30), 0},
        {"America/Los_Angeles", Utc(2026, 3, 8, 8, 30), Utc(2026, 3, 9, 7, 30), 1},
        // The same day of the year, a year apart, is another day.
        {"UTC", Utc(2025, 5, 4, 12), Utc(2026, 5, 4, 12), 1},
    };
    for (const Case& c : cases) {
        At(c.zone, c.now);
        gm->mLastResetDailyTimestamp = static_cast<std::int64_t>(c.last);
        gm->mAdTurntableTimes = 0;
        groups.clear();
        // The second call must find the day already handled. If the first one did not move the
        // stored time stamp, the count would be 2.
        DailyResets::CheckNewDayAndReset();
        DailyResets::CheckNewDayAndReset();
        EXPECT_EQ(Count("ResetDailyInfo"), c.resets) << c.zone << " " << c.now;
        EXPECT_EQ(gm->mAdTurntableTimes, c.resets ? 5 : 0) << c.zone;
    }
}

TEST_F(DailyResetsTest, ANewSaveResetsTheWeekOnly) {
    At("UTC", Utc(2026, 5, 4, 12));
    gm->mLastLoginTimestamp = Utc(2026, 5, 4, 12);
    DailyResets::CheckNewDayAndReset();
    EXPECT_EQ(Count("ResetDailyInfo"), 0);
    EXPECT_EQ(Count("ResetWeekInfo"), 1);
    // No daily reset is raised for a new save, but the stamp is still set to now, so the next
    // change of date is measured from here.
    EXPECT_EQ(gm->mLastResetDailyTimestamp, static_cast<std::int64_t>(Utc(2026, 5, 4, 12)));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "InitWeekTaskData()"), calls.end());
}

TEST_F(DailyResetsTest, WeeksRunMondayToSundayAndEndTheNewcomerSignIn) {
    struct Case {
        std::uint64_t last, now;
        int grandBits;
        bool reset, newcomerOver;
    };
    // 11 May 2026 is a Monday. Two hours across Sunday midnight reset the week, while almost seven
    // days from Monday to Sunday do not. The newcomer sign-in ends only when the week changes with
    // all three low bits set: 0b0011 is not enough, and 0b0111 within the same week does nothing.
    const Case cases[] = {
        {Utc(2026, 5, 10, 23), Utc(2026, 5, 11, 1), 0b0111, true, true},
        {Utc(2026, 5, 10, 23), Utc(2026, 5, 11, 1), 0b0011, true, false},
        {Utc(2026, 5, 11, 0), Utc(2026, 5, 17, 23, 59), 0b0111, false, false},
    };
    for (const Case& c : cases) {
        At("UTC", c.now);
        gm->mLastResetWeekTimestamp = static_cast<std::int64_t>(c.last);
        gm->mSignGetGrandRewardBitNum = c.grandBits;
        gm->mSignNewComerOverTag = false;
        gm->mSignBitNum = 5;
        groups.clear();
        DailyResets::CheckNewWeekAndReset();
        EXPECT_EQ(Count("ResetWeekInfo"), c.reset ? 1 : 0) << c.now;
        EXPECT_EQ(gm->mSignNewComerOverTag, c.newcomerOver) << c.grandBits;
        EXPECT_EQ(gm->mSignBitNum, c.reset ? 0 : 5);
    }
}

// A month change clears the monthly diamond-pack tags once.
TEST_F(DailyResetsTest, AMonthChangeClearsTheDiamondTagsOnce) {
    At("UTC", Utc(2026, 6, 1, 9));
    // The stamp lies one day back, so the check finds a new day; the last purchase on 20 May then
    // makes it a new month as well.
    gm->mLastResetDailyTimestamp = static_cast<std::int64_t>(Utc(2026, 5, 31, 9));
    gm->mLastBuyDiamondTimestamp = static_cast<std::int64_t>(Utc(2026, 5, 20));
    gm->SetBoughtDiamondTags("010010");
    DailyResets::CheckNewDayAndReset();
    EXPECT_EQ(gm->BoughtDiamondTags(), "000000");
    // 2 June is a new day in the same month. The tag set here survives only if the stored purchase
    // month has moved on to June by then; compared with 20 May, it would be wiped again.
    gm->SetBoughtDiamondTags("100000");
    At("UTC", Utc(2026, 6, 2, 9));
    DailyResets::CheckNewDayAndReset();
    EXPECT_EQ(gm->BoughtDiamondTags(), "100000");
}

TEST_F(DailyResetsTest, ThePassKillFloorAndExpiry) {
    At("UTC", Utc(2026, 5, 4, 12));
    GameRunningData& m = M();
    m.mAchieveStage_ = 5;
    m.mAllPassAwardList_.assign(32, PassAward{});
    for (auto& step : m.mAllPassAwardList_) step.mKillCount_ = 5;
    m.mAllPassAwardList_[0].mKillCount_ = 10;  // step i needs 10 + 5i
    struct Case {
        int normalBits, tokenBits, kills, season;
        int wantKills;
    };
    // Bits 0 and 3 of the normal track and bit 5 of the token track make step 5 the highest
    // claimed, so 4 kills rise to 10 + 5 * 5 = 35. In the last case season 0 differs from the
    // config's 1: were the bits kept, the floor would be 25, and were the kills kept, 99 would
    // stand.
    const Case cases[] = {
        {0b1001, 0b100000, 4, 1, 35},  // highest claimed step 5
        {0, 0, 4, 1, 10},              // step 0's requirement
        {0b1001, 0, 99, 0, 10},        // a new season clears bits and kills first
    };
    for (const Case& c : cases) {
        m.mNormalPassBit_ = c.normalBits;
        m.mTokenPassBit_ = c.tokenBits;
        m.mPassKillCount_ = c.kills;
        m.mPassSeasonInt_ = c.season;
        auto config = std::make_shared<BattlePassConfig>();
        config->set_battlepassseason(1);
        config->set_battlepasseindex(0);
        config->set_expiretime(Utc(2026, 6, 1));
        DailyResets::CheckBattlePassConfig(config);
        ASSERT_NE(m.mBattlePassConfig, nullptr);
        EXPECT_EQ(m.mPassKillCount_, c.wantKills) << c.normalBits << "/" << c.kills;
    }
    // Expiry: the configured time while ahead, else the first start plus 12 h (ms).
    gm->mFirstTimeStartApp_ = static_cast<std::int64_t>(Utc(2026, 5, 4, 6));
    struct Expiry {
        std::uint64_t configured, want;
    };
    // The clock stands at 12:00 on 4 May. A time of 0 and one on 1 May are both past, so the first
    // start at 06:00 plus 12 hours gives 18:00.
    const Expiry expiries[] = {
        {Utc(2026, 6, 1), Utc(2026, 6, 1)},
        {0, Utc(2026, 5, 4, 18)},
        {Utc(2026, 5, 1), Utc(2026, 5, 4, 18)},
    };
    for (const Expiry& e : expiries) {
        auto config = std::make_shared<BattlePassConfig>();
        config->set_expiretime(e.configured);
        // mBattlePassConfig still holds the June expiry from the loop above, so the two cases that
        // expect 18:00 pass only if the time is read from this member.
        m.mBattlePassConfigBak = config;
        EXPECT_EQ(DailyResets::GetBattlePassExpireTime(), e.want) << e.configured;
    }
    // A player still at the first stages has no pass.
    m.mAchieveStage_ = 1;
    DailyResets::CheckBattlePass();
    EXPECT_EQ(m.mBattlePassConfig, nullptr);
}

TEST_F(DailyResetsTest, TheDailySupplyItem) {
    GameRunningData& m = M();
    const auto red = [] {
        auto piece = std::make_shared<BaseEquipmentData>();
        piece->mQualityType_ = QualityType::eRed;
        return piece;
    };
    // Fills all eight slots with red pieces, which gives row 15 with a count of 20. Emptying one
    // slot afterwards switches to the choice by stage, with a count of 10.
    for (int pos = 0; pos < 8; ++pos) m.mEquipedGoodDic_[static_cast<EquipGoodPos>(pos)] = red();
    m.mAchieveStage_ = 20;
    DailyResets::CheckDailySupplyItem();
    EXPECT_EQ(std::pair(m.mDailySupplyItemIndex, m.mDailySupplyItemCount), std::pair(15, 20));
    m.mEquipedGoodDic_.erase(EquipGoodPos::eRightSkill);
    // The stages sit on both sides of each change of row: 7 is the last checked with row 15, 8 and
    // 13 bound row 18, and 14 is the first with row 49.
    for (const auto& [stage, row] : std::vector<std::pair<int, int>>{{7, 15}, {8, 18}, {13, 18}, {14, 49}}) {
        m.mAchieveStage_ = stage;
        DailyResets::CheckDailySupplyItem();
        EXPECT_EQ(std::pair(m.mDailySupplyItemIndex, m.mDailySupplyItemCount), std::pair(row, 10)) << stage;
    }
}

// The day's ad limits: the lack-of-coin count comes from the SDK bridge and keeps its value without one.
TEST_F(DailyResetsTest, TheDaysAdLimitsNeedTheSdkBridge) {
    for (const bool bridge : {false, true}) {
        // The fixture opens the bridge; a game without one is the bridge dropped.
        if (!bridge) NimboSdk::Internal_Reset();
        if (bridge) NimboSdk::Instance();
        ASSERT_EQ(NimboSdk::Exists(), bridge);
        At("UTC", Utc(2026, 5, bridge ? 6 : 5, 9));
        // Each round goes one day forward, 4 to 5 May and then 5 to 6 May, so both find a new day
        // and differ only in the bridge.
        gm->mLastResetDailyTimestamp = static_cast<std::int64_t>(Utc(2026, 5, bridge ? 5 : 4, 9));
        gm->mAdGetCoinTimesByLackCoin = 2;
        gm->mAdTurntableTimes = 0;
        DailyResets::CheckNewDayAndReset();
        EXPECT_EQ(gm->mAdTurntableTimes, 5) << bridge;
        EXPECT_EQ(gm->mAdGetCoinTimesByLackCoin, bridge ? 5 : 2);
        EXPECT_EQ(gm->mAdGetCoinMaxTimesByLackCoin, bridge ? 5 : 2);
    }
}

// A changed age goes to the net log once; the SDK is told the age every time.
TEST_F(DailyResetsTest, AChangedAgeIsWrittenToTheNetLog) {
    M().mAge_ = 10;
    log.Clear();
    // The first call changes 10 to 12 and writes the line; the second finds 12 already stored and
    // must add nothing.
    DailyResets::CheckAge(12);
    DailyResets::CheckAge(12);
    EXPECT_EQ(M().mAge_.Value(), 12);
    EXPECT_EQ(log.Count("Velk.Debugger: eNetCheck *** old Age: 10 ---  new Age: 12"), 1u) << log.Text();
}

}  // namespace
}  // namespace game
