/*
 * Runs the daily and weekly task window. A daily claim adds activity points to the manager's saved
 * value at once, while mActiveValue, the number on screen, catches up one by one as flying points
 * land; chests are paid from those points. Weekly claims grant their items directly. Refresh
 * events drive the window: RegisterEvents ties them to the methods that rebuild lists, count
 * finished animations or reopen the window. Update picks the first tab, keeps both countdowns and
 * asks for the day and week reset; closing_ stops it once the window is on its way out.
 */
#include "screens/modes/UI_Task_Popup.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/links/ItemDataView.h"
#include "model/links/OpenWindow.h"
#include "model/records/DailyExpAward.h"
#include "model/records/DailyTaskData.h"
#include "model/records/DailyTaskType.h"
#include "model/records/WeekTaskData.h"
#include "persistence/config/DailyResets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TimeZone.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/ScreenControls.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/ItemEnums.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr std::int64_t kDayMs = 86'400'000;

// Only the first placeholder is replaced, and a format without one comes back unchanged.
std::string FillText(std::string format, const std::string& value) {
    if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
    return format;
}

// Both task lists pass through this filter: ePlayActivityGame is left out in every case,
// eDismateEquip only while dismantling is closed.
bool Listed(DailyTaskType type, bool dismantleOpen) {
    if (type == DailyTaskType::ePlayActivityGame) return false;
    return type != DailyTaskType::eDismateEquip || dismantleOpen;
}

// Row i of the shown lists, reusing the i-th widget when there is one.
template <class Row, class Task>
void ShowRows(std::vector<Row*>& rows, Row* templ, engine::GameObject* parent, const std::vector<Task*>& tasks) {
    // The widgets are reused across refreshes and new ones are made only when the list outgrows
    // them. After 7 rows, a list of 5 refills rows 0 to 4 and hides rows 5 and 6.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (i == rows.size()) {
            if (!templ) return;
            engine::GameObject* made = engine::Object::Instantiate(
                templ->gameObject(), parent ? parent->transform() : templ->transform()->parent());
            made->SetActive(true);
            Row* row = made ? made->GetComponent<Row>() : nullptr;
            if (!row) return;
            rows.push_back(row);
        }
        // Row 0 takes sibling slot 1, so slot 0 is never given to a row. Setting the slot on every
        // pass keeps the display in list order.
        rows[i]->transform()->SetSiblingIndex(static_cast<int>(i) + 1);
        rows[i]->InitWithData(tasks[i]);
    }
    for (std::size_t i = tasks.size(); i < rows.size(); ++i) UI_WindowBase::SetShown(rows[i], false);
}

// Cuts the moment down to its civil date, adds whole days there and only then turns it back into a
// timestamp. For 15 May 18:30 and one day the result is 16 May 00:00, however late in the day the
// call comes.
std::uint64_t MidnightAfter(std::uint64_t nowMs, int days) {
    const engine::CivilTime local = ServerClock::TimestampToDateTime(nowMs, true);
    const engine::CivilTime day = engine::CivilTime::FromEpochMs(
        engine::CivilTime::Make(local.year, local.month, local.day).ToEpochMs() + days * kDayMs);
    return ServerClock::DateTimeToTimestamp3(day);
}

}  // namespace

std::uint64_t UI_Task_Popup::NextDayStart(std::uint64_t nowMs) {
    return MidnightAfter(nowMs, 1);
}

// Finds the next day whose dayOfWeek is 1, never the current day. dayOfWeek 0 gives 1 day, 1 gives
// 7, 3 gives 5 and 6 gives 2; the remainder is what keeps 0 from giving 8.
std::uint64_t UI_Task_Popup::NextWeekStart(std::uint64_t nowMs) {
    const int weekday = ServerClock::TimestampToDateTime(nowMs, true).dayOfWeek;
    return MidnightAfter(nowMs, ((7 - weekday) % 7) + 1);
}

