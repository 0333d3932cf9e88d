#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// A drop of an endless wave: (config table, row, rate).
struct EndlessDropData {
    int mDataTypeIndex = 0;
    int mDataIndex = 0;
    int mDropRate = 0;
};

// A row of the endless wave table (first container, table 51).
struct EndlessWaveData {
    std::string mWaveIndexStr;
    float mAtkRatio_ = 0;
    float mHpRatio_ = 0;
    int mWaveExp_ = 0;
    int mRecoveryDropRate_ = 0;
    int mRecoveryDropMaxCount_ = 0;
    int mGoldTotalValue_ = 0;
    int mLinkShopIndex_ = -1;
    std::optional<std::vector<EndlessDropData>> mEndlessDropList_;
};

}  // namespace game
