#pragma once

#include <map>
#include <memory>
#include <vector>

namespace game {

class BaseItemData;

// One endless chest kind (a row of the second container's table 43): its unlock time, diamond price and reward
// groups.
class ChestData {
public:
    int mOpenSeconds = 0;
    // Group number to its candidate rewards.
    std::map<int, std::vector<std::shared_ptr<BaseItemData>>> mAwards;
    int mPrice = 0;

    // Row `row` of table 43: minutes × 60, the price, and per link an item (a stackable one counting the link's
    // fourth value) in the group of its third value; links whose item cannot be made are skipped.
    void Init(int row);
    // One fresh reward per non-empty group, in group order; a stackable count c above 0 grows by a draw below
    // ceil(c × 0.5).
    std::vector<std::shared_ptr<BaseItemData>> GetAwards() const;
};

}  // namespace game