void UI_Task_Popup::Init() {
    auto close = [this] {
        RefuseClicksUntilDestroyed();
        Leave();
        AdvertisementHelper::ShowInterDailyTask();
    };
    if (Btn_Close) Btn_Close->onClick().AddListener(close);
    // A click on Panel leaves the window, while one on Task_Popup only puts away the chest's
    // reward bubble.
    if (Panel) Panel->OnClick = [close](engine::PointerEventData&) { close(); };
    if (Task_Popup) Task_Popup->OnClick = [this](engine::PointerEventData&) { HideExpRewardsPop(); };
    RegisterBackKey(close);
    if (Btn_ClaimAll_Daily) Btn_ClaimAll_Daily->onClick().AddListener([this] { ClaimAllDaily(); });
    if (Btn_ClaimAll_Weekly) Btn_ClaimAll_Weekly->onClick().AddListener([this] { ClaimAllWeekly(); });
    // Each toggle acts only when switched on and then sets both pages and both off-labels, so the
    // off signal of the other toggle needs no work beyond hiding the bubble.
    if (Btn_DailyTask)
        Btn_DailyTask->onValueChanged().AddListener([this](bool on) {
            HideExpRewardsPop();
            if (!on) return;
            UI_WindowBase::SetShown(Bg_DailyTask.get(), true);
            UI_WindowBase::SetShown(Text_WeeklyOff.get(), true);
            UI_WindowBase::SetShown(Text_DailyOff.get(), false);
            UI_WindowBase::SetShown(Bg_WeeklyTask.get(), false);
        });
    if (Btn_WeeklyTask)
        Btn_WeeklyTask->onValueChanged().AddListener([this](bool on) {
            HideExpRewardsPop();
            if (!on) return;
            UI_WindowBase::SetShown(Bg_WeeklyTask.get(), true);
            UI_WindowBase::SetShown(Text_DailyOff.get(), true);
            UI_WindowBase::SetShown(Text_WeeklyOff.get(), false);
            UI_WindowBase::SetShown(Bg_DailyTask.get(), false);
        });
    // The daily page starts hidden; ChooseTab shows it or switches to the weekly one in a later
    // frame.
    UI_WindowBase::SetShown(Bg_DailyTask.get(), false);
    RegisterEvents();
    if (DailyTaskItem) UI_WindowBase::SetShown(DailyTaskItem, false);
    if (WeeklyTaskItem) UI_WindowBase::SetShown(WeeklyTaskItem, false);
    // The chests must exist before the daily tasks are listed, because InitDailyTaskInfo asks
    // ScanChests about them. With an empty chest list ScanChests would report everything as
    // claimed and the hint number would be skipped.
    InitDailyExpInfo();
    InitDailyTaskInfo();
    InitWeekTaskInfo();
    RefreshWeekCoin();
}

void UI_Task_Popup::RegisterEvents() {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    engine::GameObject* me = gameObject();
    // A day or week reset rebuilds the whole window instead of patching the lists, which hold
    // pointers to the model's task records. If both events arrive, closing_ turns the second into
    // a no-op.
    auto reset = [this](const std::string&) { Reopen(); };
    ui->RegisterRefreshEvent(me, reset, RefreshGroups::kResetDailyInfo);
    ui->RegisterRefreshEvent(me, reset, RefreshGroups::kResetWeekInfo);
    // Answers the daily refresh event: the lists are rebuilt, input comes back on, and the points
    // not yet shown start to fly. The tips are checked again only when no daily task is left to do
    // or claim.
    ui->RegisterRefreshEvent(
        me,
        [this](const std::string&) {
            InitDailyTaskInfo();
            SetInput(true);
            DoFlyExpAction();
            if (dailyAchivedTaskList.empty() && dailyGoingTaskList.empty())
                tasks::Fire(RefreshGroups::kPage_Play_CheckTaskTips);
        },
        RefreshGroups::kTask_RefreshDailyTaskInfo);
    ui->RegisterRefreshEvent(
        me, [this](const std::string&) { OnDailyClaimAnimated(); }, RefreshGroups::kTask_CheckAllDailyTaskExpGot);
    ui->RegisterRefreshEvent(
        me,
        [this](const std::string&) {
            InitWeekTaskInfo();
            SetInput(true);
            tasks::Fire(RefreshGroups::kPage_Play_CheckTaskTips);
        },
        RefreshGroups::kTask_RefreshWeekTaskInfo);
    ui->RegisterRefreshEvent(
        me, [this](const std::string&) { OnWeeklyClaimAllAnimated(); }, RefreshGroups::kTask_CheckAllWeekTaskActOver);
    ui->RegisterRefreshEvent(
        me,
        [this](const std::string&) {
            RefuseClicksUntilDestroyed();
            Leave();
        },
        RefreshGroups::kTask_CloseTaskPopUp);
    // This event and the next one switch input for the whole window off and on. The daily and
    // weekly refresh events also switch it back on.
    ui->RegisterRefreshEvent(
        me, [this](const std::string&) { SetInput(false); }, RefreshGroups::kTask_SheilEvent);
    ui->RegisterRefreshEvent(
        me, [this](const std::string&) { SetInput(true); }, RefreshGroups::kTask_OpenEvent);
    ui->RegisterRefreshEvent(
        me, [this](const std::string&) { RefreshWeekCoin(); }, RefreshGroups::kDefault);
    ui->RegisterRefreshEvent(
        me,
        [this](const std::string& p) {
            // The payload is the chest's index as text; one that does not parse is ignored.
            if (const auto index = tasks::ParseIndex(p)) ShowExpRewardsPop(*index);
        },
        RefreshGroups::kExpRewards_Info_Pop);
    ui->RegisterRefreshEvent(
        me, [this](const std::string&) { HideExpRewardsPop(); }, RefreshGroups::kExpRewards_Info_Hide);
}

