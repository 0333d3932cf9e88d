// A player save file from arbitrary bytes, in any of its three content forms ("aB19/" + Base64, "1234" + Base64,
// plain JSON), with or without a digest file beside it: the load must never crash, hang or read out of range,
// and a file that loads writes back. A first byte of 1 writes the copy's own digest beside it, of 2 the next 64
// bytes as its digest; any other first byte belongs to the copy.
#include "persistence/ArchiveData.h"
#include "persistence/Base64Encoder.h"
#include "persistence/SaveDigest.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "tests/support/FuzzPersistentRoot.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const char mode = !bytes.empty() && (bytes[0] == 1 || bytes[0] == 2) ? bytes[0] : 0;
    std::string digest;
    if (mode != 0) bytes.remove_prefix(1);
    if (mode == 1) digest = game::SaveDigest::Of(bytes);
    if (mode == 2) {
        digest = std::string(bytes.substr(0, std::min<std::size_t>(64, bytes.size())));
        bytes.remove_prefix(digest.size());
    }
    testsupport::WriteFuzzPersistentFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                         "GameArchives/Default");
    if (mode != 0)
        std::ofstream(engine::Application::persistentDataPath() + "/GameArchives/Default.sha256", std::ios::binary)
            << digest;
    engine::Files::SetFlushEnabled(false);
    game::ArchiveData save("Default");
    save.Load();
    if (!save.IsLoad()) __builtin_trap();
    // The strict decoder alone, on the same bytes.
    try {
        game::Base64Encoder::FromBase64String(bytes);
    } catch (const std::invalid_argument&) {
    }
    if (!save.SaveImmediately()) __builtin_trap();
    return 0;
}
