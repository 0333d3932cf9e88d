/*
 * Converts the version list between JSON text and a table sorted by name. Parsing passes each
 * member's value through one helper that accepts or refuses it, and the first refusal drops
 * everything gathered so far, so a caller gets the whole table or none. Writing emits plain
 * numbers, so a version read from a string goes out as a number and still parses to the same
 * table.
 */
#include "protocol/TimedRefreshVersionList.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace game {
namespace {

std::optional<std::int32_t> VersionOf(const nlohmann::json& value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (value.is_number_integer()) {
        // Unsigned values above the signed 64-bit range must not wrap into it.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(Limits::max())) {
            return std::nullopt;
        }
        const auto number = value.get<std::int64_t>();
        if (number < Limits::min() || number > Limits::max()) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The negated range test also refuses NaN, and it has to precede the cast, which is
        // undefined for a double out of range. 3.0 passes, 3.5 does not.
        if (!(number >= Limits::min() && number <= Limits::max()) || number != std::trunc(number)) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        std::int32_t number = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, number);
        // "12x" parses as 12 but stops before the end, so it is refused; from_chars takes no
        // leading space or plus sign either.
        if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
        return number;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TimedRefreshVersionList::Table> TimedRefreshVersionList::Parse(std::string_view text,
                                                                             std::string* error) {
    // The false turns exceptions off: malformed text gives a discarded value, which fails the
    // object test below.
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!document.is_object()) {
        if (error) *error = "version list is not a JSON object";
        return std::nullopt;
    }
    Table table;
    for (const auto& [name, value] : document.items()) {
        const std::optional<std::int32_t> version = VersionOf(value);
        if (!version) {
            if (error) *error = "version of \"" + name + "\" is not a whole 32-bit number";
            return std::nullopt;
        }
        table[name] = *version;
    }
    return table;
}

std::string TimedRefreshVersionList::Write(const Table& versions) {
    // Starting from an object makes an empty table write {} instead of null.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [name, version] : versions) document[name] = version;
    return document.dump();
}

}  // namespace game
