// Claim flags as text, one character per flag.
// seeds: protocol/tests/TextFormTest.cpp

#include "protocol/BitString.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<bool> flags = game::BitString::Read(testsupport::FuzzText(data, size));
    FUZZ_CHECK(flags.size() <= size);
    FUZZ_CHECK(game::BitString::Read(game::BitString::Write(flags)) == flags);
    return 0;
}
