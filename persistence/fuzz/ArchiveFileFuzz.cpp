// A player save file from arbitrary bytes, in any of its three content forms ("aB19/" + Base64, "1234" + Base64,
// plain JSON): the load must never crash, hang or read out of range, and a file that loads writes back.
#include "persistence/ArchiveData.h"
#include "persistence/Base64Encoder.h"
#include "platform/engine/Files.h"
#include "tests/support/FuzzPersistentRoot.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::WriteFuzzPersistentFile(data, size, "GameArchives/Default");
    engine::Files::SetFlushEnabled(false);
    game::ArchiveData save("Default");
    save.Load();
    if (!save.IsLoad()) __builtin_trap();
    // The lenient decoder alone, on the same bytes.
    try {
        game::Base64Encoder::FromBase64String(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
    }
    if (!save.SaveImmediately()) __builtin_trap();
    return 0;
}
