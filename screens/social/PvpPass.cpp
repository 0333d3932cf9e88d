/*
 * Answers questions about the pass from the level table, the win count and the two sets of claimed
 * levels. It holds no state of its own: the setters write to the model passed in, and the claim
 * checks read the same sets.
 */
#include "screens/social/PvpPass.h"

#include "model/GameRunningData.h"
#include "model/records/PvpBattlePass.h"

#include <algorithm>

namespace game {

// Relies on the win totals rising with the map's keys. With totals 3 and 8 and needs 3 and 5, 5
// wins pass level 0 and stop at level 1: number 2, progress 5 - 3 = 2, need 5.
PvpPass::Header PvpPass::HeaderOf(const std::map<int, PvpBattlePass>& levels, int wins) {
    Header h;
    int before = 0;
    for (const auto& [k, level] : levels) {
        if (wins < level.mCurrentNeedAllWins_) {
            h.levelNumber = k + 1;
            // Past the first level wins is at least `before`, so the clamp matters only for a
            // negative win count.
            h.progress = std::max(0, wins - before);
            h.need = level.mNeedWins_;
            return h;
        }
        before = level.mCurrentNeedAllWins_;
    }
    // Also the result for an empty table, with level number 0; progress and need stay 0.
    h.allReached = true;
    h.levelNumber = static_cast<int>(levels.size());
    return h;
}

bool PvpPass::IsReached(const PvpBattlePass& level, int wins) {
    return wins >= level.mCurrentNeedAllWins_;
}

bool PvpPass::NormalClaimed(const GameRunningData& m, int level) {
    return m.mNormalPvpPassBit_.count(level) != 0;
}

bool PvpPass::TokenClaimed(const GameRunningData& m, int level) {
    return m.mTokenPvpPassBit_.count(level) != 0;
}

void PvpPass::SetNormalClaimed(GameRunningData& m, int level) {
    m.mNormalPvpPassBit_.insert(level);
}

void PvpPass::SetTokenClaimed(GameRunningData& m, int level) {
    m.mTokenPvpPassBit_.insert(level);
}

bool PvpPass::HasClaimable(const GameRunningData& m, int level, int wins) {
    auto it = m.mPvpBattlePassDic_.find(level);
    // An index missing from the table counts as not claimable.
    if (it == m.mPvpBattlePassDic_.end() || !IsReached(it->second, wins)) return false;
    if (it->second.mNormalAward_ && !NormalClaimed(m, level)) return true;
    return m.mHasPvpPassToken_ && it->second.mTokenAward_ && !TokenClaimed(m, level);
}

// The map is walked in key order, so the lowest claimable level wins.
int PvpPass::FirstClaimable(const GameRunningData& m, int wins) {
    for (const auto& [k, level] : m.mPvpBattlePassDic_)
        if (HasClaimable(m, k, wins)) return k;
    return -1;
}

}  // namespace game
