#pragma once

#include <string>

namespace game {

// One expedition difficulty (a row of the second container's table 70).
struct ExpeditionDifficultyData {
    std::string mName_;
    std::string mDescribe_;
    int mRecommendAttack_ = 0;
    int mRecommendHp_ = 0;
    // Stamina the difficulty costs.
    int mEnergy_ = 0;
    std::string mBoxName_;
};

}  // namespace game
