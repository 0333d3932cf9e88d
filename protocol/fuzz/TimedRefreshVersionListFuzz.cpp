// The timed refresh's version list: data name -> version.
// seeds: protocol/tests/TextFormTest.cpp
// dict: json

#include "protocol/TimedRefreshVersionList.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::TimedRefreshVersionList;
    std::string error;
    const auto table = TimedRefreshVersionList::Parse(testsupport::FuzzText(data, size), &error);
    FUZZ_CHECK(table || !error.empty());
    if (table) FUZZ_CHECK(TimedRefreshVersionList::Parse(TimedRefreshVersionList::Write(*table)) == table);
    return 0;
}
