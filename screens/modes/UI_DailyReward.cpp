/*
 * Shows the week's sign-in rewards: a cell for each weekday before Sunday, a separate button for
 * Sunday and a row of chests for the total of signed days. ReadRewards and CheckDay load the
 * shared state first, and the build methods draw from it. A sign fires signin::kSigned, whose
 * listener reads the day again and refreshes the chests. Once today is signed, Update counts down
 * to the next day and OnNewDay then rebuilds everything in place.
 */
#include "screens/modes/UI_DailyReward.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "controller/links/ISaveLink.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "persistence/config/DailyResets.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "screens/ScreenControls.h"
#include "screens/modes/SignInActions.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/links/ItemEnums.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kChestY = 13.0f;
constexpr int kFinalDayLabel = 6;
constexpr std::size_t kGoldShopRows = 3;

}  // namespace

void UI_DailyReward::Init() {
    mGm = LiveGameManager();
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Leave(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { Leave(); };
    RegisterBackKey([this] { Leave(); });
    if (Btn_FinalDay) Btn_FinalDay->onClick().AddListener([this] { OnFinalDay(); });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                CheckDay();
                RefreshChests();
            },
            signin::kSigned);
    // Both formats are taken before BuildChests, which ends in RefreshChests and overwrites these
    // labels.
    mDesStr1 = WidgetSupport::LabelFormat(Text_TotalReward_Num.get());
    mDesStr2 = WidgetSupport::LabelFormat(Text_TotalReward_Tip.get());
    // The order matters: BuildChests and BuildDays need the reward tables, and SetUpFinalDay needs
    // both the Sunday item and the weekday set by CheckDay.
    ReadRewards();
    CheckDay();
    BuildChests();
    BuildDays();
    SetUpFinalDay();
    // Tested after SetUpFinalDay, which decides whether the button is interactable; the animation
    // is switched on only when Sunday's reward can be taken now.
    if (Btn_FinalDay && Btn_FinalDay->interactable())
        if (auto* animator = Btn_FinalDay->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    if (mGm) mGm->DoFirstTimeDotLogic("FirstTime29_DailyReward");
}

void UI_DailyReward::ReadRewards() {
    const signin::Table table = signin::ReadTable();
    WidgetSupport::SetText(Text_FinalDay.get(), Localizer::Get(table.labels[kFinalDayLabel]));
    mLabelKeys = table.labels;
    mNewcomerSignRewards = table.newcomer;
    mNormalSignRewards = table.normal;
    if (!mGm) return;
    // ResolveWeek works on the manager's stored draw indexes. A change is saved at once, so the
    // rewards shown here match the stored draws.
    const bool changed = signin::ResolveWeek(table, mGm->mRandSignRewardIndex, mWeekLoopSignRewards,
                                             [](int count) { return engine::Random::Range(0, count); });
    if (changed) signin::SaveSignInfo();
    // Cleared first, so a week without a Sunday entry does not keep the previous item.
    sundayRewardData = nullptr;
    const auto sunday = mWeekLoopSignRewards.find(signin::kSunday);
    if (sunday == mWeekLoopSignRewards.end()) return;
    sundayRewardData = std::dynamic_pointer_cast<ItemData>(signin::ItemOf(sunday->second));
    GameRunningData* model = mGm->GetRunningData();
    // A gold reward is no fixed count: it is worked out from the third gold shop row, the idle
    // gold value and the table's count. The size test also protects the index 2 used below.
    if (sundayRewardData && model && sundayRewardData->mItemType_() == ItemType::eGold &&
        model->mGoldSellDataList_.size() == kGoldShopRows) {
        sundayRewardData->SetmCount_(signin::SundayGold(model->mGoldSellDataList_[2].mCount,
                                                        model->GetTimeCollecGoldVal(), sunday->second.count));
    }
}

void UI_DailyReward::CheckDay() {
    dayWeekIndex = signin::Today();
    todaySignTag = mGm && signin::IsSigned(mGm->mSignBitNum, dayWeekIndex);
    UI_WindowBase::SetShown(Next_Reward, todaySignTag);
    UI_WindowBase::SetShown(Now_Reward, !todaySignTag);
    // Starting at the threshold lets the next Update write the countdown without a second's wait.
    timeInterval = 1;
}

