#pragma once

#include <tuple>

namespace game {

// One battle-pass step (table 40): the kills it needs after the previous step and its two rewards.
class PassAward {
public:
    int mKillCount_ = 0;
    // (table, row, count) for every player, and for holders of the pass token.
    std::tuple<int, int, int> mNormalAward_{};
    std::tuple<int, int, int> mTokenAward_{};

    void Init(int row);
    // Kills needed from the season's start; filled by GameRunningData::GetPassAwardList.
    int AcKillCount() const { return acKillCount_; }
    void SetAcKillCount(int v) { acKillCount_ = v; }

private:
    int acKillCount_ = 0;
};

}  // namespace game
