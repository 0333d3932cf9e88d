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

    // The own record merged into a best-first list that may already hold an entry of the player (by uuid).
    // `own` is the player's current card with the local best score and time. An own entry that matches the card
    // and the best (the month-card index too when `compareMonthCard`) stays; otherwise it is taken out and its
    // score can raise the best, and the own entry is placed by Merge.
    struct Merged {
        enum Outcome { kStopped, kListed, kPlaced, kNotPlaced } outcome = kStopped;
        int rank = 0;  // 1-based, for kListed and kPlaced
        std::int64_t score = 0;
        std::uint64_t time = 0;
    };
    static Merged CheckData(std::vector<RankingShowData>& list, const RankingShowData& own, bool compareMonthCard,
                            bool& isHaveSelfRank);

    // A time span's hours of the day, minutes and seconds: "hh:mm:ss".
    static std::string TimeOfDay(std::uint64_t seconds);
};

}  // namespace game
