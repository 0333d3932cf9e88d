#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The flag sprite of a country code ("us" and "US" alike): "Textures/Icon_Country/Flag/<CODE>@3x" when the
// packaged list names the code, else the world flag's path, so that a player's flag always shows something.
std::string FlagSpritePath(std::string_view code);

// The packaged flag codes in their listed order (the world's and the continents' last); empty when the list is
// missing.
const std::vector<std::string>& FlagCodes();

// The world flag's code, the fallback of every unknown or empty code.
inline constexpr std::string_view kWorldFlagCode = "WW";

// The codes of a flag list's text: one a line, upper-cased; blank lines and lines from '#' are skipped, and so
// is any line that is not 2 or 3 letters, each with one warning.
std::vector<std::string> ParseFlagCodes(std::string_view text);

}  // namespace game
