/*
 * Splits and parses cell text in place, on views of the caller's string. The parsers accept a text
 * only when the whole of it is one value in range, and otherwise return nullopt, leaving the
 * fallback to the caller.
 */
#include "framework/data/GameDataCellText.h"

#include <charconv>

namespace game {

namespace {

std::string_view Trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes no plus sign, so it is stripped above; without this test "+-5" would
        // then pass as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Comparing end rejects trailing text such as "12a"; ec covers overflow, such as "256" for a
    // byte.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

// "a,,b" gives "a", "" and "b", and an empty text gives one empty part. The separator must not be
// empty, or start would never advance.
std::vector<std::string_view> GameDataCellText::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<int> GameDataCellText::ParseInt(std::string_view text) {
    return ParseDecimal<int>(text);
}

std::optional<std::uint8_t> GameDataCellText::ParseByte(std::string_view text) {
    return ParseDecimal<std::uint8_t>(text);
}

std::optional<std::uint8_t> GameDataCellText::ParseHexByte(std::string_view text) {
    // Two digits at most keep the value within 255, so the cast below loses nothing.
    if (text.empty() || text.size() > 2) return std::nullopt;
    unsigned v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<std::uint8_t>(v);
}

}  // namespace game
