/*
 * Shows one daily task's name, progress and points, and pays the points into the day's activity
 * value when claimed. InitWithData keeps a pointer to the caller's record, and OnClaim marks that
 * same record, so the record must outlive its use by the row.
 */
#include "screens/modes/DailyTaskItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/TaskRows.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace game {

void DailyTaskItemSAComponent::InitWithData(DailyTaskData* task) {
    mTaskData = task;
    if (!task) return;
    UI_WindowBase::SetShown(gameObject(), true);
    tasks::FillRow(Text_TaskName.get(), Text_TaskTargetNum.get(), Slider_DailyTask.get(), task->mDescription_(),
                   task->mAchiveCount_, task->mGoalCount_);
    WidgetSupport::SetText(Text_ActivityNum.get(), "x" + std::to_string(task->mExp_));
    CheckState();
}

void DailyTaskItemSAComponent::OnClaim() {
    tasks::Fire(RefreshGroups::kExpRewards_Info_Hide);
    GameManager* gm = LiveGameManager();
    // The claimed mark is set before anything is saved or fired, so a second tap on the shrinking
    // row fails this test.
    if (mTaskData && gm && !mTaskData->mGotTag_ && mTaskData->mAchiveCount_ >= mTaskData->mGoalCount_) {
        mTaskData->mGotTag_ = true;
        // A negative stored value counts as 0: with -1 stored and 20 points, the result is 20.
        gm->mDailyTaskActiveValue = std::max(gm->mDailyTaskActiveValue, 0) + mTaskData->mExp_;
        tasks::SaveTasks();
        CheckState();
        tasks::Fire(RefreshGroups::kTask_SheilEvent);
        tasks::ShrinkRow(this, [] { tasks::Fire(RefreshGroups::kTask_RefreshDailyTaskInfo); });
    }
    // Fired even when the claim was refused.
    tasks::Fire(RefreshGroups::kPage_Play_CheckTaskTips);
}

ENGINE_REGISTER_TYPE(DailyTaskItemSAComponent);

}  // namespace game
