#pragma once

#include "model/records/SweepType.h"

#include <cstdint>
#include <span>
#include <string>

class Activity;

namespace game {

class GameRunningData;

// What the battle's results and the activity screens both say of an activity.

// The sweep type an activity's entry and window claim and spend by; `ST_none` for activities without sweeps.
SweepType SweepTypeOfActivity(std::uint32_t activityId);

// The first server activity whose id is in `ids`, in the server list's order; null when none.
Activity* FindActivity(GameRunningData& model, std::span<const int> ids);

// The activity's name as its entry shows it: the server's title (when `activity` is given and has one), else table
// 47's name in the current language, else "activity <id>".
std::string ActivityShownName(std::uint32_t activityId, const Activity* activity);

}  // namespace game
