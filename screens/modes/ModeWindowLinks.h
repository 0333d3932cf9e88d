#pragma once

#include <cstdint>
#include <memory>

class Activity;

namespace game {

class GameManager;

// The window an activity opens: 3 the illegal-zone map, 5 the world boss, 8 the expedition, 11 the PvP menu, any
// other id the ready window; each handed its activity.
void OpenModeWindow(const std::shared_ptr<Activity>& activity);

// The expedition's difficulty choice while none is chosen, else its map; both told the activity's end (ms).
void OpenExpeditionWindow(const GameManager& gm, std::uint64_t endTime);

}  // namespace game
