#pragma once

#include "model/records/DailyTaskType.h"

#include <string>

namespace game {

// A daily or a weekly task: the two tables and their records are the same but for the group and what a claim
// gives (activity points, or rewards).
class TaskData {
public:
    enum class Kind { eDaily, eWeekly };

    int mSortIndex_ = -1;
    int mIndex_ = 0;
    std::string mDescriptionKey_;
    int mGoalCount_ = 0;
    DailyTaskType mDailyTaskType_ = DailyTaskType::eNone;
    int mAchiveCount_ = 0;
    int mSkipIndex_ = 0;
    bool mGotTag_ = false;

    std::string mDescription_() const;

protected:
    // The row of the kind's table, progress cleared (the login task starts at 1: the login that made it counts);
    // a table miss throws.
    void ReadRow(Kind kind, int row);
};

}  // namespace game
