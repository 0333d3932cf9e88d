#pragma once

#include <tuple>
#include <vector>

namespace game {

// One step of the daily activity bar (second-container table 55): the activity points it needs and its rewards
// as (table, row, count).
class DailyExpAward {
public:
    int mIndex_ = 0;
    int mNeedExp_ = 0;
    std::vector<std::tuple<int, int, int>> mAwardList_;

    // A table miss throws.
    void Init(int row);
};

}  // namespace game
