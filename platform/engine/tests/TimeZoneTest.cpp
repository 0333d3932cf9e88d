/*
 * Checks the conversion between epoch milliseconds and calendar fields, then the time zones built
 * on it: lookup by Windows or IANA id, offsets on a given date, and local times read back as
 * instants. Expected instants are written as UTC dates through one helper, so an offset shows up
 * as a plain difference in hours. The last test sets the device zone through Clock and reads it
 * back through TimeZone.
 */
#include "platform/engine/Clock.h"
#include "platform/engine/TimeZone.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using engine::CivilTime;
using engine::TimeZone;

// Offsets and instants here are both in milliseconds, so they add directly.
constexpr std::int64_t kHour = 3'600'000;

// Reads the fields as UTC with no zone applied; seconds and milliseconds stay zero.
std::int64_t Utc(int y, int mo, int d, int h = 0, int mi = 0) {
    return CivilTime::Make(y, mo, d, h, mi).ToEpochMs();
}

TEST(CivilTimeTest, FieldsRoundTripAcrossEpochAndLeapDays) {
    struct Case {
        std::int64_t ms;
        CivilTime fields;
        int dayOfWeek;
        int dayOfYear;
    };
    // Weekdays count from Sunday as 0, so Thursday 1 January 1970 is 4; days of the year count
    // from 1, so 29 February is 31 + 29 = 60. The row at -1 needs division that rounds down:
    // rounding toward zero would put it in 1970.
    const Case cases[] = {
        {0, CivilTime::Make(1970, 1, 1), 4, 1},
        {-1, CivilTime::Make(1969, 12, 31, 23, 59, 59, 999), 3, 365},
        {Utc(2024, 2, 29, 13, 5), CivilTime::Make(2024, 2, 29, 13, 5), 4, 60},
        {Utc(2000, 12, 31), CivilTime::Make(2000, 12, 31), 0, 366},
    };
    for (const auto& c : cases) {
        const CivilTime t = CivilTime::FromEpochMs(c.ms);
        EXPECT_EQ(t, c.fields) << c.ms;
        EXPECT_EQ(t.dayOfWeek, c.dayOfWeek) << c.ms;
        EXPECT_EQ(t.dayOfYear, c.dayOfYear) << c.ms;
        EXPECT_EQ(t.ToEpochMs(), c.ms);
    }
    // Month arithmetic past the year's end rolls over.
    EXPECT_EQ(CivilTime::Make(2023, 13, 1), CivilTime::Make(2024, 1, 1));
}

TEST(TimeZoneTest, WindowsIdFollowsDaylightSavingOnTheGivenDate) {
    auto zone = TimeZone::FindSystemTimeZoneById("Pacific Standard Time");
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->Id(), "Pacific Standard Time");
    // The base offset is the standard one and does not follow the date; UtcOffsetMs below does.
    EXPECT_EQ(zone->BaseUtcOffsetMs(), -8 * kHour);
    EXPECT_TRUE(zone->SupportsDaylightSavingTime());

    const std::int64_t summer = Utc(2024, 7, 1, 19, 30);
    EXPECT_EQ(zone->UtcOffsetMs(summer), -7 * kHour);
    EXPECT_TRUE(zone->IsDaylightSavingTime(summer));
    EXPECT_EQ(zone->ToLocal(summer), CivilTime::Make(2024, 7, 1, 12, 30));

    const std::int64_t winter = Utc(2024, 1, 15, 20, 0);
    EXPECT_EQ(zone->UtcOffsetMs(winter), -8 * kHour);
    EXPECT_FALSE(zone->IsDaylightSavingTime(winter));
    EXPECT_EQ(zone->ToLocal(winter), CivilTime::Make(2024, 1, 15, 12, 0));
}

