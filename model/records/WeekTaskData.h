#pragma once

#include "model/records/TaskData.h"

#include <tuple>
#include <vector>

namespace game {

// One weekly task (second-container table 59): a task whose claim grants its rewards, as (table, row, count).
class WeekTaskData : public TaskData {
public:
    std::vector<std::tuple<int, int, int>> mAwardList_;

    // A table miss throws.
    void Init(int row);
};

}  // namespace game
