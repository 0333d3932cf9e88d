#pragma once

#include "ui_holders/UI_PvpReward_Generated.h"

#include <memory>
#include <vector>

namespace game {

class IPvpRankScoreData;
class PvpRankRewardScrollController;

// The ladder reward list: one row per tier from the highest down, the slider and the points marker at the
// player's points, a claim per row and claim-all. A tier is marked and saved before its items are shown, so a
// second tap finds nothing left.
class UI_PvpReward : public UI_PvpReward_Generated {
public:
    int mCurScore = 0;
    int mAutoScrollIndex = -1;
    int mAchievedIndex = -1;
    float mLittleRatio = 0;
    std::vector<std::shared_ptr<IPvpRankScoreData>> mAchievementDataList;
    bool updateTag = false;
    float PosY_Top = 0, PosY_Bottom = 0, PosY_Top_Point = 0, PosY_Bottom_Point = 0;
    float littleDistans = -1;

    void Init() override;
    void InitRankScoreList();
    void CheckClaimAllBtn();
    void GetAllRewards();
    // What the first frame after the build does: aim the list and start the slider.
    void WaitToJump();
    static void Reflect(engine::TypeBuilder<UI_PvpReward>& t);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    PvpRankRewardScrollController* List() const;
    void CloseWindow();
    int mJumpInFrames_ = -1;
};

}  // namespace game
