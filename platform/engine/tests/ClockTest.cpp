/*
 * Sets the engine clock to known moments, or moves it by hand, and checks that its readings in
 * ticks, milliseconds, seconds and civil time agree. The clock is static state shared by the whole
 * process, so each test first sets the parts it reads.
 */
#include "platform/engine/Clock.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::CivilTime;
using engine::Clock;

class ClockTest : public testsupport::EngineTest {};

TEST_F(ClockTest, UnitsAgree) {
    Clock::SetUtc(CivilTime::Make(2024, 5, 6, 7, 8, 9, 10));
    const std::int64_t ms = CivilTime::Make(2024, 5, 6, 7, 8, 9, 10).ToEpochMs();
    EXPECT_EQ(Clock::UtcNowMs(), ms);
    EXPECT_EQ(Clock::UtcNowTicks(), Clock::kUnixEpochTicks + ms * Clock::kTicksPerMs);
    EXPECT_DOUBLE_EQ(Clock::UtcNowSeconds(), ms / 1000.0);
    EXPECT_EQ(Clock::UtcNow(), CivilTime::Make(2024, 5, 6, 7, 8, 9, 10));
    // Year 1 is tick 0.
    Clock::SetUtcTicks(0);
    EXPECT_EQ(Clock::UtcNow(), CivilTime::Make(1, 1, 1));
}

TEST_F(ClockTest, AdvancingBySixtiethsDoesNotDrift) {
    Clock::SetUtcMs(1'000'000);
    Clock::SetTickCount(0);
    // One step is 16.67 ms. Dropping the fraction at each step would give 600 * 16 = 9,600 ms, so
    // the remainder has to be carried over to reach 10,000.
    for (int i = 0; i < 600; ++i) Clock::AdvanceSeconds(1.0 / 60);
    EXPECT_EQ(Clock::UtcNowMs(), 1'010'000);
    EXPECT_EQ(Clock::TickCount(), 10'000);
    // Negative, zero, NaN and infinite steps must leave the time as it was.
    for (double bad : {-1.0, 0.0, std::nan(""), std::numeric_limits<double>::infinity()}) Clock::AdvanceSeconds(bad);
    EXPECT_EQ(Clock::UtcNowMs(), 1'010'000);
}

TEST_F(ClockTest, TickCountWrapsLikeA32BitCounter) {
    Clock::SetTickCount(INT32_MAX);
    Clock::AdvanceSeconds(0.001);
    EXPECT_EQ(Clock::TickCount(), INT32_MIN);
}

TEST_F(ClockTest, LocalClockFollowsTheDeviceZone) {
    Clock::SetDeviceZone(*engine::TimeZone::FindSystemTimeZoneById("Pacific Standard Time"));
    Clock::SetLocal(CivilTime::Make(2024, 7, 1, 12));
    // This zone is seven hours behind UTC in July because of daylight saving, so local noon is
    // 19:00 UTC.
    EXPECT_EQ(Clock::UtcNow(), CivilTime::Make(2024, 7, 1, 19));
    EXPECT_EQ(Clock::LocalNow(), CivilTime::Make(2024, 7, 1, 12));
    EXPECT_EQ(Clock::LocalNowMs(), CivilTime::Make(2024, 7, 1, 12).ToEpochMs());
}

}  // namespace
