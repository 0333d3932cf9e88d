// Composite formats as the localisation tables give them ("{0,-8:0.##}"), with their arguments, and the
// invariant number parses.
// Input: the format, then optionally a NUL and bytes that make the arguments.
// seeds: platform/engine/tests/StringFormatTest.cpp res/Localization.csv

#include "platform/engine/StringFormat.h"
#include "tests/support/FuzzTarget.h"

#include <cmath>
#include <fuzzer/FuzzedDataProvider.h>
#include <vector>

namespace {

using engine::FormatArg;
using engine::StringFormat;

// Used when the input has no NUL, so that a bare format still meets values of several kinds. There
// are eight, for {0} to {7}; the unsigned one is the largest 64-bit value, which no signed type of
// that width can hold.
std::vector<FormatArg> DefaultArgs() {
    return {FormatArg(42),
            FormatArg(-3.25),
            FormatArg("ab"),
            FormatArg(std::uint64_t{18446744073709551615u}),
            FormatArg(1.5f),
            FormatArg(engine::CivilTime::Make(2024, 2, 29, 13, 5, 9, 7)),
            FormatArg(engine::TimeSpan::FromSeconds(-93784.5)),
            FormatArg(true)};
}

// The first draw picks the kind and the next one its value. The draw ends at 9, so default stands
// for exactly one kind, the date.
FormatArg ArgFrom(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 9)) {
        case 0:
            return FormatArg(in.ConsumeIntegral<std::int32_t>());
        case 1:
            return FormatArg(in.ConsumeIntegral<std::int64_t>());
        case 2:
            return FormatArg(in.ConsumeIntegral<std::uint64_t>());
        case 3:
            return FormatArg(in.ConsumeIntegral<std::uint8_t>());
        case 4:
            return FormatArg(in.ConsumeFloatingPoint<double>());
        case 5:
            return FormatArg(in.ConsumeFloatingPoint<float>());
        case 6:
            // The string may end before 64 characters: a backslash followed by another character
            // that is not a backslash closes it, which leaves bytes for later arguments.
            return FormatArg(in.ConsumeRandomLengthString(64));
        case 7:
            return FormatArg(in.ConsumeBool());
        case 8:
            return FormatArg(engine::TimeSpan::FromTicks(in.ConsumeIntegral<std::int64_t>()));
        default:
            return FormatArg(engine::CivilTime::FromEpochMs(
                in.ConsumeIntegralInRange<std::int64_t>(-62135596800000, 253402300799999)));
    }
}

}  // namespace

// The text before the NUL plays three parts: composite format, format for each single argument,
// and number to parse.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = testsupport::FuzzText(data, size);
    const std::size_t nul = input.find('\0');
    const std::string_view format = input.substr(0, nul);
    std::vector<FormatArg> args;
    if (nul == std::string_view::npos) {
        args = DefaultArgs();
    } else {
        // Each argument uses up at least the byte that picks its kind, so the loop ends. A NUL at
        // the very end leaves the list empty, and then every placeholder points past the
        // arguments.
        FuzzedDataProvider in(data + nul + 1, size - nul - 1);
        while (in.remaining_bytes() > 0 && args.size() < 10) args.push_back(ArgFrom(in));
    }
    StringFormat::FormatArgs(format, args);
    for (const FormatArg& arg : args) StringFormat::ToString(arg, format);

    // What a parse accepts prints back to the same value.
    std::int64_t whole = 0;
    // Values are compared rather than texts, because an accepted text need not be the form that
    // ToString prints.
    if (StringFormat::TryParseLong(format, whole)) {
        std::int64_t again = 0;
        FUZZ_CHECK(StringFormat::TryParseLong(StringFormat::ToString(whole), again) && again == whole);
    }
    double number = 0;
    // NaN never equals itself and would fail the check below, so only finite numbers go through
    // the round trip.
    if (StringFormat::TryParseDouble(format, number) && std::isfinite(number)) {
        double again = 0;
        FUZZ_CHECK(StringFormat::TryParseDouble(StringFormat::ToString(number, "R"), again) && again == number);
    }
    // The narrower parses get the same text, including numbers such as 3000000000 that fit a long
    // but not an int. Their results are not checked.
    std::int32_t small = 0;
    float single = 0;
    StringFormat::TryParseInt(format, small);
    StringFormat::TryParseFloat(format, single);
    return 0;
}
