#pragma once

#include "model/records/PvpRankPhasesType.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace game {

// One tier of the PvP rank ladder (a row of the second container's table 80); the model keeps one per row,
// keyed 0, 1, 2 … in row order.
class PvpRankScoreData {
public:
    int mIndex_ = 0;
    std::string mNameKey_;
    int mNeedScore_ = 0;
    PvpRankPhasesType mRankPhasesType_ = PvpRankPhasesType::e600;
    // The step's reward was taken.
    bool mGotTag_ = false;
    // (linked table, linked row, first value) per link.
    std::vector<std::array<int, 3>> mAwardList_;
    bool mIsAsyncDataReady_ = false;
    std::function<void()> OnAsyncDataReady;

    // The localised name.
    std::string mName_() const;
    // Reads row `index` of table 80 and starts the icon load.
    void Init(int index);
    // Stores the callback; runs it at once when the tier is ready already.
    void DoAsyncDataReady(std::function<void()> ready);
    // No icon is loaded.
    const void* GetIcon() const { return nullptr; }
    const std::string& IconAddress() const { return mIconAddress_; }

private:
    // Reads the icon address, runs the ready callback, then marks the tier ready.
    void LoadIconAsync();

    std::string mIconAddress_;
};

}  // namespace game
