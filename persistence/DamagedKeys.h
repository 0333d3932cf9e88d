#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

// A key a damaged byte renamed: a key the reader expects is missing, and beside it is a key the reader does not
// know, of the same length, that differs from it in one or two characters (a flipped bit of Base64 text changes
// at most two bytes). Such a key would leave its value at its start silently. Other unknown keys (a newer
// build's) are no damage.
class DamagedKeys {
public:
    // "the key "X" is missing beside the damaged key "Y"" for the first such pair; empty when there is none.
    static std::string Find(const nlohmann::json& object, const std::vector<std::string_view>& expected);
};

}  // namespace game