void UI_Task_Popup::SetInput(bool on) {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(on);
}

// closing_ is shared with Reopen, so whichever comes first wins and the closing animation starts
// at most once.
void UI_Task_Popup::Leave() {
    if (closing_) return;
    closing_ = true;
    if (auto* window = GetComponent<UI_Window>()) window->RunOutAction();
}

void UI_Task_Popup::Reopen() {
    if (closing_) return;
    closing_ = true;
    GameManager* gm = LiveGameManager();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
    // The new window is opened a frame after this one is removed. The callback captures nothing,
    // because this object must not be used by then.
    if (gm) gm->PushActionNextFrame([] { OpenWindow(kName, WidgetSupport::kPopUp); });
}

void UI_Task_Popup::InitDailyTaskInfo() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    // The lists hold pointers into the model's task records, so a mark set through them in
    // ClaimAllDaily changes the model itself. They are shown in the order claimable, running,
    // claimed.
    dailyAchivedTaskList.clear();
    dailyGoingTaskList.clear();
    dailyGotTaskList.clear();
    const bool dismantle = gm->IsDismateEquipmentVaild();
    int sort = 0;
    for (auto& [type, task] : model->GetDailyTaskDic()) {
        if (!Listed(type, dismantle)) continue;
        // The claimed mark is tested first, because a claimed task still has its count at the
        // goal: 3 of 3 and claimed belongs in the last group, not among the claimable.
        if (task.mGotTag_)
            dailyGotTaskList.push_back(&task);
        else if (task.mAchiveCount_ >= task.mGoalCount_)
            dailyAchivedTaskList.push_back(&task);
        else
            dailyGoingTaskList.push_back(&task);
        // Numbers the tasks in the order of the model's dictionary across all three groups, so
        // this is not the row on screen.
        task.mSortIndex_ = sort++;
    }
    std::vector<DailyTaskData*> shown = dailyAchivedTaskList;
    shown.insert(shown.end(), dailyGoingTaskList.begin(), dailyGoingTaskList.end());
    shown.insert(shown.end(), dailyGotTaskList.begin(), dailyGotTaskList.end());
    ShowRows(dailyTaskItemList, DailyTaskItem.get(), DailyTask_ItemList.get(), shown);

    bool ready = false;
    bool allClaimed = false;
    ScanChests(ready, allClaimed);
    // A waiting chest is enough to offer the button even with no task to claim; ClaimAllDaily has
    // a branch for that case.
    const bool claimable = !dailyAchivedTaskList.empty() || ready;
    UI_WindowBase::SetShown(Btn_ClaimAll_Daily.get(), claimable);
    // ClaimAllDaily turned the button off when it was pressed, so it has to be enabled again here.
    if (claimable && Btn_ClaimAll_Daily) Btn_ClaimAll_Daily->SetInteractable(true);
    if (allClaimed) return;
    UI_WindowBase::SetShown(Mark_HintNum_Daily.get(), !dailyAchivedTaskList.empty());
    WidgetSupport::SetText(Text_TMP_Daily.get(), std::to_string(dailyAchivedTaskList.size()));
}

