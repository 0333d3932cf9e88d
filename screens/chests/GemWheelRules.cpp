/*
 * Holds the gem wheel's arithmetic without any state of its own: ReadRates fills the tables that
 * Slot walks, and Winnings pays for the slot found on a given stake.
 */
#include "screens/chests/GemWheelRules.h"

#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace game {

GemWheelRules::RateSets GemWheelRules::ReadRates() {
    RateSets sets;
    const VornGameData vorn = BaseItemData::GetVornData();
    int i = 0;
    ForEachLink(vorn, VornGameDataId::GD_TYPE_Event_Turntable, 0, [&](int, int, const std::vector<int>& v) {
        if (i < kSlots) {
            // Links fill the slots from the back: link 0 goes to slot 5 and link 5 to slot 0. A
            // link that is too short leaves the default rate in place.
            const auto slot = static_cast<std::size_t>(kSlots - 1 - i);
            sets.first[slot] = v.size() > 1 ? v[1] : sets.first[slot];
            sets.second[slot] = v.size() > 2 ? v[2] : sets.second[slot];
        }
        ++i;
    });
    if (i != kSlots) engine::Log::Error("GetGemData-Error");
    return sets;
}

int GemWheelRules::Bet(int count, int spinsLeft, int control) {
    int bet = 0;
    if (count < control) {
        bet = control;
    } else if (spinsLeft == 5) {
        // Integer division rounds down to whole hundreds: 1250 diamonds give 1050, then 1000.
        bet = (count - 200) / 100 * 100;
    } else if (spinsLeft == 4) {
        bet = (count - 100) / 100 * 100;
    } else {
        const float floor = spinsLeft == 3 ? 500.0f : spinsLeft == 2 ? 800.0f : 1500.0f;
        const float c = static_cast<float>(count);
        // Adds a quarter of the count or the floor, whichever is larger, then rounds up to
        // hundreds: 2050 with two spins left gives 2050 + 800 = 2850, then 2900.
        bet = static_cast<int>(std::ceil((c + std::max(std::ceil(c * 0.25f), floor)) / 100.0f) * 100.0f);
    }
    return std::max(bet, kMinBet);
}

int GemWheelRules::Slot(const Rates& rates, int r, int previous) {
    int total = 0;
    for (int i = 0; i < kSlots; ++i) {
        total += rates[static_cast<std::size_t>(i)];
        // With kFirstRates, r = 0 lands on slot 0 and r = 1 to 5 on slot 1.
        if (total >= r + 1) return i;
    }
    return previous;
}

int GemWheelRules::Winnings(int slot, int bet) {
    if (slot < 0 || slot >= kSlots) return 0;
    return static_cast<int>(kTimes[static_cast<std::size_t>(slot)] * static_cast<float>(bet));
}

}  // namespace game
