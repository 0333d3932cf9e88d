#pragma once

#include "model/GameRunningData.h"
#include "model/records/PlayerInfo.h"
#include "model/records/RankingShowData.h"

#include <optional>
#include <utility>
#include <vector>

namespace game {

// The ranking lists by ranking index and the player's own row and card: a received list is merged with the
// player's own best, so the player's row always sits where the higher of the two scores puts it.
class Rankings {
public:
    using ExRankData = GameRunningData::ExRankData;

    static const std::vector<RankingShowData>* GetAllRankData(const GameRunningData& m, int rankIndex);
    static bool AllRankDataIsNull(const GameRunningData& m) { return m.mAllRankByIndex.empty(); }
    // The player's row of that list: (score, 1-based position).
    static std::optional<std::pair<std::int64_t, int>> GetSelfRankData(const GameRunningData& m, int index);
    // A null list changes nothing. A list of more than 20 better rows gets no own row.
    static void CheckRankData(GameRunningData& m, const std::vector<RankingShowData>* rankData, int rankIndex);
    // Keeps the better standing (a higher score, or the same score in a shorter time); the rank is always taken.
    static void AddSelfRankInfo(GameRunningData& m, const ExRankData& exData, int rankIndex);
    static const ExRankData* GetSelfRankInfo(const GameRunningData& m, int rankIndex);
    // The stored own best, or a zero record that is not stored.
    static ExRankData GetExRankData(const GameRunningData& m, int index);
    static PlayerInfo GetPlayerSelfInfo(const GameRunningData& m);
    // 2 while the distinguished month card runs (30 days from its purchase), else 0.
    static int MonthCardIndex();
};

}  // namespace game
