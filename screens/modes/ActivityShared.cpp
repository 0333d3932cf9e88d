#include "screens/modes/ActivityShared.h"

#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"

#include <iterator>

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

std::int64_t ActivitySortKey(std::uint32_t activityId, std::uint64_t startTime, int achievedStage,
                             std::uint64_t nowMs) {
    static constexpr int kWeights[] = {900, 900, 600, 600, 600, 700, 800, 600};
    std::int64_t key = activityId < std::size(kWeights) ? kWeights[activityId] : 1000;
    const VornGameData tables = BaseItemData::GetVornData();
    if (static_cast<std::int64_t>(activityId) < tables.GetGameDataCount(VornGameDataId::GD_TYPE_Activity_Level)) {
        const int row = static_cast<int>(activityId);
        key += tables.GetGameDataInt(VornGameDataId::GD_TYPE_Activity_Level, row,
                                     VornGameDataId::GD_ID_Activity_Level_SortID_Int);
        if (achievedStage < tables.GetGameDataInt(VornGameDataId::GD_TYPE_Activity_Level, row,
                                                  VornGameDataId::GD_ID_Activity_Level_Unlock_Value_Int))
            key += 100000;
    }
    if (startTime >= nowMs) key += 10000;
    return key;
}

OwnRankText OwnRank(const GameRunningData& model, int rankType, std::int64_t localBest) {
    if (const auto it = model.mAllSelfRankInfo.find(rankType); it != model.mAllSelfRankInfo.end())
        return {std::to_string(it->second.mRank_), std::to_string(it->second.mHighestScore_.Value())};
    if (localBest > 0) return {"1000+", std::to_string(localBest)};
    return {"-", "-"};
}

}  // namespace game
