#pragma once

#include "model/GameEnums.h"

#include <string>
#include <tuple>
#include <vector>

namespace game {

// A reward for reaching a stage and wave (table 38).
class StageAward {
public:
    std::string mNameKey_;
    int mStage_ = 0;
    int mWave_ = 0;
    // (table, row, count) of each reward.
    std::vector<std::tuple<int, int, int>> mAwardList_;
    bool mGotTag_ = false;
    int mIndex_ = 0;
    bool mMainTag_ = false;
    StageDifficulty mDifficulty_ = StageDifficulty::eSimple;
    int mLockIndex_ = -1;

    void Init(int row);
    std::string mName_() const;
};

}  // namespace game
