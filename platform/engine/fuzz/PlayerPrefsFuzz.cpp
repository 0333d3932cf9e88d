// Preferences files: a JSON object of "int", "float" and "string" sections.
// seeds: platform/engine/tests/PlayerPrefsTest.cpp
// dict: json

#include "platform/engine/PlayerPrefs.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::PlayerPrefs;
    const std::string_view text = testsupport::FuzzText(data, size);
    // Whatever a value holds, writing never throws.
    PlayerPrefs::WriteText({{std::string(text), std::string(text)}});
    const auto values = PlayerPrefs::ReadText(text, "fuzz.json");
    if (!values) return 0;
    const auto again = PlayerPrefs::ReadText(PlayerPrefs::WriteText(*values), "again.json");
    FUZZ_CHECK(again && *again == *values);
    return 0;
}
