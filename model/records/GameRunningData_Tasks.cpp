// Daily and weekly tasks and the daily activity steps: their records in display order, and how play counts
// toward them.
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "platform/engine/Log.h"
#include "ui/RefreshGroups.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kFirstPassSteps = 16;

// Stands in for the run state's list when there is none. It is emptied on every request, so
// whatever a caller wrote into it does not carry over to the next.
std::vector<int>& NoIndexes() {
    static std::vector<int> none;
    none.clear();
    return none;
}

}  // namespace

void GameRunningData::InitDailyTaskData() {
    constexpr auto t = VornGameDataId::GD_TYPE_DailyMission;
    mDailyTaskDataDic_.Clear();
    const VornGameData vorn = BaseItemData::GetVornData();
    const int rows = vorn.GetGameDataCount(t);
    // Display order: the order numbers 1, 2, ... each take the first row that holds them.
    for (int order = 1; order <= rows; ++order) {
        for (int r = 0; r < rows; ++r) {
            if (vorn.GetGameDataInt(t, r, VornGameDataId::GD_ID_DailyMission_Order_Int) != order) continue;
            DailyTaskData task;
            task.Init(r);
            const DailyTaskType type = task.mDailyTaskType_;
            if (mDailyTaskDataDic_.Contains(type))
                engine::Log::Warningf("InitDailyTaskData: row {} counts a kind an earlier row counts; left out", r);
            else
                mDailyTaskDataDic_.Set(type, std::move(task));
            // Stops at the first row with this order even when its kind was a duplicate, so no
            // later row takes its place.
            break;
        }
    }
}

void GameRunningData::InitDailyExpAwardsData() {
    mDailyExpAwardList_.clear();
    const int rows = BaseItemData::GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_DailyMissionExp);
    for (int r = 0; r < rows; ++r) {
        DailyExpAward award;
        award.Init(r);
        mDailyExpAwardList_.push_back(std::move(award));
    }
    if (mDailyExpAwardList_.empty()) {
        engine::Log::Warning("InitDailyExpAwardsData: no activity steps; the bar keeps its maximum");
        return;
    }
    // The last row supplies the bar's maximum, so the table has to end with the highest step.
    if (GameRunState* run = IModelHost::State()) run->mDailyTaskActiveMaxValue = mDailyExpAwardList_.back().mNeedExp_;
}

void GameRunningData::InitWeekTaskData() {
    mWeekTaskDataDic_.Clear();
    const int rows = BaseItemData::GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_WeeklyMission);
    for (int r = 0; r < rows; ++r) {
        WeekTaskData task;
        task.Init(r);
        const DailyTaskType type = task.mDailyTaskType_;
        if (mWeekTaskDataDic_.Contains(type))
            engine::Log::Warningf("InitWeekTaskData: row {} counts a kind an earlier row counts; left out", r);
        else
            mWeekTaskDataDic_.Set(type, std::move(task));
    }
}

std::vector<int>& GameRunningData::GetDailyTaskRewardedIndexes() {
    GameRunState* run = IModelHost::State();
    return run ? run->mDailyTaskRewardIndexes : NoIndexes();
}

// Gives copies of the first 16 rows at most and ignores its argument. Unlike the other overload it
// needs no battle pass config and adds up no totals.
std::vector<PassAward> GameRunningData::GetPassAwardList(int) const {
    const auto n = std::min<std::size_t>(kFirstPassSteps, mAllPassAwardList_.size());
    return {mAllPassAwardList_.begin(), mAllPassAwardList_.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Ignores unknown kinds, counts of zero or less and tasks already at their goal, so the steps
// after reaching the goal run once per task.
void GameRunningData::UpdateDailyTaskByType(DailyTaskType type, int count) {
    DailyTaskData* task = mDailyTaskDataDic_.Find(type);
    if (!task || count <= 0 || task->mAchiveCount_ >= task->mGoalCount_) return;
    task->mAchiveCount_ += count;
    // Partial progress ends here without a refresh or a sync.
    if (task->mAchiveCount_ < task->mGoalCount_) return;
    // Cuts off the surplus: 4 of 5 plus 3 would be 7 and is stored as 5.
    task->mAchiveCount_ = task->mGoalCount_;
    FireRefreshEvent(RefreshGroups::kPage_Play_CheckTaskTips);
    if (IModelHost* host = IModelHost::Get()) host->SyncDailyTaskStatusSilent();
}

// Advances one weekly task, then the collective task that counts finished ones. Saving and the
// refresh wait until both steps are done and happen once, if either changed something.
void GameRunningData::UpdateWeekTaskProgress(DailyTaskType type, int count) {
    if (count <= 0) return;
    bool changed = false;
    if (WeekTaskData* task = mWeekTaskDataDic_.Find(type); task && task->mAchiveCount_ < task->mGoalCount_) {
        task->mAchiveCount_ += count;
        if (task->mAchiveCount_ > task->mGoalCount_) {
            task->mAchiveCount_ = task->mGoalCount_;
            NimboSdk::Instance().TrackEvent("finish_weekly", "");
        }
        changed = true;
    }
    // Follows the single task's update, so a task finished by this very call is already counted.
    WeekTaskData* all = mWeekTaskDataDic_.Find(DailyTaskType::eCompletWeekTask);
    if (all && all->mAchiveCount_ < all->mGoalCount_) {
        // Counts afresh instead of adding one, so repeated calls cannot count a task twice. The
        // collective task sits in the same map, but below its goal its progress does not make it
        // count itself. Tasks with three finished and two open give 3.
        const auto done =
            static_cast<int>(std::count_if(mWeekTaskDataDic_.begin(), mWeekTaskDataDic_.end(), [](const auto& e) {
                return e.second.mGotTag_ || e.second.mAchiveCount_ >= e.second.mGoalCount_;
            }));
        if (done != all->mAchiveCount_) {
            all->mAchiveCount_ = done;
            changed = true;
        }
        if (all->mAchiveCount_ >= all->mGoalCount_) NimboSdk::Instance().TrackEvent("finish_weekly", "");
    }
    if (!changed) return;
    FireRefreshEvent(RefreshGroups::kPage_Play_CheckTaskTips);
    MarkSection(Section::SaveTaskData);
}

}  // namespace game
