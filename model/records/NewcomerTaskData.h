#pragma once

#include <memory>
#include <vector>

namespace game {

class BaseItemData;

// One newcomer task (second-container table 64): the stage and wave to reach and its rewards.
class NewcomerTaskData {
public:
    int mIndex_ = 0;
    int mGoalStage_ = 0;
    int mGoalWave_ = 0;
    std::vector<std::shared_ptr<BaseItemData>> mAwardList_;

    // A table miss throws.
    void Init(int row);
};

}  // namespace game
