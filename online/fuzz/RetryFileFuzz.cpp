// A user's retry file from arbitrary bytes (save format): it loads as a cache (a damaged one as an empty cache),
// never with a damaged entry, and writes back.
// seeds: online/tests/NetConfigTest.cpp
// dict: json
#include "online/net/NetCaches.h"
#include "platform/engine/Files.h"
#include "tests/support/FuzzPersistentRoot.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::WriteFuzzPersistentFile(data, size, "GameArchives/player-1-netcache.text");
    engine::Files::SetFlushEnabled(false);
    game::NetCaches cache("player-1");
    for (const game::NetCache& e : cache.mList) {
        FUZZ_CHECK(e.data != nullptr);
        FUZZ_CHECK(e.tryCount >= 0);
    }
    FUZZ_CHECK(cache.SaveImmediately());
    return 0;
}
