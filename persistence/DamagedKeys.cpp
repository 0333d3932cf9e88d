/*
 * Compares the keys of a JSON object with the expected names and describes the first missing name
 * that has an unknown near match, or returns an empty text.
 */
#include "persistence/DamagedKeys.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

std::string DamagedKeys::Find(const nlohmann::json& object, const std::vector<std::string_view>& expected) {
    if (!object.is_object()) return {};
    for (const std::string_view name : expected) {
        if (object.contains(name)) continue;
        for (const auto& item : object.items()) {
            const std::string& key = item.key();
            // An expected key is not taken as a damaged one: with "mA" and "mB" expected and "mB"
            // alone present, the two differ in one character, yet nothing is reported.
            if (key.size() != name.size() ||
                std::find(expected.begin(), expected.end(), std::string_view(key)) != expected.end())
                continue;
            int differing = 0;
            for (std::size_t i = 0; i < key.size(); ++i) differing += key[i] != name[i] ? 1 : 0;
            if (differing <= 2)
                return fmt::format("the key \"{}\" is missing beside the damaged key \"{}\"", name, key);
        }
    }
    return {};
}

}  // namespace game
