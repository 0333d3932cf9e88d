/*
 * Checks the calendar comparisons, zone conversions and duration texts of ServerClock. Two clocks
 * and two zones are involved: gm's mSyncTime_ is the server's present in milliseconds, and the
 * device zone decides where a day begins, while server times are read in Los Angeles time. The
 * fixture puts the device at a fixed instant in UTC, and a test then changes the zone or the
 * server time as it needs. Expected stamps are built with Utc, so they do not depend on the device
 * zone.
 */
#include "model/GameRunState.h"
#include "model/ServerClock.h"
#include "model/tests/ModelTest.h"
#include "platform/engine/Clock.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::CivilTime;

std::uint64_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return static_cast<std::uint64_t>(CivilTime::Make(y, mo, d, h, mi, s).ToEpochMs());
}

// The id must be known to the zone data, since the result is dereferenced unchecked.
void Zone(const char* id) {
    engine::Clock::SetDeviceZone(*engine::TimeZone::FromIanaId(id));
}

// The device clock stands at a fixed instant in UTC, as a controller's start-up sets it.
class ServerClockTest : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        engine::Clock::SetDeviceZone(engine::TimeZone::Utc());
        engine::Clock::SetUtcMs(1'719'835'200'000);  // 2024-07-01 12:00 UTC
    }
};

// Each pair of stamps is compared as local dates, so the same two instants can be one day in UTC
// and two in Tokyo, where they read 23:50 and 00:10.
TEST_F(ServerClockTest, DaysWeeksAndMonthsFollowTheDeviceZone) {
    struct Case {
        const char* zone;
        std::uint64_t a, b;
        bool day, week, month;
    };
    const Case cases[] = {
        // 14:50Z and 15:10Z: one day in UTC, two in Tokyo (midnight is 15:00Z).
        {"UTC", Utc(2026, 5, 4, 14, 50), Utc(2026, 5, 4, 15, 10), true, true, true},
        {"Asia/Tokyo", Utc(2026, 5, 4, 14, 50), Utc(2026, 5, 4, 15, 10), false, true, true},
        // 23:59 and 00:01 local, whatever the UTC dates.
        {"America/Los_Angeles", Utc(2026, 5, 5, 6, 59), Utc(2026, 5, 5, 7, 1), false, true, true},
        // Sunday to Monday is a new week; Monday to Sunday is one week.
        {"UTC", Utc(2026, 5, 10, 23), Utc(2026, 5, 11, 1), false, false, true},
        {"UTC", Utc(2026, 5, 11, 0), Utc(2026, 5, 17, 23, 59), false, true, true},
        // The same day of the year a year apart, and a month turnover.
        {"UTC", Utc(2025, 5, 4, 12), Utc(2026, 5, 4, 12), false, false, false},
        {"UTC", Utc(2026, 4, 30, 23), Utc(2026, 5, 1, 1), false, true, false},
    };
    for (const Case& c : cases) {
        Zone(c.zone);
        EXPECT_EQ(ServerClock::IsOneDay(c.a, c.b, true), c.day) << c.zone << " " << c.a;
        // The flag tells milliseconds from seconds; the same stamps in seconds must give the same
        // answer.
        EXPECT_EQ(ServerClock::IsOneDay(c.a / 1000, c.b / 1000, false), c.day) << c.zone << " " << c.a;
        EXPECT_EQ(ServerClock::IsSameWeek(c.a, c.b), c.week) << c.zone << " " << c.a;
        EXPECT_EQ(ServerClock::IsOneMonth(c.a, c.b), c.month) << c.zone << " " << c.a;
    }
    engine::LogCapture capture;
    // A stamp above the limit is answered with false and a warning.
    EXPECT_FALSE(ServerClock::IsOneDay(ServerClock::kMaxStampMs + 1, 1, true));
    EXPECT_TRUE(capture.Contains("IsOneDay error t1 ", engine::LogLevel::Warning));
}

TEST_F(ServerClockTest, NowAndMidnightComeFromTheServerClock) {
    Zone("America/Los_Angeles");
    // 2026-03-08 is 23 hours long there.
    gm->mSyncTime_ = Utc(2026, 3, 8, 8);  // 00:00 PST
    // Midnight to midnight is 23 hours on this day, so adding a fixed 24 hours would give one hour
    // too many.
    EXPECT_EQ(ServerClock::TodayReamaingSeconds(), 23 * 3600);
    // A second stamp of 0 means the server's present: 20:00Z is 13:00 there on the same day.
    EXPECT_TRUE(ServerClock::IsOneDay(Utc(2026, 3, 8, 20), 0, true));
    // As long as the server time is 0, everything counts as expired, even a stamp far in the
    // future.
    gm->mSyncTime_ = 0;
    EXPECT_TRUE(ServerClock::CheckIsExpired(1));
    EXPECT_TRUE(ServerClock::CheckIsExpired("99999999999999"));
    gm->mSyncTime_ = 5000;
    EXPECT_FALSE(ServerClock::CheckIsExpired(5001));
    // The moment of expiry itself already counts as expired, and so does a text that is no number.
    EXPECT_TRUE(ServerClock::CheckIsExpired(5000));
    EXPECT_TRUE(ServerClock::CheckIsExpired("x"));
}