void UI_Task_Popup::InitWeekTaskInfo() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    weekAchivedTaskList.clear();
    weekGoingTaskList.clear();
    weekGotTaskList.clear();
    const bool dismantle = gm->IsDismateEquipmentVaild();
    int sort = 0;
    for (auto& [type, task] : model->GetWeekTaskData()) {
        if (!Listed(type, dismantle)) continue;
        // Splits like the daily list, except that a running eCompletWeekTask is put in front of
        // the other running tasks, whatever its place in the dictionary.
        if (task.mGotTag_)
            weekGotTaskList.push_back(&task);
        else if (task.mAchiveCount_ >= task.mGoalCount_)
            weekAchivedTaskList.push_back(&task);
        else if (type == DailyTaskType::eCompletWeekTask)
            weekGoingTaskList.insert(weekGoingTaskList.begin(), &task);
        else
            weekGoingTaskList.push_back(&task);
        task.mSortIndex_ = sort++;
    }
    std::vector<WeekTaskData*> shown = weekAchivedTaskList;
    shown.insert(shown.end(), weekGoingTaskList.begin(), weekGoingTaskList.end());
    shown.insert(shown.end(), weekGotTaskList.begin(), weekGotTaskList.end());
    ShowRows(weekTaskItemList, WeeklyTaskItem.get(), WeeklyTask_ItemList.get(), shown);
    // Weekly tasks have no chests, so the button and the hint depend on claimable tasks alone.
    const bool claimable = !weekAchivedTaskList.empty();
    UI_WindowBase::SetShown(Mark_HintNum_Weekly.get(), claimable);
    UI_WindowBase::SetShown(Btn_ClaimAll_Weekly.get(), claimable);
    if (claimable && Btn_ClaimAll_Weekly) Btn_ClaimAll_Weekly->SetInteractable(true);
    WidgetSupport::SetText(Text_TMP_Weekly.get(), std::to_string(weekAchivedTaskList.size()));
}

void UI_Task_Popup::RefreshWeekCoin() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model || !Text_WeeklyNum) return;
    // Once the plane is owned, the coin count has no more use here and its whole bar, the label's
    // parent, is hidden.
    if (gm->IsPlaneGot(kPlaneStarlight)) {
        if (engine::Transform* bar = Text_WeeklyNum->transform()->parent()) UI_WindowBase::SetShown(bar, false);
        return;
    }
    // No entry for the coin, or an empty one, counts as 0. A count above the goal appears in full
    // in the text while the slider stops at 1.
    int count = 0;
    const auto& items = model->GetAllItemDic();
    if (auto it = items.find(static_cast<int>(ItemType::eWeekCoin)); it != items.end() && it->second)
        count = it->second->mCount_();
    WidgetSupport::SetText(Text_WeeklyNum.get(), std::to_string(count) + "/" + std::to_string(kWeekCoinGoal));
    if (Slider_Weekly)
        Slider_Weekly->SetValueWithoutNotify(std::clamp(static_cast<float>(count) / kWeekCoinGoal, 0.0f, 1.0f));
}

