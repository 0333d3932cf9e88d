#pragma once

#include <memory>
#include <vector>

class RewardItems;

namespace game {

class BaseItemData;

// One step of the cumulative-payment rewards (second-container table 63), made by its window: the amount to
// pay, in the store's currency, and the rewards of the server configuration's message.
class PayRewardData {
public:
    int mIndex_ = 0;
    float mPrice_ = 0;
    std::vector<std::shared_ptr<BaseItemData>> mAwardList_;

    // `rate` turns the table's dollars into the store's currency; the price is rounded to two decimals. A table
    // miss throws.
    void Init(int row, const RewardItems& rewards, float rate);
};

}  // namespace game
