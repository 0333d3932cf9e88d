// The number lists inside the user-data record: purchase amounts and days.
// seeds: protocol/tests/TextFormTest.cpp
// dict: json

#include "protocol/JsonValueList.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::JsonValueList;
    const std::string_view text = testsupport::FuzzText(data, size);
    std::string error;
    if (const auto amounts = JsonValueList::ReadAmounts(text, &error)) {
        FUZZ_CHECK(JsonValueList::ReadAmounts(JsonValueList::WriteAmounts(*amounts)) == amounts);
    } else {
        FUZZ_CHECK(!error.empty());
    }
    if (const auto days = JsonValueList::ReadDays(text)) {
        FUZZ_CHECK(JsonValueList::ReadDays(JsonValueList::WriteDays(*days)) == days);
    }
    return 0;
}
