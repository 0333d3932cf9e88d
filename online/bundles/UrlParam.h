#pragma once

#include <cstdint>
#include <string>

namespace game {

// One file to download: its address, its version (MD5) and the size the bundle list gives it (0: not listed), past
// which the transfer is stopped.
struct UrlParam {
    std::string url;
    std::string version;
    std::int64_t size = 0;
};

}  // namespace game
