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
    // Characters at or above this code are not part of any alphabet.
    static constexpr std::size_t kMapSize = 123;

    virtual ~BaseEncoder() = default;

    // Empty bytes give the empty text; with padding the text length is a multiple of four.
    std::string ToBase(std::span<const std::uint8_t> bytes) const;
    // Accepts padded and unpadded text and nothing else: throws std::invalid_argument for a character outside the
    // alphabet, a length of 4k + 1, padding that is not one or two "=" ending a whole group, or unused bits of
    // the last character that are not zero (so each byte string has one text). Never reads past the text or
    // writes past the result.
    std::vector<std::uint8_t> FromBase(std::string_view text) const;

    std::string CharacterSet;
    std::array<std::uint8_t, kMapSize> Map{};
    bool PaddingEnabled = true;

protected:
    // Fills `Map` from `CharacterSet`.
    void Create();

private:
    // The 6-bit value of an alphabet character; throws for any other.
    std::uint32_t ValueOf(char ch) const;
};

}  // namespace game
