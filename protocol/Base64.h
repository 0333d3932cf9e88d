#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks), the text form in which the save and the
// player snapshot carry binary records.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Refuses anything but the canonical shape: a length that is a multiple of four, alphabet characters only,
    // and at most two "=" at the very end. Empty text decodes to no bytes.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace game
