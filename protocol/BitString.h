#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Claim flags as text, one character per flag, flag 0 first: "1" set, "0" clear.
class BitString {
public:
    static std::string Write(const std::vector<bool>& flags);
    // One flag per character (a UTF-8 code point; each invalid byte sequence is one character too); only the
    // digit 1 reads as set, any other character as clear.
    static std::vector<bool> Read(std::string_view text);
};

}  // namespace game
