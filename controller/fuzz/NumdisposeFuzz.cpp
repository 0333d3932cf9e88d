// The world boss screens' shortened numbers: any bytes as the number text. A text that is not all digits, or too
// long for the suffixes, comes back as it is; a shortened one is at most six digits, commas and one suffix.
// seeds: controller/modes/tests/ModesTest.cpp
#include "controller/GameManager.h"
#include "tests/support/FuzzTarget.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string num(testsupport::FuzzText(data, size));
    const std::string out = game::GameManager::Numdispose(num);
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const bool digits = std::all_of(num.begin(), num.end(), digit);
    if (!digits || num.size() < 4 || num.size() > 29) {
        FUZZ_CHECK(out == num);
        return 0;
    }
    const auto count = static_cast<std::size_t>(std::count_if(out.begin(), out.end(), digit));
    if (num.size() < 6) {
        FUZZ_CHECK(count == num.size());
    } else {
        // Leading zeros leave fewer digits: "072884" is "73K".
        FUZZ_CHECK(count >= 1 && count <= 6);
        FUZZ_CHECK(!digit(out.back()));
    }
    return 0;
}
