#pragma once

#include <cstdint>
#include <string>

namespace game {

// Money in whole cents, so that sums and comparisons of prices are exact.
class Cents {
public:
    // An amount in currency units, rounded half away from zero; not finite or beyond ±1e12 gives 0.
    static std::int64_t Of(double amount);
    // A decimal text of currency units (whole numbers and two-decimal prices); text that is no number gives 0.
    static std::int64_t OfText(const std::string& text);
    // The shortest decimal text: 499 gives "4.99", 1990 "19.9", 300 "3".
    static std::string Text(std::int64_t cents);
    // The amount in currency units, for the texts that show or report one.
    static float Amount(std::int64_t cents) { return static_cast<float>(static_cast<double>(cents) / 100.0); }
};

}  // namespace game
