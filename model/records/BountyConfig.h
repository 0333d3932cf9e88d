#pragma once

#include "model/records/BountyMission.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class GameDataContainer;

// The bounty board's configuration (row 0 of the second container's table 87) and its mission catalogue
// (table 88).
class BountyConfig {
public:
    enum class MissionQuality : int { C = 0, B = 1, A = 2, S = 3, SS = 4, SSS = 5 };

    int mRefreshMissionMaxTimesForFree_ = 0;
    // Free redraws used today (kept by the bounty section).
    int mRefreshMissionTimesForFree_ = 0;
    int mRefreshMissionCount_ = 0;
    int mRefreshMissionCostDiamond_ = 0;
    std::map<MissionQuality, int> mMissionRareDic_;
    std::vector<BountyMission> mAllMissionsStorage_;

    // Nothing without a container.
    void Init(const GameDataContainer* container);
    // Null outside the catalogue.
    const BountyMission* GetBountyMissionByIndex(int index) const;
    // The quality letter in its colour; empty for a value outside C..SSS.
    static std::string GetMissionQualityColorStr(int quality);
};

}  // namespace game
