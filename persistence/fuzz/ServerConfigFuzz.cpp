// The packaged login reply from arbitrary bytes, applied as the start-up does: an unreadable reply applies
// nothing, a readable one applies every record it carries; never a crash, a hang or an out-of-range read.
#include "persistence/config/ServerConfig.h"
#include "persistence/fuzz/FuzzController.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static game::GameManager* const gm = [] {
        game::GameManager* made = game::StartFuzzController();
        game::ServerConfig::CheckNetTime(std::uint64_t{1'777'896'000'000});
        return made;
    }();
    if (!gm) return 0;
    game::ServerConfig::ApplyLoginText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
