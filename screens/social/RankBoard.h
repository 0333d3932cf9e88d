#pragma once

#include "model/records/RankingShowData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The leaderboards' rules, shared by the window and the illegal-zone board.
class RankBoard {
public:
    enum RankType { RT_IllegalZone = 0, RT_WorldBoss = 1, RT_BossRush = 2, RT_Endless = 3, Normal = 4 };

    struct Choice {
        int rankIndex = 2;
        RankType rankType = RT_IllegalZone;
        bool warZoneLabel = true;  // shown when the player has a war zone
        bool waves = false;        // the own row shows waves and time, not the score
    };
    static Choice ChoiceOf(int activityId);

    // The own entry placed into a best-first list: the 1-based rank, or 0 when it is not placed (a full list of
    // better entries).
    static int Merge(std::vector<RankingShowData>& list, const RankingShowData& own);

    // A time span's hours of the day, minutes and seconds: "hh:mm:ss".
    static std::string TimeOfDay(std::uint64_t seconds);
};

}  // namespace game
