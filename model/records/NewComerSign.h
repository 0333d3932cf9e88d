#pragma once

namespace game {

// One reward entry of a gift list: (table, row, count), filled field by field by the custom-gift panel and the
// save's custom-gift reader.
class NewComerSign {
public:
    int mRewardTypeIndex_ = 0;
    int mRewardDataIndex_ = 0;
    int mRewardCount_ = 0;
};

}  // namespace game
