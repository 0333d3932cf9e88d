#pragma once

#include "model/records/SweepType.h"

#include <cstdint>
#include <string>

namespace game {

class GameRunningData;

// The sweep type an activity's entry and window claim and spend by; `ST_none` for activities without sweeps.
SweepType SweepTypeOfActivity(std::uint32_t activityId);

// The activity list's ascending sort key: table 47's sort column, the id's weight, 100000 while the player's
// achieved stage is below the unlock stage, 10000 before the start (ms). An id without a row gets only the
// weight and the start term.
std::int64_t ActivitySortKey(std::uint32_t activityId, std::uint64_t startTime, int achievedStage, std::uint64_t nowMs);

// The player's own place as every board and mode window shows it.
struct OwnRankText {
    std::string rank;
    std::string score;
};
// The stored own record of the board when there is one; else "1000+" with the local best; "-" for both without a
// score.
OwnRankText OwnRank(const GameRunningData& model, int rankType, std::int64_t localBest);

}  // namespace game
