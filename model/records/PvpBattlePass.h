#pragma once

#include <array>
#include <optional>

namespace game {

// One step of the PvP win-count pass (a row of the second container's table 83).
class PvpBattlePass {
public:
    int mNeedWins_ = 0;
    // The wins of this step and every earlier one.
    int mCurrentNeedAllWins_ = 0;
    // (linked table, linked row, first value) of the link whose second value is 0, respectively 1; the last wins.
    std::optional<std::array<int, 3>> mNormalAward_;
    std::optional<std::array<int, 3>> mTokenAward_;

    // `previousAllWins` is the running sum of the rows before.
    void Init(int index, int previousAllWins);
};

}  // namespace game
