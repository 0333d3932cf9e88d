#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// The one rule for pictures that come from the network (offer banners, profile pictures): where they are
// stored and how large they may be. The file name is never taken from the address, so an address cannot name a
// path: it is the address's MD5 as 32 lower-case hexadecimal digits.
class DownloadedImageFile {
public:
    // A body larger than this is not written.
    static constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;
    // A picture with a longer side is not written.
    static constexpr int kMaxSide = 4096;

    static std::string NameFor(std::string_view url);
    // One path component of [0-9A-Za-z._-], other than "." and "..".
    static bool IsPlainName(std::string_view name);
    static bool IsHttps(std::string_view url);
};

}  // namespace game
