/*
 * Checks how moments are stored as signed tick values and how two sections use them to tell one
 * local date from another. The last save time decides whether loading starts a new day, and the
 * first game date is stamped once and then kept over restarts. The tests move the engine clock and
 * the device zone, then load a section and read the recorded calls or the stamp.
 */
#include "model/ServerClock.h"
#include "persistence/sections/DateSections.h"
#include "persistence/tests/SaveTest.h"
#include "platform/engine/Clock.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::int64_t Utc(int y, int mo, int d, int h = 0, int mi = 0) {
    return engine::CivilTime::Make(y, mo, d, h, mi).ToEpochMs();
}

class DateSectionsTest : public SaveTest {};

TEST_F(DateSectionsTest, TheTickFormKeepsTheMomentAndMarksItLocal) {
    const std::int64_t t = Utc(2026, 3, 8, 12, 34);
    const std::int64_t binary = ServerClock::ToBinaryLocal(t);
    EXPECT_LT(binary, 0);
    // The zone changes after the value was made. Reading 12:34 UTC back as 21:34 in Tokyo shows
    // that the moment is stored, not the wall-clock time.
    engine::Clock::SetDeviceZone(*engine::TimeZone::FromIanaId("Asia/Tokyo"));
    const auto local = ServerClock::FromBinary(binary);
    EXPECT_EQ(local.hour, 21);
    EXPECT_EQ(local.minute, 34);
    // The double-precision JSON writer rounds the low bits; the moment stays within a millisecond.
    const auto rounded = static_cast<std::int64_t>(static_cast<double>(binary));
    EXPECT_EQ(ServerClock::FromBinary(rounded).minute, 34);
    // -1 stands for "never saved" and reads as the first day of year 1, so it differs from the
    // date of a real save.
    const auto never = ServerClock::FromBinary(-1);
    EXPECT_EQ(never.year, 1);
    EXPECT_EQ(never.dayOfYear, 1);
}

TEST_F(DateSectionsTest, TheLastSaveTimeStartsANewDayOnAnotherLocalDate) {
    engine::Clock::SetDeviceZone(*engine::TimeZone::FromIanaId("Europe/Berlin"));
    struct Case {
        const char* what;
        std::int64_t saved;  // tick form
        bool newDay;
    };
    const std::int64_t now = Utc(2026, 5, 6, 22, 10);  // 00:10 in Berlin
    const Case cases[] = {
        {"23:50 yesterday", ServerClock::ToBinaryLocal(Utc(2026, 5, 6, 21, 50)), true},
        {"00:05 today", ServerClock::ToBinaryLocal(Utc(2026, 5, 6, 22, 5)), false},
        {"the same day of the year a year before", ServerClock::ToBinaryLocal(Utc(2025, 5, 6, 22, 10)), true},
        {"never saved", -1, true},
    };
    for (const Case& c : cases) {
        engine::Clock::SetUtcMs(now);
        // The case's position in the array gives it an account of its own, "s0" to "s3", so no
        // save time carries over.
        Open(std::string("s") + std::to_string(&c - cases));
        Save()._mLastTime_ = c.saved;
        // Opening the save may record calls too; clearing here leaves only those made by loading
        // this section.
        calls.clear();
        SectionRegistry::Instance().Load("_mLastTime_", Owners(), Save());
        const bool ran = std::count(calls.begin(), calls.end(), "OnNewDay()") == 1;
        EXPECT_EQ(ran, c.newDay) << c.what;
    }
}

TEST_F(DateSectionsTest, TheFirstGameDateIsStampedOnceByTheFirstFullSave) {
    engine::Clock::SetUtcMs(Utc(2026, 5, 6, 10));
    Open();
    // A new save: the full save that follows its load stamps today.
    EXPECT_NE(gm->mFirstGameDateLocal_, 0);
    EXPECT_TRUE(FirstGameDateSection::IsFirstGameDate(Owners()));
    const std::int64_t stamped = gm->mFirstGameDateLocal_;
    Pause();
    // The clock moves on a day before the restart; with the date unchanged, a second stamp would
    // look like the first.
    engine::Clock::SetUtcMs(Utc(2026, 5, 7, 10));
    Restart();
    EXPECT_EQ(gm->mFirstGameDateLocal_, stamped);
    EXPECT_FALSE(FirstGameDateSection::IsFirstGameDate(Owners()));

    // A written save without the date gets today's and is marked changed.
    Save()._mFirstGameInfo_.clear();
    // Clears the changed mark left by earlier edits, so that IsDirty() below can only come from
    // the load.
    Save().SaveIfDirty();
    SectionRegistry::Instance().Load("_mFirstGameInfo_", Owners(), Save());
    EXPECT_TRUE(Save().IsDirty());
    EXPECT_TRUE(FirstGameDateSection::IsFirstGameDate(Owners()));
}

}  // namespace
}  // namespace game
