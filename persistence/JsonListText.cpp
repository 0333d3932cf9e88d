/*
 * Turns string lists and string-keyed maps into JSON text and back. The writers build an ordered
 * array so that "key" comes before "value" in each element, and the readers share one walk over
 * the root's children, each applying its own test of an element's shape. Parse errors pass through
 * to the caller.
 */
#include "persistence/JsonListText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace game {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The whole text is parsed before the first visit, so malformed JSON throws before `visit` has
// added anything. A root that is a plain number or string has no children to offer and is ignored.
template <class F>
void ForEachChild(std::string_view text, F&& visit) {
    const Json root = Json::parse(text);
    if (!root.is_array() && !root.is_object()) return;
    for (const auto& child : root) {
        if (child.is_object()) visit(child);
    }
}

// The pointer refers into `obj` and is valid as long as that object lives; null covers both a
// missing member and one of another type.
const std::string* StringMember(const Json& obj, const char* key) {
    const auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

// The limits are checked before the cast, because converting an out-of-range double to an integer
// is undefined. So 3000000000 becomes 2147483647, -2.9 becomes -2, and NaN becomes 0.
std::int32_t ToInt32(double v) {
    if (std::isnan(v)) return 0;
    v = std::trunc(v);
    if (v <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (v >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

template <class Map>
std::string GenerateKeyed(const Map& map) {
    OrderedJson array = OrderedJson::array();
    for (const auto& [key, value] : map) {
        OrderedJson e = OrderedJson::object();
        e["key"] = key;
        e["value"] = value;
        array.push_back(std::move(e));
    }
    return array.dump();
}

}  // namespace

std::string JsonListText::GenerateJsonStr(const std::vector<std::string>& list) {
    OrderedJson array = OrderedJson::array();
    for (const std::string& s : list) array.push_back(OrderedJson{{"value", s}});
    return array.dump();
}

std::string JsonListText::GenerateJsonStr(const std::map<std::string, std::string>& map) {
    return GenerateKeyed(map);
}

std::string JsonListText::GenerateJsonStr(const std::map<std::string, std::int32_t>& map) {
    return GenerateKeyed(map);
}

bool JsonListText::LoadFromJsonStr(std::string_view text, std::vector<std::string>& out) {
    out = {};
    if (text.empty()) return false;
    ForEachChild(text, [&](const Json& child) {
        if (const std::string* v = StringMember(child, "value")) out.push_back(*v);
    });
    return true;
}

bool JsonListText::LoadFromJsonStr(std::string_view text, std::map<std::string, std::string>& out) {
    out = {};
    if (text.empty()) return false;
    ForEachChild(text, [&](const Json& child) {
        const std::string* k = StringMember(child, "key");
        const std::string* v = StringMember(child, "value");
        if (k && v) out[*k] = *v;
    });
    return true;
}

void JsonListText::LoadFromJsonStr(std::map<std::string, std::int32_t>& map, std::string_view text) {
    if (text.empty()) return;
    map.clear();
    ForEachChild(text, [&](const Json& child) {
        const std::string* k = StringMember(child, "key");
        const auto v = child.find("value");
        // Reading as a double accepts whole and fractional numbers alike, and each 32-bit integer
        // is exact in a double.
        if (k && v != child.end() && v->is_number()) map[*k] = ToInt32(v->get<double>());
    });
}

}  // namespace game
