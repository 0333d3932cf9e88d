#pragma once

#include "model/records/RankingShowData.h"

#include <vector>

namespace game {

// The endless hub's ranking-list merge (`CheckData`): the player's own row in a received list, by login uuid.
// A row that matches the player (icon, VIP index, name, country) with the local best as its score stays; any
// other row of the player is removed, raising the best to its score when higher (with a best of 0 the row is
// kept and its score taken). Then, with a best above 0 and no row, the player's row goes before the first lower
// score, or at the end while the list holds 98 rows or fewer. Answers the player's index, 1000 when unlisted;
// `bestScore` is the local best in and out.
int CheckData(std::vector<RankingShowData>& mRankData_, const RankingShowData& player, int& bestScore);

}  // namespace game
