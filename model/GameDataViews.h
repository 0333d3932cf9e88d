#pragma once

#include "GameDataId.h"
#include "VornGameDataId.h"

#include "framework/data/GameDataTables.h"

namespace game {

// The first ("GameData") and the second ("GameDataVorn") container, read by their own table and column
// names: a table number of one container passed to the other does not compile.
using KeshGameData = GameDataTables<GameDataId>;
using VornGameData = GameDataTables<VornGameDataId>;

}  // namespace game
