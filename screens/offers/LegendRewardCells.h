#pragma once

#include "platform/engine/Transform.h"

namespace game {

// What the legend gift's cells and the reappear window's reward cells share.
namespace LegendRewardCells {

void PlaceAtZero(engine::Transform* t, engine::Transform* parent);

}  // namespace LegendRewardCells

}  // namespace game
