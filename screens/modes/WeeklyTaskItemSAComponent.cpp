/*
 * Fills one weekly task row, shows its rewards as pooled icons and carries out the claim.
 * InitWithData must run first, since it sets the task and the award list that both claim paths
 * read. OnClaim marks, grants, reports and then animates, whereas OnClaimedByAll only reports.
 * Icons are borrowed from pools, and ReturnIcons gives them back on refill and on release.
 */
#include "screens/modes/WeeklyTaskItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/EquipmentView.h"
#include "model/links/ItemDataView.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/TaskRows.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/ItemEnums.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"

#include <charconv>
#include <string>

namespace game {

namespace {

// Awards that are not ItemData, such as equipment, are not reported. 50 gold sends "value,50"
// under goldEvent; diamonds are reported in two places; other kinds are reported only when
// reportOthers is set.
void ReportWeekAward(const std::shared_ptr<BaseItemData>& award, const char* goldEvent, bool reportOthers) {
    auto item = std::dynamic_pointer_cast<ItemData>(award);
    GameManager* gm = LiveGameManager();
    if (!item || !gm) return;
    const int count = item->mCount_();
    switch (item->mItemType_()) {
        case ItemType::eGold:
            NimboSdk::Instance().TrackEvent(goldEvent, "value," + std::to_string(count));
            break;
        case ItemType::eDiamond:
            gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "local_week_task_reward", count, false);
            NimboSdk::Instance().TrackEvent("weekly_gems", "value," + std::to_string(count));
            break;
        default:
            if (reportOthers)
                gm->GoodsChangeByTypeDoDot(static_cast<int>(item->mItemType_()), "local_week_task_reward", count,
                                           false);
    }
}

}  // namespace

void WeeklyTaskItemSAComponent::ReleaseRow() {
    ReturnIcons();
}

void WeeklyTaskItemSAComponent::ReturnIcons() {
    for (ItemNormal* icon : mAwardItemList)
        if (icon) icon->PoolStore();
    for (ItemEquip* icon : mAwardEquipList)
        if (icon) icon->PoolStore();
    // Clearing the lists keeps a second call from storing an icon twice, or from touching one that
    // another row has since taken.
    mAwardItemList.clear();
    mAwardEquipList.clear();
}

void WeeklyTaskItemSAComponent::InitWithData(WeekTaskData* task) {
    mTaskData = task;
    // A null task leaves the row's look unchanged, but mTaskData is already null, so OnClaim does
    // nothing.
    if (!task) return;
    UI_WindowBase::SetShown(gameObject(), true);
    tasks::FillRow(Text_TaskName.get(), Text_MainTargetNum.get(), Slider_MainTask.get(), task->mDescription_(),
                   task->mAchiveCount_, task->mGoalCount_);
    // A row can be filled again, and without this the new icons would be added beside the old
    // ones.
    ReturnIcons();
    mAwardList = tasks::ItemsOf(task->mAwardList_);
    engine::Transform* parent = TaskReward_ItemList ? TaskReward_ItemList->transform() : transform();
    for (const auto& award : mAwardList) {
        engine::GameObject* icon = nullptr;
        if (auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(award)) {
            if (ItemEquip* e = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(piece))) {
                e->SetClickEnable(false);
                mAwardEquipList.push_back(e);
                icon = e->gameObject();
            }
        } else if (auto item = std::dynamic_pointer_cast<ItemData>(award)) {
            if (ItemNormal* n = ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(item))) {
                n->SetClickEnable(false);
                mAwardItemList.push_back(n);
                icon = n->gameObject();
            }
        }
        // An award without an icon is left out of the display only; it stays in mAwardList and is
        // still granted.
        if (!icon) continue;
        icon->transform()->SetParent(parent, false);
        icon->transform()->SetLocalScale(engine::Vector3(0.65f, 0.65f, 0.65f));
    }
    CheckState();
}

void WeeklyTaskItemSAComponent::OnClaim() {
    GameManager* gm = LiveGameManager();
    // A second claim stops at mGotTag_, and progress of 3 out of 5 stops at the count check.
    if (!mTaskData || !gm || mTaskData->mGotTag_ || mTaskData->mAchiveCount_ < mTaskData->mGoalCount_) return;
    // Marked and granted in one save before the row animates: a quit mid-way keeps both or neither.
    mTaskData->mGotTag_ = true;
    for (const auto& item : tasks::MarkedGrant(mAwardList, "gem_Task", true))
        ReportWeekAward(item, "weekly_coins", true);
    CheckState();
    tasks::Fire(RefreshGroups::kTask_SheilEvent);
    tasks::Fire(RefreshGroups::kPage_Play_CheckTaskTips);
    // The callback captures nothing, so the list refresh does not depend on this row still
    // existing.
    tasks::ShrinkRow(this, [] { tasks::Fire(RefreshGroups::kTask_RefreshWeekTaskInfo); });
}

void WeeklyTaskItemSAComponent::OnClaimedByAll() {
    // Nothing is granted here; passing false limits the reports to gold and diamonds.
    for (const auto& award : mAwardList) ReportWeekAward(award, "weekly_coins", false);
}

ENGINE_REGISTER_TYPE(WeeklyTaskItemSAComponent);

}  // namespace game
