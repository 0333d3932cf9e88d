#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The one-shot "FirstTime…" analytics events and their bits of the controller's saved first-time set: every event
// the game sends once per player, by name. `GameManager::DoFirstTimeDotLogic(name)` is their one way out.
class FirstTimeEvents {
public:
    static constexpr int kBitCount = 160;

    // The bit an event name sets; none for a name that is no first-time event. Two bits are shared: 3 by
    // "FirstTime5_1_3wave" and "FirstTime4_NewAircraft", 44 by "FirstTime62_2_23wave" and "FirstTime45_Equipment"
    // (whichever comes first keeps the other from being sent).
    static std::optional<int> BitOf(std::string_view name);
    // The event of a wave start of a normal stage (0 to 3) at that wave counter, none for the waves without one.
    static std::optional<std::string> WaveStartEvent(int stage, int wave);
};

}  // namespace game
