#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Plain collections kept as JSON text inside a larger record: a string list as [{"value": s}, ...], a string map
// as [{"key": k, "value": v}, ...] and a counter map as [{"key": k, "value": n}, ...], in the collection's order.
// Pure functions: they touch no save object.
//
// Readers walk the children of the root (the elements of an array, the member values of an object) and skip a
// child that is not an object of the right shape; a later duplicate key replaces the earlier one. Text that is not
// JSON throws (nlohmann::json::exception) to the caller, whose section loader reports it.
class JsonListText {
public:
    static std::string GenerateJsonStr(const std::vector<std::string>& list);
    static std::string GenerateJsonStr(const std::map<std::string, std::string>& map);
    static std::string GenerateJsonStr(const std::map<std::string, std::int32_t>& map);

    // `out` is always a new collection; false for an empty text.
    static bool LoadFromJsonStr(std::string_view text, std::vector<std::string>& out);
    static bool LoadFromJsonStr(std::string_view text, std::map<std::string, std::string>& out);
    // Fills the caller's map: an empty text leaves it as it was; any other text clears it first (so text that
    // fails to parse leaves it empty). Numbers are truncated toward zero into 32 bits.
    static void LoadFromJsonStr(std::map<std::string, std::int32_t>& map, std::string_view text);
};

}  // namespace game
