// A flag list of any text is read into codes of 2 or 3 upper-case letters, and every path built from a code
// stays under the flag folder.
// seeds: res/Textures/Icon_Country/FlagCodes.txt
#include "platform/engine/Log.h"
#include "ui/widgets/FlagSpritePath.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& code : game::ParseFlagCodes(text)) {
        if (code.size() < 2 || code.size() > 3) std::abort();
        for (char c : code)
            if (c < 'A' || c > 'Z') std::abort();
    }
    const std::string path = game::FlagSpritePath(text.substr(0, 8));
    if (path.rfind("Textures/Icon_Country/Flag/", 0) != 0 || path.find('/', 27) != std::string::npos) std::abort();
    return 0;
}
