// JSON as the SDK's messages and the server records are read; what is read writes and reads back the same.
// seeds: framework/sdk/tests/*.cpp
// dict: json

#include "framework/sdk/NimboJson.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::NimboJson;
    const auto node = NimboJson::Deserialize(testsupport::FuzzText(data, size));
    if (!node) return 0;
    const std::string text = NimboJson::Serialize(*node);
    const auto again = NimboJson::Deserialize(text);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(NimboJson::Serialize(*again) == text);
    return 0;
}
