#pragma once

#include "model/items/ItemEnums.h"

#include <cstdint>

namespace game {

// The kinds of treasure box the shop sells; the value is the box's row of first-container table 34.
enum class TreasureType : std::int32_t {
    eTreasureGold = 0,
    eTreasureLegend = 1,
    eTreasureSuperLegend = 2,
    eTreasureSuperGold = 3,
};

// One treasure box (first-container table 34): pieces per opening, price and free-opening interval. Its contents
// are the links of its row (equipment table, row, weight); the links of weight exactly 10 are its guarantee pool.
class TreasureBox {
public:
    int mDataIndex = 0;
    int mGetCount = 0;
    TreasureType mBoxType = TreasureType::eTreasureGold;
    ItemType mCostType = ItemType::eNone;
    int mCostCount = 0;
    int mTimimg = 0;

    // A table miss throws.
    void Init(int row);
};

}  // namespace game
