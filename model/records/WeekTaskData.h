#pragma once

#include "model/records/DailyTaskType.h"

#include <string>
#include <tuple>
#include <vector>

namespace game {

// One weekly task (second-container table 59): what it counts, its goal, this week's progress and its rewards
// as (table, row, count).
class WeekTaskData {
public:
    int mSortIndex_ = -1;
    int mIndex_ = 0;
    std::string mDescriptionKey_;
    int mGoalCount_ = 0;
    DailyTaskType mDailyTaskType_ = DailyTaskType::eNone;
    int mAchiveCount_ = 0;
    int mSkipIndex_ = 0;
    bool mGotTag_ = false;
    std::vector<std::tuple<int, int, int>> mAwardList_;

    // Progress cleared (the login task starts at 1); a table miss throws.
    void Init(int row);
    std::string mDescription_() const;
};

}  // namespace game
