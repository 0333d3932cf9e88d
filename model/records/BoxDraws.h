#pragma once

#include "model/records/TreasureBox.h"

namespace game {

class GameRunningData;

// The box has a record, pieces per opening, links and a positive total weight, so its draw cannot fail for its
// data: asked before an opening is paid for.
bool CanDrawBox(GameRunningData& model, TreasureType type);

}  // namespace game
