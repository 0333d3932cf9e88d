// Date and time-span formats and their exact parses.
// Input: the format, then optionally a NUL, the text to parse, another NUL and bytes that make the values.
// seeds: platform/engine/tests/DateFormatTest.cpp platform/engine/tests/TimeSpanTest.cpp

#include "platform/engine/DateFormat.h"
#include "platform/engine/TimeSpan.h"
#include "tests/support/FuzzTarget.h"

#include <fuzzer/FuzzedDataProvider.h>

// Results of the date calls are dropped, so those only have to return. Time spans are held to
// more: a text that parses must survive being printed and parsed again, and any tick count must
// survive the "c" format.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::CivilTime;
    using engine::DateFormat;
    using engine::TimeSpan;
    const std::string_view input = testsupport::FuzzText(data, size);
    const std::size_t first = input.find('\0');
    const std::string_view format = input.substr(0, first);
    // Without a NUL the format doubles as the text to parse, and the fixed values below are used.
    std::string_view text = format;
    std::int64_t ms = 1709211909007;  // 2024-02-29 13:05:09.007
    std::int64_t ticks = -937845000000;
    if (first != std::string_view::npos) {
        const std::size_t second = input.find('\0', first + 1);
        // For "yyyy", NUL, "2024", NUL the positions are 4 and 9, so the length is 9 - 4 - 1 = 4.
        text = input.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
        if (second != std::string_view::npos) {
            // With no bytes after the second NUL, the provider returns the low end of each range,
            // so ticks becomes the smallest 64-bit value.
            FuzzedDataProvider in(data + second + 1, size - second - 1);
            ms = in.ConsumeIntegralInRange<std::int64_t>(-62135596800000, 253402300799999);
            ticks = in.ConsumeIntegral<std::int64_t>();
        }
    }
    const CivilTime time = CivilTime::FromEpochMs(ms);
    const std::string shown = DateFormat::Format(time, format);
    CivilTime parsed;
    // No equality is asked for, since a format such as "yyyy" drops part of the time.
    DateFormat::TryParseExact(shown, format, parsed);
    DateFormat::TryParseExact(text, format, parsed);

    const TimeSpan span = TimeSpan::FromTicks(ticks);
    span.ToString(format);
    TimeSpan read;
    if (TimeSpan::TryParse(text, read)) {
        TimeSpan again;
        FUZZ_CHECK(TimeSpan::TryParse(read.ToString(), again) && again.Ticks() == read.Ticks());
    }
    FUZZ_CHECK(TimeSpan::TryParse(span.ToString("c"), read) && read.Ticks() == span.Ticks());
    return 0;
}
