#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// The text rules of data-table cells, shared by the container and the data packer so
// that what the packer accepts is what the game reads.
class GameDataCellText {
public:
    // Between the sprite name and the atlas address of a sprite cell.
    static constexpr std::string_view kSpriteSeparator = "-|-|-";

    // Every part, empty ones included.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
    // A decimal integer with an optional sign and surrounding blanks.
    static std::optional<int> ParseInt(std::string_view text);
    // A decimal byte 0 to 255 with surrounding blanks.
    static std::optional<std::uint8_t> ParseByte(std::string_view text);
    // One or two hexadecimal digits.
    static std::optional<std::uint8_t> ParseHexByte(std::string_view text);
};

}  // namespace game
