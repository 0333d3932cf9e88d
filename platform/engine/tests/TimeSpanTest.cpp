/*
 * Checks TimeSpan's text output, its parts and totals, and its parsing against literal expected
 * values. Formatting and parsing each run a table through one loop, and a failing row prints its
 * format or input text. The constructor reads its arguments by their count: three are hours,
 * minutes and seconds, four put days first, and a fifth adds milliseconds.
 */
#include "platform/engine/Log.h"
#include "platform/engine/TimeSpan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

class TimeSpanTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsole(false); }
};

struct SpanCase {
    TimeSpan span;
    const char* format;
    const char* expected;
};

TEST_F(TimeSpanTest, SpanFormats) {
    const TimeSpan longRun(1, 2, 3, 4, 567);  // 1 day 02:03:04.567
    // 49 hours are 2 days and 1 hour, so `hh` prints 01 and the days are lost unless the format
    // asks for them. A format that does not parse falls back to the `c` text.
    const SpanCase cases[] = {
        {longRun, "hh\\:mm\\:ss", "02:03:04"},  // hours of the day only
        {TimeSpan(0, 49, 0, 5), "hh\\:mm\\:ss", "01:00:05"},
        {longRun, "mm\\:ss", "03:04"},
        {longRun, "dd", "01"},
        {longRun, "%d", "1"},
        {longRun, "d\\.hh\\:mm\\:ss\\.fff", "1.02:03:04.567"},
        {longRun, "h' h 'm' min'", "2 h 3 min"},
        {longRun, "ss\\.FFFF", "04.567"},
        {longRun, "", "1.02:03:04.5670000"},
        {longRun, "c", "1.02:03:04.5670000"},
        {TimeSpan(0, 5, 0), "c", "00:05:00"},
        {-TimeSpan(0, 5, 0), "c", "-00:05:00"},
        {-TimeSpan(0, 5, 7), "mm\\:ss", "05:07"},  // custom text has no sign
        {longRun, "g", "1:2:03:04.567"},
        {TimeSpan(2, 3, 4), "g", "2:03:04"},
        {longRun, "G", "1:02:03:04.5670000"},
        {longRun, "hh:mm", "1.02:03:04.5670000"},  // unescaped ':' does not parse
        {longRun, "hhh", "1.02:03:04.5670000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format;
}

TEST_F(TimeSpanTest, SpanPartsAndTotals) {
    const TimeSpan s = TimeSpan::FromMilliseconds(93'784'005.5);  // 1 day 02:03:04.0055
    // A tick is 100 ns, 10,000 to the millisecond: 93,784,005.5 x 10,000 = 937,840,055,000.
    EXPECT_EQ(s.Ticks(), 937'840'055'000);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    // The part drops the half millisecond that the total below keeps.
    EXPECT_EQ(s.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(s.TotalMilliseconds(), 93'784'005.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(1.5).TotalMinutes(), 90);
    EXPECT_EQ((-s).Hours(), -2);
    // NaN becomes zero, while a value beyond the tick range stops at its end instead of wrapping.
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(TimeSpanTest, SpanTryParse) {
    struct Case {
        const char* text;
        bool ok;
        TimeSpan expected;
    };
    const Case cases[] = {
        {"01:02:03", true, TimeSpan(1, 2, 3)},
        {" 1.02:03:04.5 ", true, TimeSpan(1, 2, 3, 4, 500)},
        {"-00:05:00", true, -TimeSpan(0, 5, 0)},
        {"10:30", true, TimeSpan(10, 30, 0)},
        {"24:00:00", false, TimeSpan()},
        {"01:60:00", false, TimeSpan()},
        {"1:2:3x", false, TimeSpan()},
        {"", false, TimeSpan()},
        {"abc", false, TimeSpan()},
        // The ends of the range, and just past them.
        {"10675199.02:48:05.4775807", true, TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::max())},
        {"-10675199.02:48:05.4775808", true, TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::min())},
        {"10675199.02:48:05.4775808", false, TimeSpan()},
        {"10675199.23:59:59.9999999", false, TimeSpan()},
    };
    for (const auto& c : cases) {
        // Starts nonzero to show that a failed parse writes zero: an `out` left alone would still
        // hold 12345 and miss the expected empty span.
        TimeSpan out(12345);
        EXPECT_EQ(TimeSpan::TryParse(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

}  // namespace
}  // namespace engine
