#pragma once

#include "model/records/DailyTaskType.h"

#include <string>

namespace game {

// One daily task (second-container table 46): what it counts, its goal, the activity points its claim gives,
// and today's progress.
class DailyTaskData {
public:
    int mSortIndex_ = -1;
    int mIndex_ = 0;
    std::string mDescriptionKey_;
    int mGoalCount_ = 0;
    DailyTaskType mDailyTaskType_ = DailyTaskType::eNone;
    int mAchiveCount_ = 0;
    int mExp_ = 0;
    int mSkipIndex_ = 0;
    bool mGotTag_ = false;

    // Progress cleared (the login task starts at 1: the login that made it counts); a table miss throws.
    void Init(int row);
    std::string mDescription_() const;
};

}  // namespace game
