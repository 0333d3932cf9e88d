#pragma once

#include "model/records/TaskData.h"

namespace game {

// One daily task (second-container table 46): a task whose claim gives activity points.
class DailyTaskData : public TaskData {
public:
    int mExp_ = 0;

    // A table miss throws.
    void Init(int row);
};

}  // namespace game
