#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A radix-64 codec over a 64-character alphabet: a character's index is its 6-bit value, in the standard bit
// order (the first character carries the top six bits of the first byte).
class BaseEncoder {
public:
    static constexpr char PaddingChar = '=';
    // Characters at or above this code are not part of any alphabet and fail a decode.
    static constexpr std::size_t kMapSize = 123;

    virtual ~BaseEncoder() = default;

    // Empty bytes give the empty text; with padding the text length is a multiple of four.
    std::string ToBase(std::span<const std::uint8_t> bytes) const;
    // Accepts padded and unpadded text. Characters below code 123 that are not in the alphabet count as zero
    // bits. Throws std::invalid_argument for a length of 4k + 1 or a character of code 123 or more. Never reads
    // past the text or writes past the result.
    std::vector<std::uint8_t> FromBase(std::string_view text) const;

    std::string CharacterSet;
    std::array<std::uint8_t, kMapSize> Map{};
    bool PaddingEnabled = true;

protected:
    // Fills `Map` from `CharacterSet`.
    void Create();
};

}  // namespace game
