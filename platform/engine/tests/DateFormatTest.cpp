/*
 * Checks how civil times are written by a pattern and read back from text, mostly through tables
 * of cases that one loop runs. Formatting is tried both directly and through the composite
 * "{0:...}" form, where time spans take part as well. Parsing is strict: the whole text has to fit
 * the pattern, and a refusal resets the output.
 */
#include "platform/engine/DateFormat.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/TimeSpan.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class DateFormatTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsole(false); }
};

struct DateCase {
    CivilTime time;
    const char* format;
    const char* expected;
};

TEST_F(DateFormatTest, Patterns) {
    const CivilTime evening = CivilTime::Make(2024, 3, 7, 21, 5, 9, 45);
    const CivilTime midnight = CivilTime::Make(2009, 12, 31);
    // A letter on its own names a whole standard pattern, while inside a longer pattern it is a
    // single field: "d" gives the full date, but "%d" gives just the day, 7. The empty pattern
    // gives date and time with seconds. Quotes and backslashes keep letters literal, so "\\a\\t"
    // prints "at" and not an AM/PM mark.
    const DateCase cases[] = {
        {evening, "dd/MM/yyyy HH:mm", "07/03/2024 21:05"},
        {evening, "MM/dd/yyyy", "03/07/2024"},
        {evening, "HH:mm", "21:05"},
        {evening, "g", "03/07/2024 21:05"},
        {evening, "T", "21:05:09"},
        {evening, "d", "03/07/2024"},
        {evening, "t", "21:05"},
        {evening, "", "03/07/2024 21:05:09"},
        {evening, "%d", "7"},
        {evening, "d/M/yy H:m:s", "7/3/24 21:5:9"},
        {evening, "hh:mm tt", "09:05 PM"},
        {midnight, "h tt", "12 AM"},
        {evening, "HH:mm:ss.fff", "21:05:09.045"},
        {evening, "ss.fffff FF", "09.04500 04"},
        {evening, "ddd, dd MMM yyyy", "Thu, 07 Mar 2024"},
        {evening, "D", "Thursday, 07 March 2024"},
        {evening, "'Day' d \\a\\t H\"h\"", "Day 7 at 21h"},
        {evening, "yyyy-MM-dd", "2024-03-07"},
        {evening, "s", "2024-03-07T21:05:09"},
        {midnight, "yy", "09"},
        {CivilTime{.year = 2024, .month = 3, .day = 10}, "dddd", "Sunday"},  // fields filled by hand
    };
    for (const auto& c : cases) EXPECT_EQ(DateFormat::Format(c.time, c.format), c.expected) << c.format;
}

TEST_F(DateFormatTest, CompositeArguments) {
    const CivilTime start = CivilTime::Make(2024, 3, 7, 12, 0);
    const CivilTime end = CivilTime::Make(2024, 3, 7, 14, 30);
    EXPECT_EQ(StringFormat::Format("{0:HH:mm}-{1:HH:mm}", start, end), "12:00-14:30");
    EXPECT_EQ(StringFormat::Format("{0:g}|{1}", end, TimeSpan(1, 2, 3)), "03/07/2024 14:30|01:02:03");
    // The span is 25 hours and 7 minutes. The hh field shows the hours left after whole days, 25 -
    // 24 = 1, and the width of 10 pads the five characters of "01:07" with five spaces on the
    // left.
    EXPECT_EQ(StringFormat::Format("{0,10:hh\\:mm}", TimeSpan(0, 25, 7, 0)), "     01:07");
}

struct ParseCase {
    const char* text;
    const char* format;
    bool ok;
    CivilTime expected;
};

TEST_F(DateFormatTest, TryParseExact) {
    const CivilTime zero = CivilTime::Make(1, 1, 1);
    // Fields that the pattern lacks come from 1 January of year 1 at midnight, so a time alone
    // gives a date in year 1. Two-digit years are split between centuries: 24 becomes 2024 and 45
    // becomes 1945. A trailing space, a wrong separator or an hour past the range of its field
    // makes the whole parse fail.
    const ParseCase cases[] = {
        {"07/03/2024 21:05", "dd/MM/yyyy HH:mm", true, CivilTime::Make(2024, 3, 7, 21, 5)},
        {"12/31/1999", "MM/dd/yyyy", true, CivilTime::Make(1999, 12, 31)},
        {"7/3/24", "d/M/yy", true, CivilTime::Make(2024, 3, 7)},
        {"1/1/45", "d/M/yy", true, CivilTime::Make(1945, 1, 1)},
        {"09:05 PM", "hh:mm tt", true, CivilTime::Make(1, 1, 1, 21, 5)},
        {"12:00 am", "hh:mm tt", true, zero},
        {"12:30", "hh:mm", true, CivilTime::Make(1, 1, 1, 12, 30)},
        {"21:05:09.045", "HH:mm:ss.fff", true, CivilTime::Make(1, 1, 1, 21, 5, 9, 45)},
        {"03/07/2024 21:05", "g", true, CivilTime::Make(2024, 3, 7, 21, 5)},
        {"29/02/2024 00:00", "dd/MM/yyyy HH:mm", true, CivilTime::Make(2024, 2, 29)},
        {"29/02/2023 00:00", "dd/MM/yyyy HH:mm", false, zero},  // no such day
        {"31/04/2024 00:00", "dd/MM/yyyy HH:mm", false, zero},
        {"07/13/2024 10:00", "dd/MM/yyyy HH:mm", false, zero},
        {"07/03/2024 24:00", "dd/MM/yyyy HH:mm", false, zero},
        {"7/03/2024 21:05", "dd/MM/yyyy HH:mm", false, zero},  // two letters want two digits
        {"07/03/2024 21:05 ", "dd/MM/yyyy HH:mm", false, zero},
        {"07-03-2024 21:05", "dd/MM/yyyy HH:mm", false, zero},
        {"", "dd/MM/yyyy", false, zero},
        {"13:00 PM", "hh:mm tt", false, zero},
        {"07/03/2024", "q", false, zero},
        {"000000002024", "yyyyyyyyyyyy", true, CivilTime::Make(2024, 1, 1)},
        {"4294969320", "yyyyyyyyyy", false, zero},  // 2024 + 2^32: no year, though it wraps to 2024 in an int
    };
    for (const auto& c : cases) {
        // The output starts at a date that no case expects. A failed parse must therefore have set
        // it to year 1 itself, and one that left it untouched would show up.
        CivilTime out = CivilTime::Make(2000, 5, 5);
        EXPECT_EQ(DateFormat::TryParseExact(c.text, c.format, out), c.ok) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

}  // namespace
}  // namespace engine
