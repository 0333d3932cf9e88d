/*
 * Pins down how numbers become text, how composite format strings are filled, and how text is
 * parsed back into numbers. Number formats run through one table of value, format and expected
 * text. The composite and alignment tests also check the warnings that unusable items log, through
 * a LogCapture that lives while they run. Parsing reports failure by its return value and leaves
 * zero in the output.
 */
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

// One row of the number table. FormatArg lets integers, floats, doubles and bools share one array.
struct NumberCase {
    FormatArg value;
    const char* format;
    const char* expected;
};

class StringFormatTest : public ::testing::Test {
protected:
    // Silencing the console does not stop LogCapture from seeing lines, and the warning checks
    // below rely on that.
    void SetUp() override { Log::SetConsole(false); }
};

TEST_F(StringFormatTest, NumberFormats) {
    // Ties round away from zero: 2.5 as F0 gives 3, and -0.5 as N0 gives -1. The integer's width
    // decides its hex form, so -1 takes eight digits as int and sixteen as int64_t. Each comma
    // after the last digit divides by 1000, so 1500000 with "0,,M" becomes 1.5 and prints as 2M.
    // Semicolons part the positive, negative and zero sections.
    const NumberCase cases[] = {
        {42, "", "42"},
        {-7, "D4", "-0007"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
        {1234567.891, "N", "1,234,567.89"},
        {1234567, "N0", "1,234,567"},
        {-0.5, "N0", "-1"},
        {2.5, "F0", "3"},
        {1.005, "F2", "1.01"},  // cut to 15 digits first: 1.00500000000000
        {0.1234, "P1", "12.3 %"},
        {3.14159, "F", "3.14"},
        {1.5, "E2", "1.50E+000"},
        {0.1, "", "0.1"},
        {1e15, "", "1E+15"},
        {123456789012.0, "", "123456789012"},
        {1e-5, "", "1E-05"},
        {0.0001, "", "0.0001"},
        {2.0, "", "2"},
        {0.3f, "", "0.3"},
        {1.0f / 3.0f, "F9", "0.333333300"},  // floats keep 7 digits
        {2.0, "0.##", "2"},
        {2.456, "0.##", "2.46"},
        {-2.455, "0.##", "-2.46"},
        {0.004, "0.##", "0"},
        {12, "000000000", "000000012"},
        {1234567.5, "#,##0.00", "1,234,567.50"},
        {0.256, "0.0%", "25.6%"},
        {1500000, "0,,M", "2M"},
        {-3, "0;(0);zero", "(3)"},
        {0, "0;(0);zero", "zero"},
        {5, "'#'0", "#5"},
        {7, "\\#0", "#7"},
        {123, "#", "123"},
        {0, "#", ""},
        {0.5, "#.##", ".5"},
        {12345, "00.0", "12345.0"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
        {true, "", "True"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringFormat::ToString(c.value, c.format), c.expected) << c.format;
}

TEST_F(StringFormatTest, CompositeFormats) {
    LogCapture log;
    EXPECT_EQ(StringFormat::Format("{0}-{1}", 3, "b"), "3-b");
    EXPECT_EQ(StringFormat::Format("x{0}", 12), "x12");
    EXPECT_EQ(StringFormat::Format("[{0,5}|{1,-4}]", 42, "ab"), "[   42|ab  ]");
    EXPECT_EQ(StringFormat::Format("{0:0.##}%", 12.345), "12.35%");
    EXPECT_EQ(StringFormat::Format("{{{0}}}", 1), "{1}");
    // An argument the format never mentions is ignored without a warning.
    EXPECT_EQ(StringFormat::Format("{1}{0}", "a", "b", "extra"), "ba");
    EXPECT_EQ(log.WarningCount(), 0u);

    // Never throws: what cannot be filled stays as written, with a log line each.
    EXPECT_EQ(StringFormat::Format("{0} and {1}", "one"), "one and {1}");
    EXPECT_EQ(StringFormat::Format("{x} {0"), "{x} {0");
    EXPECT_EQ(StringFormat::Format("D{0:D3}", 2.5), "D2.5");
    // The missing {1} gives one warning, {x} and the unclosed {0 give one each, and D3 on the
    // fraction 2.5 gives the fourth.
    EXPECT_EQ(log.WarningCount(), 4u);
    EXPECT_TRUE(log.Contains("{1}"));
}

TEST_F(StringFormatTest, AlignmentCountsUtf16Units) {
    // The first text is two bytes but one UTF-16 unit, so width 4 adds three spaces. The second is
    // four bytes and a surrogate pair, so it adds two.
    EXPECT_EQ(StringFormat::Format("{0,4}", "\xC3\xA9"), "   \xC3\xA9");
    EXPECT_EQ(StringFormat::Format("{0,4}", "\xF0\x9F\x98\x80"), "  \xF0\x9F\x98\x80");
}

TEST_F(StringFormatTest, AlignmentPastTheCapIsLoggedAndLeftOut) {
    // A width of 1000 is still honoured on either side; the second result is one longer because of
    // the literal bar.
    EXPECT_EQ(StringFormat::Format("{0,1000}", "x").size(), 1000u);
    EXPECT_EQ(StringFormat::Format("{0,-1000}|", "x").size(), 1001u);
    LogCapture log;
    // One past the cap, both ends of the int range and a number too long for 64 bits must end
    // alike, in unpadded text and a warning.
    for (const char* format : {"[{0,1001}]", "[{0,2000000000}]", "[{0,-2147483648}]", "[{0,99999999999999999999}]"}) {
        EXPECT_EQ(StringFormat::Format(format, "x"), "[x]") << format;
        EXPECT_TRUE(log.Contains("the item is written unaligned", LogLevel::Warning)) << format;
        // Without this, a warning from one format would satisfy the check for the next.
        log.Clear();
    }
}

TEST_F(StringFormatTest, Parses) {
    int32_t i = 9;
    EXPECT_TRUE(StringFormat::TryParseInt(" +12 ", i));
    EXPECT_EQ(i, 12);
    EXPECT_TRUE(StringFormat::TryParseInt("-2147483648", i));
    EXPECT_EQ(i, INT32_MIN);
    for (const char* bad : {"", "2147483648", "1.5", "12a", "--1", "+"}) {
        // Set to nonzero before each try, so the zero checked below must come from the failed
        // parse.
        i = 9;
        EXPECT_FALSE(StringFormat::TryParseInt(bad, i)) << bad;
        EXPECT_EQ(i, 0) << bad;
    }
    double d = 9;
    EXPECT_TRUE(StringFormat::TryParseDouble("1,234.5", d));
    EXPECT_DOUBLE_EQ(d, 1234.5);
    EXPECT_TRUE(StringFormat::TryParseDouble("-1e3", d));
    EXPECT_DOUBLE_EQ(d, -1000);
    EXPECT_TRUE(StringFormat::TryParseDouble(".5", d));
    EXPECT_DOUBLE_EQ(d, 0.5);
    EXPECT_FALSE(StringFormat::TryParseDouble("1.2.3", d));
    EXPECT_EQ(d, 0);
    EXPECT_FALSE(StringFormat::TryParseDouble("abc", d));
    float f = 0;
    EXPECT_TRUE(StringFormat::TryParseFloat("12.5", f));
    EXPECT_FLOAT_EQ(f, 12.5f);
}

}  // namespace
}  // namespace engine
