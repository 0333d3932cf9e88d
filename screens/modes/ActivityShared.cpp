#include "screens/modes/ActivityShared.h"

#include "model/GameRunningData.h"

namespace game {

SweepType SweepTypeOfActivity(std::uint32_t activityId) {
    switch (activityId) {
        case 0:
            return SweepType::ST_annihulate;
        case 1:
            return SweepType::ST_chase;
        case 3:
            return SweepType::ST_illegalZone;
        case 6:
            return SweepType::ST_bossRush;
        default:
            return SweepType::ST_none;
    }
}

OwnRankText OwnRank(const GameRunningData& model, int rankType, std::int64_t localBest) {
    if (const auto it = model.mAllSelfRankInfo.find(rankType); it != model.mAllSelfRankInfo.end())
        return {std::to_string(it->second.mRank_), std::to_string(it->second.mHighestScore_.Value())};
    if (localBest > 0) return {"1000+", std::to_string(localBest)};
    return {"-", "-"};
}

}  // namespace game
