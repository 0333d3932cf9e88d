#pragma once

#include <cstdint>

namespace game {

// The kinds of sweep. The chase activity's sweep is kind 2 and the annihilate activity's kind 3: every screen,
// the unlock marks and the reward rules agree on that mapping.
enum class SweepType : std::int32_t {
    ST_endless = 0,
    ST_bossRush = 1,
    ST_annihulate = 2,
    ST_chase = 3,
    ST_illegalZone = 4,
    ST_MainTrace = 5,
    ST_none = 6,
};

}  // namespace game
