/*
 * Turns the text values of AI records into numbers. The list, pair and array readers split with
 * Fields and convert with Int, so a malformed field becomes 0 and does not fail the record.
 */
#include "framework/data/AIValueText.h"

#include <charconv>

namespace game {

std::int32_t AIValueText::Int(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up: "12" reads 12, while "12x" stops early and reads 0, as does
    // an overflow.
    return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

std::vector<std::string_view> AIValueText::Fields(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const auto comma = text.find(',', start);
        // Empty fields are kept: "a,,b" gives three and "" gives one. The views point into text,
        // which must outlive them.
        out.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

std::int32_t AIValueText::ListChoice(std::string_view text) {
    const auto fields = Fields(text);
    return fields.size() >= 2 ? Int(fields[1]) : 0;
}

std::vector<std::int32_t> AIValueText::Pair(std::string_view text) {
    const auto fields = Fields(text);
    if (fields.size() < 2) return {0, 0};
    return {Int(fields[0]), Int(fields[1])};
}

std::vector<std::int32_t> AIValueText::Array(std::string_view text) {
    std::vector<std::int32_t> values;
    for (std::string_view f : Fields(text)) values.push_back(Int(f));
    return values;
}

}  // namespace game
