// The minimal XML attribute reader (rich-text tags): names kept or hashed, values by position.
// seeds: framework/tests/HelpersTest.cpp

#include "framework/XmlUtils.h"
#include "tests/support/FuzzTarget.h"

// Runs the attribute reader over the same bytes twice, first keeping names and then hashing them,
// with a fresh position and list for each pass. Both passes must stop inside the text and report
// value ranges that lie within it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = testsupport::FuzzText(data, size);
    for (bool hashed : {false, true}) {
        int at = 0;
        std::vector<game::XmlAttribute> attributes;
        game::XmlUtils::ParseAttributes(text, at, attributes, '>', '/', hashed);
        FUZZ_CHECK(at >= 0 && static_cast<std::size_t>(at) <= text.size());
        for (const game::XmlAttribute& a : attributes) {
            FUZZ_CHECK(a.ValueStart >= 0 && a.ValueLength >= 0);
            // Both parts are widened before the addition, so two large int values cannot overflow
            // and slip past the bound.
            FUZZ_CHECK(static_cast<std::size_t>(a.ValueStart) + static_cast<std::size_t>(a.ValueLength) <= text.size());
            FUZZ_CHECK(a.Name.has_value() != hashed);
        }
    }
    return 0;
}
