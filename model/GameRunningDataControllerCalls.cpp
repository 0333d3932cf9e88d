/*
 * Points the current stage at the honor road entry with the given index, or at null when the index
 * is out of range.
 */
#include "model/GameRunningData.h"
#include "model/records/StageData.h"

namespace game {

void GameRunningData::SetCurrentHonorRoadData(int index) {
    mCurrentStageData_ = index >= 0 && index < static_cast<int>(mHonorRoadStageDataList_.size())
                             ? mHonorRoadStageDataList_[static_cast<std::size_t>(index)]
                             : nullptr;
}

}  // namespace game
