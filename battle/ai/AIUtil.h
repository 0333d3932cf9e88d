#pragma once

#include <cstdint>

namespace game {

// The comparisons the conditions use.
class AIUtil {
public:
    enum class OptSymbol : std::int32_t {
        eNull = 0,
        eEqual = 1,
        eNotEqual = 2,
        eGreater = 3,
        eGreaterEqual = 4,
        eLess = 5,
        eLessEqual = 6,
        eModulo = 7
    };

    // eModulo: one is a whole multiple of two (a divisor of 0 holds only for 0). Unknown symbols: false.
    static bool GetValueByOptSymbol(int o, int one, int two);
    // eModulo: the float remainder is 0; false for a divisor of 0.
    static bool GetValueByOptSymbol(int o, float one, float two);
    // Compares one with two × percent / 100 truncated; eModulo and unknown symbols: false.
    static bool GetPercentValueByOptSymbol(int o, int one, int two, int percent);
};

}  // namespace game
