/*
 * Finds a board entry's mission in the catalogue on first use and keeps the pointer.
 */
#include "model/records/BountyMissionRuntime.h"

#include "model/records/BountyConfig.h"

namespace game {

const BountyMission* BountyMissionRuntime::GetMissionData(const BountyConfig* config) {
    // A miss is not kept, so the next call looks again.
    if (!mMissionData_ && config) mMissionData_ = config->GetBountyMissionByIndex(mIndex_);
    return mMissionData_;
}

}  // namespace game