void UI_DailyReward::BuildChests() {
    if (!mGm || !Icon_TotalReward_Chest) return;
    engine::GameObject* chestTemplate = Icon_TotalReward_Chest->gameObject();
    // The template stays hidden, and each copy is switched on by itself.
    chestTemplate->SetActive(false);
    // The switch is considered only before the first signed day, so a newcomer cycle already under
    // way keeps its chests.
    if (!mGm->mSignNewComerOverTag && mGm->mSignedDays == 0) {
        // A newcomer who owns the newcomer chest's plane already goes straight to the normal chests.
        const auto plane = std::find_if(mNewcomerSignRewards.begin(), mNewcomerSignRewards.end(),
                                        [](const auto& c) { return c.second.table == signin::kPlaneTable; });
        if (plane != mNewcomerSignRewards.end()) {
            const int bit = static_cast<int>(plane - mNewcomerSignRewards.begin());
            const auto& planes = mGm->GetRunningData()->mAllPlaneDataDic_;
            const auto owned = planes.find(plane->second.row);
            // The chest's position is its bit number. With position 1 and a stored value of 2, (2
            // >> 1) & 1 is 1: the chest counts as taken and owning the plane causes no switch.
            if ((mGm->mSignGetGrandRewardBitNum >> bit & 1) == 0 && owned != planes.end() && owned->second &&
                owned->second->mGotTag_) {
                mGm->mSignNewComerOverTag = true;
                signin::SaveSignInfo();
            }
        }
    }
    const signin::Chests& chests = mGm->mSignNewComerOverTag ? mNormalSignRewards : mNewcomerSignRewards;
    // OnNewDay calls this method again, so the earlier copies have to go before new ones are made.
    for (const auto& ref : mGrandItemList)
        if (ref) engine::Object::Destroy(ref->gameObject());
    mGrandItemList.clear();
    mGrandDays.clear();
    for (std::size_t i = 0; i < chests.size(); ++i) {
        const auto& [days, reward] = chests[i];
        engine::GameObject* copy = engine::Object::Instantiate(chestTemplate, chestTemplate->transform()->parent());
        if (!copy) continue;
        copy->SetActive(true);
        auto* chest = copy->GetComponent<Icon_TotalReward_ChestSAComponent>();
        if (!chest) continue;
        chest->InitWithData(reward, days, static_cast<int>(i));
        // The horizontal place follows the days a chest needs, not its position in the list.
        copy->transform()->SetLocalPosition({signin::ChestX(days), kChestY, 0});
        // Both lists grow together, so one index means the same chest in each; a copy that was
        // skipped above is in neither.
        mGrandItemList.emplace_back(chest);
        mGrandDays.push_back(days);
    }
    RefreshChests();
}

void UI_DailyReward::RefreshChests() {
    if (!mGm) return;
    const int signedDays = mGm->mSignedDays;
    // The casts come before the division; in whole numbers the slider would stay at 0 until the
    // maximum is reached.
    if (Slider_TotalReward)
        Slider_TotalReward->SetValue(static_cast<float>(signedDays) / static_cast<float>(signin::kMaxSignedDays));
    WidgetSupport::SetText(Text_TotalReward_Num.get(), ScreenControls::FormatOne(mDesStr1, signedDays));
    const bool below = signedDays < signin::kMaxSignedDays;
    UI_WindowBase::SetShown(Text_TotalReward_Tip, below);
    // At the maximum the tip is hidden and no distance to a next chest is worked out.
    if (below) {
        // Must be the same choice as in BuildChests, or the tip would count towards chests that
        // are not on screen.
        const signin::Chests& chests = mGm->mSignNewComerOverTag ? mNormalSignRewards : mNewcomerSignRewards;
        WidgetSupport::SetText(Text_TotalReward_Tip.get(),
                               ScreenControls::FormatOne(mDesStr2, signin::DaysToNextChest(chests, signedDays)));
    }
    for (const auto& chest : mGrandItemList)
        if (chest) chest->RefreshState();
}

// Appends to mSignItemList without clearing it, so a caller that rebuilds must destroy the old
// cells first, as OnNewDay does. Sunday is left out of the loop because it has its own button.
void UI_DailyReward::BuildDays() {
    if (!Day_Item) return;
    engine::GameObject* dayTemplate = Day_Item->gameObject();
    dayTemplate->SetActive(false);
    for (int weekday = 1; weekday < signin::kSunday; ++weekday) {
        const auto reward = mWeekLoopSignRewards.find(weekday);
        if (reward == mWeekLoopSignRewards.end()) {
            engine::Log::Warningf("DailyReward-Data-ERR: weekday {} has no reward", weekday);
            continue;
        }
        engine::GameObject* copy = engine::Object::Instantiate(dayTemplate, dayTemplate->transform()->parent());
        if (!copy) continue;
        copy->SetActive(true);
        auto* cell = copy->GetComponent<Day_ItemSAComponent>();
        if (!cell) continue;
        // Weekdays count from 1 and labels from 0, so weekday 1 takes label 0.
        cell->InitWithData(reward->second, weekday, mLabelKeys[static_cast<std::size_t>(weekday - 1)]);
        mSignItemList.emplace_back(cell);
    }
}

