#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// JSON the way the SDK's texts and the server records are read: objects are string-keyed maps kept in text
// order, arrays are lists, integral numbers stay 64-bit integers and only other numbers become doubles.
class NimboJson {
public:
    using Node = nlohmann::ordered_json;

    // Absent (with one log line) when the text is not JSON or nests deeper than engine::JsonText::kMaxDepth;
    // "null" gives a null node.
    static std::optional<Node> Deserialize(std::string_view text);
    // Never throws: invalid UTF-8 in strings is replaced, non-finite numbers are written as null.
    static std::string Serialize(const Node& value);

    static Node Map() { return Node::object(); }
    static Node List() { return Node::array(); }

    static bool IsMap(const Node& n) { return n.is_object(); }
    static bool IsList(const Node& n) { return n.is_array(); }
    static bool IsLong(const Node& n) { return n.is_number_integer(); }
    static bool IsDouble(const Node& n) { return n.is_number_float(); }

    // The member of a map; nullptr when `map` is no map or has no such key.
    static const Node* Find(const Node& map, std::string_view key);
    // Reads that answer the fallback when the node is missing or of another kind. A double read as a long
    // keeps its integer part; a long read as a double converts.
    static std::int64_t AsLong(const Node* n, std::int64_t fallback = 0);
    static double AsDouble(const Node* n, double fallback = 0);
    static bool AsBool(const Node* n, bool fallback = false);
    static std::string AsString(const Node* n, std::string fallback = {});

    static std::int64_t GetLong(const Node& map, std::string_view key, std::int64_t fallback = 0) {
        return AsLong(Find(map, key), fallback);
    }
    static double GetDouble(const Node& map, std::string_view key, double fallback = 0) {
        return AsDouble(Find(map, key), fallback);
    }
    static bool GetBool(const Node& map, std::string_view key, bool fallback = false) {
        return AsBool(Find(map, key), fallback);
    }
    static std::string GetString(const Node& map, std::string_view key, std::string fallback = {}) {
        return AsString(Find(map, key), std::move(fallback));
    }
};

}  // namespace game
