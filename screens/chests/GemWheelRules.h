#pragma once

#include <array>

namespace game {

// The gem wheel's arithmetic: the stake of the next spin, the slot a draw lands on and what a slot pays.
class GemWheelRules {
public:
    static constexpr int kSlots = 6;
    static constexpr int kMinBet = 100;
    static constexpr int kSecondSetFrom = 3000;
    using Rates = std::array<int, kSlots>;
    static constexpr Rates kFirstRates = {1, 5, 10, 15, 30, 39};
    static constexpr Rates kSecondRates = {0, 0, 0, 0, 20, 80};
    static constexpr std::array<float, kSlots> kTimes = {1.6f, 1.5f, 1.4f, 1.3f, 1.2f, 1.1f};

    struct RateSets {
        Rates first = kFirstRates;
        Rates second = kSecondRates;
    };

    // Table 57's rates; a row without six links is logged ("GetGemData-Error"), and only its first six count.
    static RateSets ReadRates();
    // The stake for `count` diamonds with `spinsLeft` spins and the server's control count; never below 100,
    // so a small or negative control count cannot make a free or losing stake.
    static int Bet(int count, int spinsLeft, int control);
    // The slot of r (0..99): the first whose running total of rates reaches r + 1; `previous` when none does.
    static int Slot(const Rates& rates, int r, int previous);
    // What a slot pays on a stake, multiplied in single precision and truncated.
    static int Winnings(int slot, int bet);
};

}  // namespace game
