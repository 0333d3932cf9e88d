/*
 * Writes number lists as JSON and reads them back through two shared templates, with float and
 * 64-bit integer versions on top. Reading is lenient about single elements but not about the outer
 * array, and each public reader passes in its own test for which numbers to keep.
 */
#include "protocol/JsonValueList.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace game {
namespace {

template <class T>
std::string WriteValues(const std::vector<T>& values) {
    // Starting from an explicit array makes an empty list print as "[]"; a default json value
    // would print "null".
    nlohmann::json list = nlohmann::json::array();
    for (const T& value : values) list.push_back({{"value", fmt::format("{}", value)}});
    return list.dump();
}

// The whole text must be the number; anything else reads as 0.
template <class T>
T ParseOrZero(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus sign and stops at the first character that does
    // not fit, so "5 " ends early and reads as 0.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return T{};
    return value;
}

template <class T, class Keep>
std::optional<std::vector<T>> ReadValues(std::string_view text, std::string* error, Keep keep) {
    // The last argument turns exceptions off; malformed text gives a discarded value, which the
    // array check then rejects.
    const nlohmann::json list = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!list.is_array()) {
        if (error) *error = "not a JSON array";
        return std::nullopt;
    }
    std::vector<T> values;
    for (const nlohmann::json& element : list) {
        if (!element.is_object()) continue;
        const auto value = element.find("value");
        if (value == element.end() || !value->is_string()) continue;
        const T number = ParseOrZero<T>(value->get<std::string>());
        if (keep(number)) values.push_back(number);
    }
    return values;
}

}  // namespace

std::string JsonValueList::WriteAmounts(const std::vector<float>& amounts) {
    return WriteValues(amounts);
}

std::string JsonValueList::WriteDays(const std::vector<std::uint64_t>& days) {
    return WriteValues(days);
}

std::optional<std::vector<float>> JsonValueList::ReadAmounts(std::string_view text, std::string* error) {
    // from_chars accepts "inf" as a float and infinity is above 0, so the finite check is what
    // drops it.
    return ReadValues<float>(text, error, [](float v) { return std::isfinite(v) && v > 0; });
}

std::optional<std::vector<std::uint64_t>> JsonValueList::ReadDays(std::string_view text, std::string* error) {
    // 0 also marks text that failed to parse, such as "-1" for an unsigned type, so this drops
    // both.
    return ReadValues<std::uint64_t>(text, error, [](std::uint64_t v) { return v != 0; });
}

}  // namespace game