TEST(TimeZoneTest, IdsConvertBetweenNamings) {
    EXPECT_EQ(TimeZone::WindowsToIana("Pacific Standard Time"), "America/Los_Angeles");
    EXPECT_EQ(TimeZone::IanaToWindows("America/Los_Angeles"), "Pacific Standard Time");
    EXPECT_EQ(TimeZone::IanaToWindows("Asia/Shanghai"), "China Standard Time");
    EXPECT_FALSE(TimeZone::WindowsToIana("Nowhere Standard Time"));
    EXPECT_FALSE(TimeZone::IanaToWindows(""));
    const auto ids = TimeZone::SystemZoneIds();
    // A binary search needs a sorted range, so this also relies on the ids coming back in order.
    EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), "America/Los_Angeles"));
}

TEST(TimeZoneTest, UnknownIdsAreAbsent) {
    for (const char* id : {"", "Mars/Olympus_Mons", "Nowhere Standard Time", "Etc/Unknown"}) {
        EXPECT_FALSE(TimeZone::FindSystemTimeZoneById(id)) << id;
    }
    EXPECT_TRUE(TimeZone::FindSystemTimeZoneById("Asia/Tokyo"));
}

TEST(TimeZoneTest, FixedOffsetZoneHasNoDaylightSaving) {
    const TimeZone zone = TimeZone::CreateCustom("Server", -8 * kHour, "Server time");
    EXPECT_EQ(zone.Id(), "Server");
    EXPECT_EQ(zone.DisplayName(), "Server time");
    EXPECT_EQ(zone.StandardName(), "Server time");
    EXPECT_FALSE(zone.SupportsDaylightSavingTime());
    EXPECT_EQ(zone.UtcOffsetMs(Utc(2024, 7, 1)), -8 * kHour);
    // 03:00 less 8 hours is 19:00 on the day before, here also in the month before.
    EXPECT_EQ(zone.ToLocal(Utc(2024, 7, 1, 3)), CivilTime::Make(2024, 6, 30, 19));
}

TEST(TimeZoneTest, LocalToInstantPicksStandardTimeAndMovesGapsForward) {
    const TimeZone la = *TimeZone::FromIanaId("America/Los_Angeles");
    // 2024-11-03 01:30 happens twice; the standard-time reading is 09:30 UTC.
    const CivilTime repeated = CivilTime::Make(2024, 11, 3, 1, 30);
    EXPECT_TRUE(la.IsAmbiguousTime(repeated));
    // The daylight reading, at -7 hours, would be an hour earlier: 08:30 UTC.
    EXPECT_EQ(la.ToUtcMs(repeated), Utc(2024, 11, 3, 9, 30));
    // 2024-03-10 02:30 never happens; it reads as 03:30 daylight time.
    const CivilTime skipped = CivilTime::Make(2024, 3, 10, 2, 30);
    EXPECT_TRUE(la.IsInvalidTime(skipped));
    // The gap is read at the standard offset: 02:30 + 8 h = 10:30 UTC. Daylight time is in force
    // by that instant, so going back takes off only 7 hours and gives 03:30.
    EXPECT_EQ(la.ToUtcMs(skipped), Utc(2024, 3, 10, 10, 30));
    EXPECT_EQ(la.ToLocal(la.ToUtcMs(skipped)), CivilTime::Make(2024, 3, 10, 3, 30));
    // An ordinary time round-trips.
    const CivilTime plain = CivilTime::Make(2024, 7, 4, 9, 15);
    EXPECT_FALSE(la.IsAmbiguousTime(plain));
    EXPECT_EQ(la.ToLocal(la.ToUtcMs(plain)), plain);
}

class DeviceZoneTest : public testsupport::EngineTest {};

TEST_F(DeviceZoneTest, LocalIsTheDeviceZone) {
    // With no device zone set, Local answers the host's zone; the setting below then takes its
    // place.
    EXPECT_EQ(TimeZone::Local(), TimeZone::Host());
    engine::Clock::SetDeviceZone(*TimeZone::FromIanaId("Asia/Shanghai"));
    EXPECT_EQ(TimeZone::Local().Id(), "Asia/Shanghai");
    EXPECT_EQ(TimeZone::Local().UtcOffsetMs(0), 8 * kHour);
}

}  // namespace