void UI_Task_Popup::ChooseTab() {
    GameManager* gm = LiveGameManager();
    // Daily is the default; weekly is considered only when it has something to claim and the daily
    // tasks have not.
    bool daily = !dailyAchivedTaskList.empty() || weekAchivedTaskList.empty();
    if (!daily && gm && dailyExpDataList) {
        const auto& got = gm->mDailyTaskRewardIndexes;
        // A chest waiting to be opened still brings the choice back to daily. Only the first
        // unclaimed award is looked at: with 45 points and awards at 20, 40 and 60, of which 20 is
        // claimed, 40 is reached and daily wins; with 40 claimed too, 60 is not reached and weekly
        // opens.
        for (const auto& award : *dailyExpDataList) {
            if (std::find(got.begin(), got.end(), award.mIndex_) != got.end()) continue;
            daily = gm->mDailyTaskActiveValue >= award.mNeedExp_;
            break;
        }
    }
    if (daily) {
        UI_WindowBase::SetShown(Bg_DailyTask.get(), true);
    } else if (Btn_WeeklyTask) {
        // Switching the toggle on runs the listener from Init, which swaps the pages.
        Btn_WeeklyTask->SetIsOn(true);
    }
}

void UI_Task_Popup::ClaimAllDaily() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    HideExpRewardsPop();
    if (Btn_ClaimAll_Daily) Btn_ClaimAll_Daily->SetInteractable(false);
    if (Text_ClaimAll_Daily) Text_ClaimAll_Daily->SetAlpha(0.5f);
    // With no task to claim, the button was offered for a chest, so the chests are paid at once.
    // Otherwise isGetAllDailyTaskTag puts them off until LandPoint has counted the last new point,
    // since those points may open further chests.
    if (dailyAchivedTaskList.empty()) {
        GetAllDailyRewards();
    } else {
        isGetAllDailyTaskTag = true;
        // Marks and points are all written and saved before the first animation event goes out, so
        // the claim does not depend on the animations finishing. A negative stored value counts as
        // 0 before the points are added.
        for (DailyTaskData* task : dailyAchivedTaskList) {
            if (task->mGotTag_) continue;
            task->mGotTag_ = true;
            gm->mDailyTaskActiveValue = std::max(gm->mDailyTaskActiveValue, 0) + task->mExp_;
        }
        tasks::SaveTasks();
        // The counter starts from zero before the events are sent, because OnDailyClaimAnimated
        // compares it with the number of claimed tasks.
        actDailyTempCount = 0;
        for (DailyTaskData* task : dailyAchivedTaskList)
            tasks::Fire(RefreshGroups::kCompleted_Dailytask, std::to_string(task->mIndex_));
    }
    tasks::Fire(RefreshGroups::kPage_Play_CheckTaskTips);
}

void UI_Task_Popup::OnDailyClaimAnimated() {
    // Each call counts one finished row. With three claimed tasks the first two calls stop here
    // and the third rebuilds the list and starts the flying points.
    if (++actDailyTempCount != static_cast<int>(dailyAchivedTaskList.size())) return;
    InitDailyTaskInfo();
    DoFlyExpAction();
    if (dailyAchivedTaskList.empty() && dailyGoingTaskList.empty())
        tasks::Fire(RefreshGroups::kPage_Play_CheckTaskTips);
}

void UI_Task_Popup::ClaimAllWeekly() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    HideExpRewardsPop();
    if (Btn_ClaimAll_Weekly) Btn_ClaimAll_Weekly->SetInteractable(false);
    if (Text_ClaimAll_Weekly) Text_ClaimAll_Weekly->SetAlpha(0.5f);
    std::vector<std::shared_ptr<BaseItemData>> merged;
    std::vector<WeekTaskData*> claimed;
    // Collects the rewards of all claimable tasks into one merged list for a single grant. Tasks
    // already marked are skipped, so they are not paid twice.
    for (WeekTaskData* task : weekAchivedTaskList) {
        if (task->mGotTag_) continue;
        task->mGotTag_ = true;
        claimed.push_back(task);
        tasks::MergeInto(merged, task->mAwardList_);
    }
    mActWeekTempCount_ = 0;
    if (!claimed.empty())
        for (const auto& item : tasks::MarkedGrant(merged, "gem_TaskAll", true))
            if (auto normal = std::dynamic_pointer_cast<ItemData>(item))
                gm->GoodsChangeByTypeDoDot(static_cast<int>(normal->mItemType_()), "GetWeekTaskRewards",
                                           normal->mCount_(), false);
    // The list is cut to the tasks claimed in this run, so that its size equals the number of
    // events sent below. If one of four was already claimed, three replies are expected in
    // OnWeeklyClaimAllAnimated, not four.
    weekAchivedTaskList = claimed;
    for (WeekTaskData* task : claimed) tasks::Fire(RefreshGroups::kCompleted_Weektask, std::to_string(task->mIndex_));
    tasks::Fire(RefreshGroups::kPage_Play_CheckTaskTips);
    // Without a claimed task no animation will report back, so the rebuild that usually follows
    // the last reply is done here.
    if (claimed.empty()) InitWeekTaskInfo();
}

