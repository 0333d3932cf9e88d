#pragma once

namespace game {

// The shared talent upgrade track: the price and rank needed for the next purchase, and where it leads.
class TalentUpgradeData {
public:
    int mCostGold_ = 0;
    // The linked row of the next purchase; also the number of the purchase being made.
    int mNextLv_ = 0;
    int mLvLimit_ = 0;

    void Init(int index);
};

}  // namespace game
