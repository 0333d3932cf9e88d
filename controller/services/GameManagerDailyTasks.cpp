// The controller's daily-task state: the reset at a new local day, the snapshot record for sync, and a server
// snapshot applied once.
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "platform/engine/Log.h"
#include "protocol/Base64.h"
#include "protocol/Game.pb.h"

namespace game {

// A stamp of 0 means no reset has happened yet and leads to one. The new stamp is set before
// `UpdateDailyTaskData`, because that call saves the archive and copies the stamp into the
// snapshot.
void GameManager::CheckNewDayAndRestDailyTaskData() {
    const std::uint64_t now = GetTimeStamp(true);
    if (mLastResetDailyTaskTimestamp != 0 && ServerClock::IsOneDay(mLastResetDailyTaskTimestamp, now, true)) return;
    mLastResetDailyTaskTimestamp = now;
    UpdateDailyTaskData();
}

// Counts, taken rewards and the active value are cleared before the save, and the snapshot is
// rebuilt last, so both hold the new day's state.
void GameManager::UpdateDailyTaskData() {
    if (mRunningData_) {
        mRunningData_->InitDailyTaskData();
        // The login task counts the login that brought the new day.
        for (auto& [type, task] : mRunningData_->GetDailyTaskDic()) {
            task.mGotTag_ = false;
            task.mAchiveCount_ = type == DailyTaskType::eLogin ? 1 : 0;
        }
    }
    mDailyTaskRewardIndexes.clear();
    mDailyTaskActiveValue = 0;
    // The whole save, so the reset reaches the file with its next write.
    SaveArchiveData(true);
    GenNewDailyTaskStatus(mDailyTaskStatus, false);
}

// Refills the caller's record in place and creates one only for a null pointer. Without running
// data the record keeps its old task list, while the active value, rewards and stamp are still
// refreshed.
DailyTaskStatus& GameManager::GenNewDailyTaskStatus(std::shared_ptr<DailyTaskStatus>& status, bool) {
    if (!status) status = std::make_shared<DailyTaskStatus>();
    if (mRunningData_) {
        status->clear_tasks();
        for (const auto& [type, task] : mRunningData_->GetDailyTaskDic()) {
            TaskInfo* info = status->add_tasks();
            info->set_type(static_cast<std::int32_t>(type));
            info->set_achivecount(task.mAchiveCount_);
            info->set_isgetted(task.mGotTag_);
        }
    }
    status->set_activevalue(mDailyTaskActiveValue);
    status->clear_rewardedindexed();
    for (const int index : mDailyTaskRewardIndexes) status->add_rewardedindexed(index);
    status->set_lastresettimestamp(mLastResetDailyTaskTimestamp);
    return *status;
}

// An empty string starts a fresh day and syncs it; a string that does not decode or parse leaves
// the local state untouched. A readable snapshot always gives its stamp, but its counts only when
// `apply` holds.
void GameManager::CheckResetDailyTask(const std::string& taskStatusStr) {
    if (taskStatusStr.empty()) {
        mLastResetDailyTaskTimestamp = GetTimeStamp(true);
        UpdateDailyTaskData();
        SetDailyTaskSyncFlag();
        return;
    }
    const auto bytes = Base64::Decode(taskStatusStr);
    DailyTaskStatus status;
    if (!bytes || !status.ParseFromString(*bytes)) {
        engine::Log::Warning("CheckResetDailyTask: the daily-task snapshot does not read; the local tasks stay");
        return;
    }
    // Without running data the flag stays set, so a later snapshot can still be applied.
    const bool apply = IsRecoveryDailyTaskByNetData && mRunningData_;
    if (apply) {
        auto& tasks = mRunningData_->GetDailyTaskDic();
        for (const TaskInfo& info : status.tasks()) {
            DailyTaskData* task = tasks.Find(static_cast<DailyTaskType>(info.type()));
            // A type the local table lacks is skipped, and a local task the snapshot does not name
            // keeps its own count.
            if (!task) continue;
            task->mGotTag_ = info.isgetted();
            task->mAchiveCount_ = info.achivecount();
        }
        mDailyTaskActiveValue = status.activevalue();
        mDailyTaskRewardIndexes.assign(status.rewardedindexed().begin(), status.rewardedindexed().end());
        IsRecoveryDailyTaskByNetData = false;
    }
    // A snapshot of another day is reset at once.
    mLastResetDailyTaskTimestamp = status.lastresettimestamp();
    // This runs after the snapshot was applied, so on another day the reset overwrites the counts
    // just taken and replaces the stamp with the current time.
    CheckNewDayAndRestDailyTaskData();
    if (apply) SetDailyTaskSyncFlag();
}

// A stamp of 0 means neither a reset nor a snapshot has set the day yet, so nothing is sent.
void GameManager::SyncDailyTaskStatusSilent() {
    if (mLastResetDailyTaskTimestamp == 0) return;
    SetDailyTaskSyncFlag();
}

// The flag goes up before `Sync`, so that very call can already see it.
void GameManager::SetDailyTaskSyncFlag() {
    mIsNeedSyncDailyTaskStatus_ = true;
    Sync();
}

}  // namespace game
