// The idle reward's saved pending items: any bytes read as the JSON text; what is read writes itself back to a
// text that reads to the same entries.
// seeds: screens/modes/tests/TimeCollectTest.cpp
// dict: json
#include "screens/modes/TimeCollect.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::TimeCollect read;
    read.FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [kind, count] : read.entries) FUZZ_CHECK(count >= 0);
    const std::string text = read.ToJson();
    game::TimeCollect back;
    back.FromJson(text);
    FUZZ_CHECK(back.entries == read.entries);
    FUZZ_CHECK(back.ToJson() == text);
    return 0;
}