TEST_F(ServerClockTest, ServerZoneShiftIsRightAcrossDaylightSaving) {
    Zone("Asia/Tokyo");
    // LA moves to daylight time at 10:00Z on 2026-03-08: 09:00Z reads 01:00 PST, 12:00Z reads 05:00 PDT.
    EXPECT_EQ(ServerClock::TimestampToDateTime3(Utc(2026, 3, 8, 9)).hour, 1);
    // The result is the instant at which the device's own clock shows the server's reading: 01:00
    // in Tokyo is 16:00Z on the day before.
    EXPECT_EQ(ServerClock::TimestampToLocalTimestamp(Utc(2026, 3, 8, 9)), Utc(2026, 3, 7, 16));
    EXPECT_EQ(ServerClock::TimestampToLocalTimestamp(Utc(2026, 3, 8, 12)), Utc(2026, 3, 7, 20));
    // The way back reads the date in the server's zone, not the device's: 05:00 at UTC-7 is
    // 12:00Z.
    EXPECT_EQ(ServerClock::DateTimeToTimestamp2(CivilTime::Make(2026, 7, 1, 5)), Utc(2026, 7, 1, 12));

    // A device without the zone: UTC-8, and UTC-7 on the US daylight dates.
    GameRunState::ServerTimezone = "No/Such_Zone";
    // The zone is looked up once and kept, so the tag and the kept zone are reset to make the new
    // name count.
    GameRunState::mTzIsChecked = false;
    GameRunState::mPSTTimeZoneInfo.reset();
    EXPECT_FALSE(ServerClock::PSTTimeZoneInfo());
    const std::int64_t h = 3'600'000;
    EXPECT_EQ(ServerClock::ServerOffsetMs(Utc(2026, 1, 15)), -8 * h);
    // The shift changes exactly at 10:00Z in March and at 09:00Z in November, which is 02:00 on
    // the local clock both times.
    EXPECT_EQ(ServerClock::ServerOffsetMs(Utc(2026, 3, 8, 9, 59)), -8 * h);
    EXPECT_EQ(ServerClock::ServerOffsetMs(Utc(2026, 3, 8, 10)), -7 * h);
    EXPECT_EQ(ServerClock::ServerOffsetMs(Utc(2026, 11, 1, 8, 59)), -7 * h);
    EXPECT_EQ(ServerClock::ServerOffsetMs(Utc(2026, 11, 1, 9)), -8 * h);
    EXPECT_EQ(ServerClock::TimestampToLocalTimestamp(Utc(2026, 7, 1, 12)), Utc(2026, 6, 30, 20));
    EXPECT_EQ(ServerClock::DateTimeToTimestamp2(CivilTime::Make(2026, 7, 1, 5)), Utc(2026, 7, 1, 12));
}

// The automatic text has at most two neighbouring units and leaves out a zero: 3659 seconds are 1h
// 0m 59s and give 1h. In the minutes form the minutes run past 59, so 90000 seconds give 1500:00.
TEST_F(ServerClockTest, DurationTexts) {
    struct Case {
        std::int64_t s;
        const char* autoText;
        const char* oneText;
        const char* ms;
    };
    const Case cases[] = {
        {90000, "1d 1h", "1d", "1500:00"}, {86400, "1d", "1d", "1440:00"},   {3659, "1h", "1h", "60:59"},
        {61, "1m 1s", "1m", "01:01"},      {59, "59s", "59s", "00:59"},      {0, "0s", "0s", "00:00"},
        {600, "10m", "10m", "10:00"},      {6000, "1h 40m", "1h", "100:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServerClock::GetTimeStrAuto(c.s), c.autoText) << c.s;
        EXPECT_EQ(ServerClock::GetOneTimeStrAuto(c.s), c.oneText) << c.s;
        EXPECT_EQ(ServerClock::FormatTimeMS(c.s), c.ms) << c.s;
    }
    // 3725 seconds are 1:02:05, and the seconds are cut off.
    EXPECT_EQ(ServerClock::FormatTimeHM(3725), "01:02");
    EXPECT_EQ(ServerClock::FormatTimeDHMS(90061), "01:01:01:01");
}

TEST_F(ServerClockTest, RemainingTimeClampsAtZero) {
    std::string text;
    // No server time has been set yet, so the answer is false with a fixed text of nines.
    EXPECT_FALSE(ServerClock::GetRemainingTimeStr(5000u, text));
    EXPECT_EQ(text, "99d 99h 99m ");
    gm->mSyncTime_ = 1'000'000;
    struct Case {
        std::int64_t left;
        const char* text;
        bool result;
    };
    // Seconds appear only when less than a minute is left, so 1d 1h 1m 1s loses its last second.
    // The larger units end in a space, and a past time gives 0s and false.
    const Case cases[] = {
        {90'061'000, "1d 1h 1m ", true}, {3'600'000, "1h ", true}, {59'000, "59s", true},
        {-5'000, "0s", false},           {-120'000, "0s", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServerClock::GetRemainingTimeStr(static_cast<std::uint64_t>(1'000'000 + c.left), text), c.result);
        EXPECT_EQ(text, c.text) << c.left;
    }
    EXPECT_TRUE(ServerClock::GetRemainingTimeStr(std::string_view("1060000"), text));
    EXPECT_EQ(text, "1m ");
    EXPECT_FALSE(ServerClock::GetRemainingTimeStr(std::string_view("-1"), text));
    // With two stamps the span is taken between them, whatever the server time: 160 seconds give
    // 2m, and the other 40 are dropped.
    EXPECT_TRUE(ServerClock::GetRemainingTimeStr(100, 160'100, text));
    EXPECT_EQ(text, "2m ");
}

}  // namespace
}  // namespace game
