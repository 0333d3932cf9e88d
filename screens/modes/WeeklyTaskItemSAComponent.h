/*
 * Declares the weekly task row on top of the shared TaskRow template, adding the award list, the
 * borrowed icons and the claim steps.
 */
#pragma once

#include "ui_holders/WeeklyTaskItemSAComponent_Generated.h"

#include "model/records/WeekTaskData.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/modes/TaskRows.h"
#include "ui/RefreshGroups.h"

#include <memory>
#include <vector>

namespace game {

class BaseItemData;
class ItemEquip;
class ItemNormal;

// One weekly task: progress, its reward icons and the claim that grants them.
class WeeklyTaskItemSAComponent
    : public tasks::TaskRow<WeeklyTaskItemSAComponent, WeeklyTaskItemSAComponent_Generated, WeekTaskData> {
public:
    static constexpr const char* kClaimAllGroup = RefreshGroups::kCompleted_Weektask;
    static constexpr const char* kAllClaimedGroup = RefreshGroups::kTask_CheckAllWeekTaskActOver;

    // Rebuilt on each fill from the task's award list; the claim grants exactly these entries.
    std::vector<std::shared_ptr<BaseItemData>> mAwardList;
    // Raw pointers to pooled icons, valid only until ReturnIcons hands them back, so they must not
    // be kept elsewhere.
    std::vector<ItemNormal*> mAwardItemList;
    std::vector<ItemEquip*> mAwardEquipList;

    void InitWithData(WeekTaskData* task);
    void OnClaim();
    engine::Text* ProgressText() const { return Text_MainTargetNum.get(); }
    void ReleaseRow();
    void OnClaimedByAll();

    static void Reflect(engine::TypeBuilder<WeeklyTaskItemSAComponent>&) {}

private:
    void ReturnIcons();
};

}  // namespace game
