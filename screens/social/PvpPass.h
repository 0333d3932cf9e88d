#pragma once

#include <map>

namespace game {

class GameRunningData;
class PvpBattlePass;

// The win-count pass as the PvP menu and the pass window read it.
class PvpPass {
public:
    // The level in progress: the first level not yet reached, with the wins past the level before it.
    struct Header {
        bool allReached = false;
        int levelNumber = 0;  // 1-based; the number of levels when all are reached
        int progress = 0;
        int need = 0;
    };
    static Header HeaderOf(const std::map<int, PvpBattlePass>& levels, int wins);

    static bool IsReached(const PvpBattlePass& level, int wins);
    static bool NormalClaimed(const GameRunningData& m, int level);
    static bool TokenClaimed(const GameRunningData& m, int level);
    static void SetNormalClaimed(GameRunningData& m, int level);
    static void SetTokenClaimed(GameRunningData& m, int level);
    // A reached level with a free reward not taken, or (for a holder) a token reward not taken.
    static bool HasClaimable(const GameRunningData& m, int level, int wins);
    // The first level with something claimable; -1 for none.
    static int FirstClaimable(const GameRunningData& m, int wins);
};

}  // namespace game
