#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseItemData;
class GameDataContainer;

// One bounty mission of the catalogue (a row of the second container's table 88).
class BountyMission {
public:
    int mIndex_ = 0;
    std::string mName_;
    // Minutes.
    int mCompleteTimes_ = 0;
    int mNeedDiamondJumpOver1Hour_ = 0;
    int mNeedAllPlanesCount_ = 0;
    int mNeedPlaneMinQuality_ = 0;
    int mNeedMinQualityPlaneCount_ = 0;
    // BountyConfig::MissionQuality.
    int mQuality_ = 0;
    // 6: the plane of `mMissionUnlockValue_` must be owned.
    int mMissionUnlockType_ = 0;
    int mMissionUnlockValue_ = 0;
    std::vector<std::shared_ptr<BaseItemData>> mRewardItemsList_;

    void Init(const GameDataContainer& vorn, int row);
};

}  // namespace game