void UI_Task_Popup::OnWeeklyClaimAllAnimated() {
    if (++mActWeekTempCount_ != static_cast<int>(weekAchivedTaskList.size())) return;
    InitWeekTaskInfo();
    tasks::Fire(RefreshGroups::kPage_Play_CheckTaskTips);
}

// ---- activity bar and chests ----

void UI_Task_Popup::InitDailyExpInfo() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    // The display starts level with the saved value, with a negative one shown as 0, so points
    // earned before opening do not fly.
    mActiveValue = std::max(gm->mDailyTaskActiveValue, 0);
    dailyExpDataList = &model->GetDailyExpAwardList();
    engine::GameObject* templ = Icon_ActivityChest ? Icon_ActivityChest->gameObject() : nullptr;
    if (templ) {
        templ->SetActive(false);
        for (std::size_t i = 0; i < dailyExpDataList->size(); ++i) {
            engine::GameObject* made = engine::Object::Instantiate(templ, templ->transform()->parent());
            made->SetActive(true);
            auto* chest = made->GetComponent<Icon_ActivityChestSAComponent>();
            if (!chest) continue;
            chest->InitWithData(&(*dailyExpDataList)[i], static_cast<int>(i));
            dailyExpItemList.push_back(chest);
        }
    }
    // The format is kept because CheckNextExp later overwrites the label with the filled text.
    mExpTipsStr = WidgetSupport::LabelFormat(Text_ActivityTips.get());
    RefreshDailyExpInfo();
    CheckNextExp();
}

void UI_Task_Popup::RefreshDailyExpInfo() {
    GameManager* gm = LiveGameManager();
    WidgetSupport::SetText(Text_ActivityNum.get(), std::to_string(mActiveValue));
    const int max = gm ? gm->mDailyTaskActiveMaxValue : 0;
    // A maximum of 0 empties the bar instead of dividing by zero; 45 of 100 gives 0.45.
    if (Slider_Activity)
        Slider_Activity->SetValueWithoutNotify(
            max > 0 ? std::clamp(static_cast<float>(mActiveValue) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f);
    for (auto* chest : dailyExpItemList) chest->RefreshExpStatus();
}

void UI_Task_Popup::CheckNextExp() {
    int gap = 0;
    if (dailyExpDataList)
        for (const auto& award : *dailyExpDataList)
            if (award.mNeedExp_ > mActiveValue) {
                gap = award.mNeedExp_ - mActiveValue;
                break;
            }
    UI_WindowBase::SetShown(Bg_ActivityTips.get(), gap > 0);
    if (gap > 0) WidgetSupport::SetText(Text_ActivityTips.get(), ScreenControls::FormatOne(mExpTipsStr, gap));
}

void UI_Task_Popup::DoFlyExpAction() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    // unseen is what the save holds beyond the display, and curFlyCount is the part already in the
    // air. If 10 points were sent at 30, 4 have landed and a new claim adds 5, the save is at 45
    // and the display at 34: unseen is 11, less 6 in flight, so 5 new ones start.
    const int unseen = gm->mDailyTaskActiveValue - mActiveValue;
    const int fresh = unseen - curFlyCount;
    // Set before the loop, because LandPoint may run inside it and counts this down.
    curFlyCount = unseen;
    engine::GameObject* templ = FlyExp ? FlyExp->gameObject() : nullptr;
    for (int i = 0; i < fresh; ++i) {
        engine::GameObject* point = templ ? engine::Object::Instantiate(templ, templ->transform()->parent()) : nullptr;
        // Without a flying object the point is counted at once, so the display still reaches the
        // saved value and a pending chest payout still happens.
        if (!point) {
            LandPoint(nullptr);
            continue;
        }
        engine::Transform* t = point->transform();
        t->SetLocalPosition(engine::Vector3(0, 0, 0));
        t->SetLocalScale(engine::Vector3(0, 0, 0));
        point->SetActive(true);
        // Subtracting 100 below turns these into an offset of up to 100 to either side of the
        // start.
        const float a = static_cast<float>(engine::Random::Range(0, 200));
        const float b = static_cast<float>(engine::Random::Range(0, 200));
        const float d = engine::Random::Range(0.3f, 0.9f);
        const engine::Vector3 target = Icon_Activity ? Icon_Activity->transform()->position() : engine::Vector3();
        // The callback holds a Ref, so a point destroyed in mid-flight arrives as null, which
        // LandPoint accepts.
        engine::Ref<engine::GameObject> ref(point);
        // The point grows while it drifts outwards, then flies to the icon and is counted. The
        // sequence is tied to this window so that OnDestroy can stop it before the callback would
        // use a dead object.
        engine::Tweens::Sequence()
            .Append(engine::TransformTweens::Scale(t, 1.0f, d).SetEase(engine::Ease::OutSine))
            .Join(engine::TransformTweens::LocalMove(t, engine::Vector3(a - 100, b - 100, 0), d))
            .Append(engine::TransformTweens::Move(t, target, 0.8f).SetEase(engine::Ease::InOutSine))
            .AppendCallback([this, ref] { LandPoint(ref.get()); })
            .SetTarget(this);
    }
}

