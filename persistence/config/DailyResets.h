#pragma once

#include <cstdint>
#include <memory>

class BattlePassConfig;

namespace game {

// When the device-local day, week and month turn over, and what turns over with them; and the battle pass's
// activation. The checks are lazy: start-up, the main menu every 10 s, the task pop-up's countdowns.
class DailyResets {
public:
    // The daily check (nothing while the server clock is unset); ends with the weekly one.
    static void CheckNewDayAndReset();
    // A zero marker (a new save) counts as a new week.
    static void CheckNewWeekAndReset();

    static void CheckBattlePassConfig(const std::shared_ptr<BattlePassConfig>& config);
    // (Re)activates the pass from the last configuration received.
    static void CheckBattlePass();
    // The configured expiry (ms) while it is set and ahead; else the first start plus 12 hours.
    static std::uint64_t GetBattlePassExpireTime();

    // Row 15 × 20 with all 8 slots red; else by the stage reached: row 15, 18 or 49, × 10.
    static void CheckDailySupplyItem();
    static void CheckAge(std::uint32_t age);

    static constexpr std::uint64_t kPassFallbackMs = 43'200'000;
};

}  // namespace game
