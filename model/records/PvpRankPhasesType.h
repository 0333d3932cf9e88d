#pragma once

#include <cstdint>

namespace game {

// The phases of the PvP rank ladder, named after the score at which each begins.
enum class PvpRankPhasesType : std::int32_t {
    e600 = 0,
    e900 = 1,
    e1200 = 2,
    e1500 = 3,
    e1800 = 4,
    e2100 = 5,
    e2400 = 6,
    e2700 = 7,
    e3000 = 8,
    e3300 = 9,
    e3600 = 10,
    e4000 = 11,
    eOther = 12,
};

}  // namespace game