void UI_Task_Popup::LandPoint(engine::GameObject* point) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    gm->PlaySound(kDailyPointsSound);
    if (point) engine::Object::Destroy(point);
    // Both counters move together, so the shown value plus the points in flight stays equal to the
    // saved value.
    ++mActiveValue;
    --curFlyCount;
    RefreshDailyExpInfo();
    // True only for the last point in flight. The chests are paid here because their readiness was
    // refreshed just above with the full value, and the tag is cleared first so that the payout
    // runs once per claim-all.
    if (mActiveValue == gm->mDailyTaskActiveValue) {
        CheckNextExp();
        if (isGetAllDailyTaskTag) {
            isGetAllDailyTaskTag = false;
            GetAllDailyRewards();
            InitDailyTaskInfo();
        }
    }
    static constexpr std::array<int, 5> kMarks = {20, 40, 60, 80, 100};
    // The value rises by one per call, so no mark can be jumped over: five points from 38 pass 40
    // and report it once.
    if (std::find(kMarks.begin(), kMarks.end(), mActiveValue) != kMarks.end())
        NimboSdk::Instance().TrackEvent("dailytask_" + std::to_string(mActiveValue), "");
}

// Stops at the first chest that is ready, which already settles both answers. allClaimed needs
// every chest to be claimed.
void UI_Task_Popup::ScanChests(bool& ready, bool& allClaimed) const {
    ready = false;
    bool every = true;
    for (const auto* chest : dailyExpItemList) {
        if (chest->ReadyToGet()) {
            ready = true;
            break;
        }
        every = every && chest->IsGot();
    }
    allClaimed = !ready && every;
}

void UI_Task_Popup::GetAllDailyRewards() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    // The rewards of all ready chests are gathered first and granted in one call; with nothing
    // ready there is no grant at all.
    std::vector<std::shared_ptr<BaseItemData>> all;
    for (auto* chest : dailyExpItemList) {
        if (!chest->ReadyToGet()) continue;
        auto items = chest->GetRewards(false);
        all.insert(all.end(), items.begin(), items.end());
        chest->RefreshExpStatus();
    }
    if (all.empty()) return;
    gm->GrantItems(all, "gem_TaskAll", true);
}

void UI_Task_Popup::HideExpRewardsPop() {
    if (ActivityChest_Reward) UI_WindowBase::SetShown(ActivityChest_Reward, false);
}

