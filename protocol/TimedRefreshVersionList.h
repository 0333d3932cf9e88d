#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The timed refresh's version list: one JSON object of data name -> version, each version a whole number in
// the signed 32-bit range written as a JSON number or as a string of decimal digits, e.g.
// {"activity": 3, "epic_lotto": "12"}. A repeated key keeps its last value.
class TimedRefreshVersionList {
public:
    using Table = std::map<std::string, std::int32_t>;

    // A text that is not such an object, or any version that is not such a number, refuses the whole list;
    // `error` names the offending key. Callers treat empty text as "no list" before asking.
    static std::optional<Table> Parse(std::string_view text, std::string* error = nullptr);
    static std::string Write(const Table& versions);
};

}  // namespace game
