// The packaged login reply: a RespLogin in the proto3 JSON mapping.
// seeds: res/loginData2.json protocol/tests/LoginReplyReaderTest.cpp protocol/tests/TextFormTest.cpp
// dict: json

#include "protocol/LoginReplyReader.h"
#include "protocol/MessageText.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto reply = game::LoginReplyReader::Read(testsupport::FuzzText(data, size), &error);
    FUZZ_CHECK(reply != nullptr || !error.empty());
    if (!reply) return 0;
    std::string again;
    const auto reread = game::LoginReplyReader::Read(game::MessageText::ToJson(*reply), &again);
    FUZZ_CHECK(reread != nullptr);
    FUZZ_CHECK(reread->SerializeAsString() == reply->SerializeAsString());
    return 0;
}
