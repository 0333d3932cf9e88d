#pragma once

#include <cstdint>

namespace game {

// Planes the game names by index (the plane's row of table 1).
enum class PlaneType : std::int32_t {
    PlaneComet = 1,
    PlaneGold = 3,
    PlaneGrey = 6,
    PlaneDarkblade = 8,
    PlaneLightWing = 11,
};

}  // namespace game
