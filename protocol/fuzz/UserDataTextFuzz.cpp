// The user-data record's text form in the player snapshot: "UD1" and the Base64 of the record.
// seeds: protocol/tests/TextFormTest.cpp protocol/tests/WireFormatTest.cpp

#include "protocol/UserDataText.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Result = game::UserDataText::ReadResult;
    UD record;
    std::string error;
    const Result result = game::UserDataText::Read(testsupport::FuzzText(data, size), record, &error);
    FUZZ_CHECK(result != Result::Failed || !error.empty());
    if (result != Result::Read) return 0;
    UD again;
    FUZZ_CHECK(game::UserDataText::Read(game::UserDataText::Write(record), again) == Result::Read);
    FUZZ_CHECK(again.SerializeAsString() == record.SerializeAsString());
    return 0;
}
