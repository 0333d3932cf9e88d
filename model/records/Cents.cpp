/*
 * Converts prices between decimal amounts or texts and whole cents.
 */
#include "model/records/Cents.h"

#include "platform/engine/StringFormat.h"

#include <cmath>

namespace game {

std::int64_t Cents::Of(double amount) {
    // Tested before rounding, as llround has no defined result outside its range; 1e12 units are
    // 1e14 cents, which fit.
    if (!std::isfinite(amount) || std::fabs(amount) > 1e12) return 0;
    return std::llround(amount * 100);
}

std::int64_t Cents::OfText(const std::string& text) {
    double v = 0;
    return engine::StringFormat::TryParseDouble(text, v) ? Of(v) : 0;
}

std::string Cents::Text(std::int64_t cents) {
    const bool negative = cents < 0;
    // Negated as unsigned, so that even the lowest 64-bit value does not overflow.
    const std::uint64_t whole = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string text = (negative ? "-" : "") + std::to_string(whole / 100);
    const std::uint64_t rest = whole % 100;
    // -1990 gives "-19", then ".9" with the last zero dropped; 5 gives "0", ".0" and "5", so
    // "0.05".
    if (rest != 0) {
        text += "." + std::to_string(rest / 10);
        if (rest % 10 != 0) text += std::to_string(rest % 10);
    }
    return text;
}

}  // namespace game
