#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

// How the AI record's text values read, shared by the AI library's loader and the stream writer so that
// both forms of the library hold the same numbers.
class AIValueText {
public:
    // Decimal with an optional sign and blanks around it; anything else (or out of range) reads 0.
    static std::int32_t Int(std::string_view text);
    // The comma-separated fields, at least one.
    static std::vector<std::string_view> Fields(std::string_view text);
    // A list choice: the integer in the second field, 0 when there is none.
    static std::int32_t ListChoice(std::string_view text);
    // A pair a,b; text without a comma reads [0, 0], extra fields are ignored.
    static std::vector<std::int32_t> Pair(std::string_view text);
    static std::vector<std::int32_t> Array(std::string_view text);
};

}  // namespace game
