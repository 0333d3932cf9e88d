#pragma once

#include "framework/TextPattern.h"

#include <string>
#include <string_view>

namespace game {

// The store's price texts: a currency symbol before or after a number. The four patterns are compiled once for
// the process; each must match the whole text and captures "symbol" and "price".
class PriceText {
public:
    // Symbol first / number first, with any number of separators in the number.
    static const TextPattern& SymbolFirst();
    static const TextPattern& SymbolLast();
    // The shorter forms: at most one separator after the digits.
    static const TextPattern& ShortSymbolFirst();
    static const TextPattern& ShortSymbolLast();

    // `text` with its number replaced by `price`, the symbol kept on its side; `text` itself when neither pattern
    // matches or the symbol or the number is empty.
    static std::string Replace(const TextPattern& symbolFirst, const TextPattern& symbolLast, std::string_view text,
                               std::string_view price);
    // Rounded to two decimals the way a price is shown: formatted with two decimals and read back.
    static float RoundTwoDecimals(float value);
    // "$" and the shortest text of the dollar amount that reads back to it (4.99f gives "$4.99").
    static std::string Dollars(float value);
};

}  // namespace game
