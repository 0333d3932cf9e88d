// What the device's time-zone helper answers for a zone: "Key:value" fields joined with "|".
// seeds: framework/sdk/tests/TimeZoneHelperTest.cpp

#include "framework/sdk/TimeZoneHelper.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto info = game::TimeZoneHelper::ParseZoneInfo(testsupport::FuzzText(data, size));
    if (info) FUZZ_CHECK(size > 0);
    return 0;
}
