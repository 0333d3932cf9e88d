#pragma once

#include <cstdint>
#include <vector>

namespace game {

class BountyConfig;
class BountyMission;

// One entry of the bounty board: the mission's row, when it started (seconds; -1 or 0 not started) and the planes
// sent.
class BountyMissionRuntime {
public:
    int mIndex_ = 0;
    std::int64_t mStartTime_ = -1;
    std::vector<int> mSelectPlaneIndexList_;

    // The entry's mission in the catalogue, looked up once and then kept; null outside the catalogue.
    const BountyMission* GetMissionData(const BountyConfig* config);

private:
    const BountyMission* mMissionData_ = nullptr;
};

}  // namespace game
