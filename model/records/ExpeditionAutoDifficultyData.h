#pragma once

namespace game {

// One strength step of the expedition's enemies (a row of the second container's table 78): from the recommended
// attack and HP of the step, the enemies' attack and HP change (whole percents).
struct ExpeditionAutoDifficultyData {
    int mRecommendAtk_ = 0;
    int mRecommendHp_ = 0;
    int mAtk_ = 0;
    int mHp_ = 0;
};

}  // namespace game