void UI_DailyReward::SetUpFinalDay() {
    RefreshFinalDay(false);
    if (sundayRewardData && Text_FinalRewardNum)
        Text_FinalRewardNum->SetText(ScreenControls::FormatOne(WidgetSupport::LabelFormat(Text_FinalRewardNum.get()),
                                                               sundayRewardData->mCount_()));
}

// Relies on dayWeekIndex from CheckDay. The button is open only on an unsigned Sunday, while the
// got mark follows the sign alone.
void UI_DailyReward::RefreshFinalDay(bool animate) {
    if (!mGm) return;
    const bool sunday = dayWeekIndex == signin::kSunday;
    const bool sundaySigned = signin::IsSigned(mGm->mSignBitNum, signin::kSunday);
    const bool open = sunday && !sundaySigned;
    if (Btn_FinalDay) {
        Btn_FinalDay->SetInteractable(open);
        // A closed button also stops catching pointer hits, beyond being disabled.
        if (auto* graphic = Btn_FinalDay->targetGraphic()) graphic->SetRaycastTarget(open);
    }
    UI_WindowBase::SetShown(Text_FinalDay, !sunday);
    UI_WindowBase::SetShown(Text_FinalToday, sunday);
    UI_WindowBase::SetShown(Mark_Hint_Claim_FinalDay, open);
    UI_WindowBase::SetShown(Bg_FinalGot, sundaySigned);
    // OnFinalDay is the caller that asks for the stamp animation; when the window is built, an
    // earlier sign just shows its mark.
    if (animate && sundaySigned) signin::PlayStamp(Icon_FinalGot.get());
    UI_WindowBase::SetShown(Text_Tips2, mGm->mSignedDays > 6 || mGm->mSignNewComerOverTag || sundaySigned);
}

void UI_DailyReward::OnFinalDay() {
    // The day is asked for again because midnight may have passed since CheckDay. Sign stands
    // last, so it runs only when the item exists and both day tests hold.
    if (!sundayRewardData || dayWeekIndex != signin::kSunday || signin::Today() != signin::kSunday ||
        !signin::Sign(signin::kSunday))
        return;
    signin::Fire(signin::kSigned);
    // The sign is made and the button refreshed before the item is granted, so a further press
    // does not find it open.
    RefreshFinalDay(true);
    signin::Grant(sundayRewardData, "gem_DailyReward");
}

void UI_DailyReward::Update() {
    // The countdown and the test for a new day run only once today is signed.
    if (!todaySignTag) return;
    timeInterval += static_cast<float>(engine::Time::deltaTime());
    if (timeInterval <= 1) return;
    timeInterval = 0;
    const std::int64_t left = ServerClock::TodayReamaingSeconds();
    // A clock that jumped past midnight (a pause, a reset clock) counts as the day change too.
    if (left >= 1 && signin::Today() == dayWeekIndex) {
        WidgetSupport::SetText(Text_Time.get(), GameManager::FormatTimeHMS(left));
        return;
    }
    // CheckDay, called within, reads the sign again, so an unsigned new day stops Update at its
    // first test.
    OnNewDay();
}

void UI_DailyReward::OnNewDay() {
    // The new day's (and a new week's) resets come first, so last week's signs never show on the new day.
    DailyResets::CheckNewDayAndReset();
    ReadRewards();
    CheckDay();
    // A new week may have drawn other rewards: the cells are made again.
    for (const auto& cell : mSignItemList)
        if (cell) engine::Object::Destroy(cell->gameObject());
    mSignItemList.clear();
    BuildDays();
    SetUpFinalDay();
    BuildChests();
}

void UI_DailyReward::Leave() {
    // The close button, the panel and the back key all lead here; the flag lets only the first of
    // them close the window.
    if (closed_) return;
    closed_ = true;
    if (Btn_Close) Btn_Close->SetInteractable(false);
    if (Panel) Panel->SetEnabled(false);
    if (mGm) RefuseClicksUntilDestroyed();
    Close(true);
}

void UI_DailyReward::OnDestroy() {
    closed_ = true;
    // Fetched again, as the pointer stored by Init may no longer be current when the window is
    // destroyed.
    mGm = LiveGameManager();
    if (mGm && !mGm->mCloseDailyReward_ && !mGm->mNotCallForceTudor_) {
        // Set before the save; while it stays set, later closings send no further event.
        mGm->mCloseDailyReward_ = true;
        NimboSdk::Instance().TrackEvent("close_daily_reward", "");
        mGm->saveDotData(mGm->mArchiveData_.get(), true, false);
    }
    if (mGm) mGm->DoFirstTimeDotLogic("FirstTime31_DailyRewardExit");
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_DailyReward_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_DailyReward);

}  // namespace game
