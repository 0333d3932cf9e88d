#pragma once

#include "ui_holders/DailyTaskItemSAComponent_Generated.h"

#include "model/records/DailyTaskData.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/modes/TaskRows.h"
#include "ui/RefreshGroups.h"

namespace game {

// One daily task: progress, points and the claim that adds them to the day's activity value.
class DailyTaskItemSAComponent
    : public tasks::TaskRow<DailyTaskItemSAComponent, DailyTaskItemSAComponent_Generated, DailyTaskData> {
public:
    static constexpr const char* kClaimAllGroup = RefreshGroups::kCompleted_Dailytask;
    static constexpr const char* kAllClaimedGroup = RefreshGroups::kTask_CheckAllDailyTaskExpGot;

    void InitWithData(DailyTaskData* task);
    void OnClaim();
    engine::Text* ProgressText() const { return Text_TaskTargetNum.get(); }

    static void Reflect(engine::TypeBuilder<DailyTaskItemSAComponent>&) {}
};

}  // namespace game
