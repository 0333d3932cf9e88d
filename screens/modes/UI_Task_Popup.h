#pragma once

#include "ui_holders/UI_Task_Popup_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/modes/DailyTaskItemSAComponent.h"
#include "screens/modes/Icon_ActivityChestSAComponent.h"
#include "screens/modes/WeeklyTaskItemSAComponent.h"
#include "ui/WindowNames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class DailyExpAward;
class DailyTaskData;
class WeekTaskData;

// The daily and weekly tasks on two tabs, the day's activity bar with its chests and the points that fly into it.
class UI_Task_Popup : public UI_Task_Popup_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Task_Popup;
    static constexpr int kWeekCoinGoal = 50;
    static constexpr int kPlaneStarlight = 9;
    static constexpr int kDailyPointsSound = 39;

    std::vector<DailyTaskData*> dailyAchivedTaskList, dailyGoingTaskList, dailyGotTaskList;
    std::vector<WeekTaskData*> weekAchivedTaskList, weekGoingTaskList, weekGotTaskList;
    std::vector<DailyTaskItemSAComponent*> dailyTaskItemList;
    std::vector<WeeklyTaskItemSAComponent*> weekTaskItemList;
    int actDailyTempCount = 0;
    int mActWeekTempCount_ = 0;
    bool isGetAllDailyTaskTag = false;
    std::uint64_t mEndTimeStamp_ = 0;
    std::uint64_t mWeekEndTimeStamp_ = 0;
    std::string mEndTimeStr, mWeekEndTimeStr;

    int mActiveValue = 0;
    int curFlyCount = 0;
    std::vector<DailyExpAward>* dailyExpDataList = nullptr;
    std::vector<Icon_ActivityChestSAComponent*> dailyExpItemList;
    std::string mExpTipsStr;
    bool popActOver = true;

    void Init() override;
    void InitDailyTaskInfo();
    void InitWeekTaskInfo();
    void RefreshWeekCoin();
    void ChooseTab();
    void ClaimAllDaily();
    void ClaimAllWeekly();
    void Leave();

    void InitDailyExpInfo();
    void RefreshDailyExpInfo();
    void CheckNextExp();
    void DoFlyExpAction();
    void ShowExpRewardsPop(int index);
    void HideExpRewardsPop();
    void GetAllDailyRewards();
    // Ready: some chest can be claimed; allClaimed: none ready and every chest claimed (also with no chest).
    void ScanChests(bool& ready, bool& allClaimed) const;

    // The next local midnight after `now`, and the next Monday's (1 day on a Sunday).
    static std::uint64_t NextDayStart(std::uint64_t nowMs);
    static std::uint64_t NextWeekStart(std::uint64_t nowMs);

    static void Reflect(engine::TypeBuilder<UI_Task_Popup>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RegisterEvents();
    void SetInput(bool on);
    void Reopen();
    void LandPoint(engine::GameObject* point);
    void OnDailyClaimAnimated();
    void OnWeeklyClaimAllAnimated();

    bool firstFrame_ = true;
    bool tabChosen_ = false;
    bool closing_ = false;
};

}  // namespace game
