#pragma once

#include "model/records/WorldBossItemData.h"

#include <vector>

namespace game {

// One weekly world-boss exchange list (a row of the second container's table 62): the offers in link order.
class WorldBossConversion {
public:
    std::vector<WorldBossItemData> mWorldBossItemDataList_;

    // Per link (table, row, values v): an item of that row with count v[1], for v[0] coins, v[2] times a week.
    void Init(int index);
};

}  // namespace game
