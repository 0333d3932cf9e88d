#pragma once

#include "framework/data/GameDataContainer.h"

namespace game {

// One drop candidate of a stage: what (table, row), its weight and the most drops of it.
struct StageDropData {
    int mDataTypeIndex_ = 0;
    int mDataIndex_ = 0;
    int mDropRarity_ = 0;
    int mDropMaxCount_ = 0;

    StageDropData() = default;
    explicit StageDropData(const GameDataContainer::Link& link)
        : mDataTypeIndex_(std::get<0>(link)),
          mDataIndex_(std::get<1>(link)),
          mDropRarity_(std::get<2>(link)),
          mDropMaxCount_(std::get<3>(link)) {}
};

}  // namespace game
