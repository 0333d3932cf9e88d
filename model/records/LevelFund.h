#pragma once

namespace game {

// One level-fund step (the second container's table 81): the diamonds it grants once the player's rank level
// reaches one below the level it shows.
class LevelFund {
public:
    int mIndex_ = 0;
    int mLevel_ = 0;
    int mGenCount_ = 0;
    bool mGotTag_ = false;

    void Init(int row);
};

}  // namespace game
