// Base64 text as records travel in the save and in other messages.
// seeds: protocol/tests/TextFormTest.cpp

#include "protocol/Base64.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = testsupport::FuzzText(data, size);
    const std::optional<std::string> bytes = game::Base64::Decode(text);
    if (bytes) {
        // The writer's text for those bytes has the same shape and reads as the same bytes (the unused bits
        // of the last character may differ: "/9==" and "/w==" are both 0xFF).
        const std::string again = game::Base64::Encode(*bytes);
        FUZZ_CHECK(again.size() == text.size());
        FUZZ_CHECK(game::Base64::Decode(again) == bytes);
    }
    // Any bytes survive the writer and the reader.
    FUZZ_CHECK(game::Base64::Decode(game::Base64::Encode(text)) == std::string(text));
    return 0;
}
