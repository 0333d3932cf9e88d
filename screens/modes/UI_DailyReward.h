/*
 * Holds the state of the weekly sign-in window on top of a generated base class: the reward
 * tables, Refs to the day and chest components, the label texts and the current day. Init, Update
 * and OnDestroy override the base, while the reading, building and day-change steps stay private.
 */
#pragma once

#include "ui_holders/UI_DailyReward_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/modes/Day_ItemSAComponent.h"
#include "screens/modes/Icon_TotalReward_ChestSAComponent.h"
#include "screens/modes/SignInWeek.h"
#include "ui/WindowNames.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Forward declarations are enough because the header holds just a pointer and a shared_ptr to
// these types.
class GameManager;
class ItemData;

// The weekly sign-in: Monday to Saturday as day cells, Sunday as the final day, and the signed-days chests.
class UI_DailyReward : public UI_DailyReward_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_DailyReward;

    signin::Chests mNewcomerSignRewards;
    signin::Chests mNormalSignRewards;
    std::map<int, signin::Reward> mWeekLoopSignRewards;
    std::vector<engine::Ref<Day_ItemSAComponent>> mSignItemList;
    std::vector<engine::Ref<Icon_TotalReward_ChestSAComponent>> mGrandItemList;
    std::vector<int> mGrandDays;
    std::string mDesStr1;
    std::string mDesStr2;
    std::vector<std::string> mLabelKeys;  // table 54's labels of Monday … Saturday and the final day
    std::shared_ptr<ItemData> sundayRewardData;
    bool todaySignTag = false;
    int dayWeekIndex = 1;
    float timeInterval = 1;

    void Init() override;
    void CheckDay();
    void RefreshChests();
    void RefreshFinalDay(bool animate);
    void OnFinalDay();

    // Reflection names UI_WindowBase as the base, not the generated class that C++ derives from.
    static void Reflect(engine::TypeBuilder<UI_DailyReward>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ReadRewards();
    void BuildChests();
    void BuildDays();
    void SetUpFinalDay();
    void OnNewDay();
    void Leave();
    // A raw pointer, so this class does not own the manager.
    GameManager* mGm = nullptr;
    bool closed_ = false;
};

}  // namespace game
