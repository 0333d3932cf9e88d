#pragma once

#include "platform/engine/Routine.h"
#include "ui/RefreshGroups.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Activity;

namespace engine {
class Behaviour;
}

namespace game {

class GameManager;

// Who starts an activity: each runs the same start with the differences of its row in `ActivityEntrySequence`.
enum class ActivityEntryPoint {
    eBossEntry,
    eLevelEntry,
    eIllegalEntry,
    eReadyWindow,
    eIllegalLevelWindow,
    eWorldBossWindow,
};

// One row of the entry table.
struct ActivityEntryRule {
    bool spendsStamina = true;
    bool expeditionBranch = false;  // id 8 opens the expedition windows instead of a battle
    bool shieldsMenu = true;        // fires RefreshGroups::kShieldAllInput "Close"
    bool eventsFirst = false;       // start events before the stamina spend
    bool eventsLast = false;        // start events after everything else
    bool refreshBeforeShield = true;
    float pause = 1.0f;
};

// The shared start of a timed activity: tries (a gold VIP's extra try first), stamina, the spend, analytics, the
// current mode, and the curtain after a pause on the controller so that it survives the entry.
class ActivityEntrySequence {
public:
    static constexpr int kNoTryTip = 50;
    static constexpr int kNoStaminaTip = 29;
    static constexpr int kExpeditionId = 8;

    struct Hooks {
        // The entry's own redraw after the spend (skipped once the entry is gone).
        std::function<void()> refresh;
        // Runs first in the continuation (the world-boss window disables its buttons).
        std::function<void()> beforeSpend;
    };

    static const ActivityEntryRule& Rule(ActivityEntryPoint point);
    static std::vector<std::string> StartEvents(ActivityEntryPoint point, std::uint32_t activityId);

    // T + V: the normal tries, plus the VIP try while the player is a gold VIP, in 64 bits.
    static std::int64_t Tries(GameManager& gm, const Activity& activity);
    // Table 47's stamina cost of the activity; 0 (logged) without a row.
    static int StaminaCost(std::uint32_t activityId);

    // Steps 1 and 2: whether a try and (where the entry spends it) the stamina are there; shows the tip otherwise,
    // the stamina window 0.8 s later on `entry`.
    static bool CheckTries(GameManager& gm, const Activity& activity);
    static bool CheckStamina(GameManager& gm, int cost, engine::Behaviour* entry);
    // Step 3: spends the VIP try first; returns whether a normal try was spent (false also when none could be).
    static bool SpendTry(GameManager& gm, Activity& activity, bool* spentVip = nullptr);
    // Steps 5 to 10 after the try is spent.
    static void Continue(ActivityEntryPoint point, Activity& activity, int cost, bool normalTry,
                         engine::Behaviour* entry, const Hooks& hooks);
    // The whole start as a press runs it; returns whether the activity started.
    static bool Start(ActivityEntryPoint point, Activity& activity, int cost, engine::Behaviour* entry,
                      const Hooks& hooks = {});

    // Whether a start's pause is running (a second press then spends nothing).
    static bool IsStarting() { return sStarting; }
    static void ResetForTests() { sStarting = false; }

    static engine::Routine WaitShowBuyEnegy();
    static engine::Routine WaitToBattle(float pause);

private:
    static inline bool sStarting = false;
};

}  // namespace game
