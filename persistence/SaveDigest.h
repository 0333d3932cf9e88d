#pragma once

#include <string>
#include <string_view>

namespace game {

// The integrity check of a save copy: the SHA-256 of its bytes as 64 lower-case hex digits, kept in a file beside
// the copy ("<copy>.sha256"). A copy whose digest file exists and does not name its bytes is damaged, whatever
// its content looks like.
class SaveDigest {
public:
    static constexpr std::string_view kSuffix = ".sha256";

    // 64 lower-case hex digits.
    static std::string Of(std::string_view bytes);
    // The digest file's text (surrounding white space allowed) names these bytes.
    static bool Matches(std::string_view digestText, std::string_view bytes);
};

}  // namespace game
