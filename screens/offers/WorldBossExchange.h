#pragma once

#include <string>
#include <vector>

namespace game {

class WorldBossItemData;

// The world-boss coin exchanges: the current week's list and the bounds of one exchange.
class WorldBossExchange {
public:
    static std::vector<WorldBossItemData>* WeekList();
    static int Coins();
    // The most exchanges the coins and the week allow; 0 for a price of 0 or nothing left.
    static int MaxCount(const WorldBossItemData& entry, int coins);
    // Spends count × price, grants count × amount through the controller's grant, saves and tells the rows; false
    // (nothing changed) when the count is below 1 or above what the coins and the week allow now.
    static bool Redeem(WorldBossItemData& entry, int count);
    // A count typed or stepped into the dialog, kept within 1 and `max` (0 when `max` is 0).
    static int ClampCount(int count, int max);
    static int ParseCount(const std::string& text);
};

}  // namespace game