void UI_Task_Popup::ShowExpRewardsPop(int index) {
    HideExpRewardsPop();
    // popActOver is false while a bubble is still growing, so a call in that time only hides the
    // bubble. An index outside the chest list is ignored as well.
    if (index < 0 || index >= static_cast<int>(dailyExpItemList.size()) || !popActOver || !ActivityChest_Reward) return;
    engine::Transform* bubble = ActivityChest_Reward->transform();
    // Clears the icons of the previous chest, from the end so that a removed child cannot shift
    // the indexes still to come.
    for (int i = bubble->childCount() - 1; i >= 0; --i) engine::Object::Destroy(bubble->GetChild(i)->gameObject());
    std::vector<std::shared_ptr<BaseItemData>> shown;
    Icon_ActivityChestSAComponent* chest = dailyExpItemList[static_cast<std::size_t>(index)];
    // While the epic lotto is open, its chest shows the ticket in place of its own award list.
    if (index == Icon_ActivityChestSAComponent::kLottoChest && Icon_ActivityChestSAComponent::CheckEpicLottoOpen()) {
        if (auto ticket = tasks::TicketItem()) shown.push_back(ticket);
    } else if (chest->mData) {
        shown = tasks::ItemsOf(chest->mData->mAwardList_);
    }
    if (Icon_Reward)
        for (const auto& item : shown) {
            engine::GameObject* icon = engine::Object::Instantiate(Icon_Reward->gameObject(), bubble);
            icon->SetActive(true);
            if (auto* cell = icon->GetComponent<Icon_RewardSAComponent>()) cell->InitWithData(BaseItemView::Of(item));
        }
    popActOver = false;
    bubble->SetPosition(chest->transform()->position());
    bubble->SetLocalScale(engine::Vector3(0, 0, 0));
    UI_WindowBase::SetShown(ActivityChest_Reward, true);
    engine::TransformTweens::Scale(bubble, 1.0f, 0.3f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] { popActOver = true; })
        .SetTarget(this);
}

// ---- every frame ----

void UI_Task_Popup::Update() {
    UI_Task_Popup_Generated::Update();
    GameManager* gm = LiveGameManager();
    if (!gm || closing_) return;
    // The formats are read in the first frame, before the countdown text at the end of this method
    // replaces them. The tab is chosen one frame later, and only once.
    if (firstFrame_) {
        firstFrame_ = false;
        mEndTimeStr = WidgetSupport::LabelFormat(Text_EndTime.get());
        mWeekEndTimeStr = WidgetSupport::LabelFormat(Text_EndTime_Weekly.get());
    } else if (!tabChosen_) {
        tabChosen_ = true;
        ChooseTab();
    }
    const std::uint64_t now = gm->GetTimeStamp(true);
    bool dayMoved = false;
    // Both stamps start unset or run out, and are then computed afresh. When the day and the week
    // turn in the same frame, the week branch makes the one reset check and the other branch is
    // skipped.
    if (mEndTimeStamp_ == 0 || mEndTimeStamp_ < now) {
        mEndTimeStamp_ = NextDayStart(gm->mSyncTime_);
        dayMoved = true;
    }
    if (mWeekEndTimeStamp_ == 0 || mWeekEndTimeStamp_ < now) {
        mWeekEndTimeStamp_ = NextWeekStart(gm->mSyncTime_);
        DailyResets::CheckNewDayAndReset();
    } else if (dayMoved) {
        DailyResets::CheckNewDayAndReset();
    }
    // The reset check can lead to Reopen, which sets closing_ and removes the window, so the
    // labels must not be touched after it.
    if (closing_) return;
    std::string left;
    ServerClock::GetRemainingTimeStr(mEndTimeStamp_, left);
    WidgetSupport::SetText(Text_EndTime.get(), FillText(mEndTimeStr, left));
    ServerClock::GetRemainingTimeStr(mWeekEndTimeStamp_, left);
    WidgetSupport::SetText(Text_EndTime_Weekly.get(), FillText(mWeekEndTimeStr, left));
}

void UI_Task_Popup::OnDestroy() {
    // The tweens go first, because their callbacks use this window's members.
    engine::Tweens::Kill(this);
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_Task_Popup_Generated::OnDestroy();
    if (GameManager* gm = LiveGameManager()) gm->UpLoadUserData(false);
}

ENGINE_REGISTER_TYPE(UI_Task_Popup);

}  // namespace game
