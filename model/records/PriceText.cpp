/*
 * Puts a new price into a store's price text while keeping its currency symbol and the side it
 * stands on. Replace works with a pair of patterns, one per side, and the remaining helpers round
 * and print amounts.
 */
#include "model/records/PriceText.h"

#include <fmt/format.h>

#include <cstdlib>
#include <vector>

namespace game {

namespace {

constexpr unsigned kFlags = TextPattern::kUtf | TextPattern::kUcp;

}  // namespace

const TextPattern& PriceText::SymbolFirst() {
    static const TextPattern p(R"(^(?<symbol>\D+)(?<price>([\d\x{a0}\s]{1,5},)*\d+([\.\,]{0,1}\d*)*)$)", kFlags);
    return p;
}

const TextPattern& PriceText::SymbolLast() {
    static const TextPattern p(R"(^(?<price>([\d\x{a0}\s]{1,5},)*\d+([\.\,]{0,1}\d*)*)(?<symbol>\D+)$)", kFlags);
    return p;
}

// Allows one separator after the leading comma groups: "$1,234.56" matches, but "R$1.234,56" needs
// SymbolFirst.
const TextPattern& PriceText::ShortSymbolFirst() {
    static const TextPattern p(R"(^(?<symbol>\D+)(?<price>([\d\x{a0}\s]{1,5},)*\d+[\.\,]{0,1}\d*)$)", kFlags);
    return p;
}

const TextPattern& PriceText::ShortSymbolLast() {
    static const TextPattern p(R"(^(?<price>([\d\x{a0}\s]{1,5},)*\d+[\.\,]{0,1}\d*)(?<symbol>\D+)$)", kFlags);
    return p;
}

// Replacing the price of "1 234,56 €" by "9,99" fails the first pattern, matches the second and
// gives "9,99 €", as the space belongs to the symbol. Text that fits neither pattern comes back
// unchanged.
std::string PriceText::Replace(const TextPattern& symbolFirst, const TextPattern& symbolLast, std::string_view text,
                               std::string_view price) {
    std::vector<std::string_view> groups;
    const bool first = symbolFirst.MatchWhole(text, {"symbol", "price"}, groups);
    if (!first && !symbolLast.MatchWhole(text, {"symbol", "price"}, groups)) return std::string(text);
    const std::string_view symbol = groups[0];
    if (symbol.empty() || groups[1].empty()) return std::string(text);
    return first ? std::string(symbol) + std::string(price) : std::string(price) + std::string(symbol);
}

float PriceText::RoundTwoDecimals(float value) {
    return std::strtof(fmt::format("{:.2f}", value).c_str(), nullptr);
}

std::string PriceText::Dollars(float value) {
    return fmt::format("${}", value);
}

}  // namespace game
