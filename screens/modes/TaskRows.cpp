/*
 * Supplies what task rows share: filling and switching their controls, listening to refresh
 * groups, going to a task's target and paying rewards. A claim travels through ItemsOf or
 * MergeInto, which build the items, and then MarkedGrant, which saves the claimed mark before
 * granting. The TaskRow template in the header ties the row functions together, registering with
 * ListenFor on Awake and releasing with StopListening on destruction. Most steps reach the game
 * through the live GameManager or UI_Manager and do nothing when it is absent.
 */
#include "screens/modes/TaskRows.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/ISaveLink.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/links/EquipmentView.h"
#include "model/links/ItemDataView.h"
#include "model/links/OpenWindow.h"
#include "model/records/DailyExpAward.h"
#include "model/records/DailyTaskData.h"
#include "model/records/SweepData.h"
#include "model/records/SweepType.h"
#include "model/records/WeekTaskData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/ItemEnums.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/UI_GotItem_HaveDesc.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace tasks {

namespace {

constexpr int kShopPage = 0;
constexpr int kEndlessTarget = 5;
constexpr int kTipLocked = 66;
constexpr int kGoldPlane = 3;
constexpr int kTicketTable = 11;
constexpr int kTicketRow = 24;

std::string Progress(int done, int goal) {
    return std::to_string(done) + "/" + std::to_string(goal);
}

// A goal of zero or less gives a full bar instead of dividing by it. 3 of 12 gives 0.25, and 7 of
// 5 is held at 1.
float Fraction(int done, int goal) {
    return goal > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(goal), 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void FillRow(engine::Text* name, engine::Text* target, engine::Slider* slider, const std::string& format, int done,
             int goal) {
    WidgetSupport::SetText(name, ScreenControls::FormatOne(format, goal));
    WidgetSupport::SetText(target, Progress(done, goal));
    if (slider) slider->SetValueWithoutNotify(Fraction(done, goal));
}

// InvokeRefreshEvent takes the parameter first and the group second, the reverse of this function.
// Both are strings, so a swap would compile unnoticed.
void Fire(const std::string& group, const std::string& parameter) {
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->InvokeRefreshEvent(parameter, group);
}

std::optional<int> ParseIndex(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12" gives 12, while "12a", " 7", an empty string or a
    // value too big for int gives nothing.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::vector<std::shared_ptr<BaseItemData>> ItemsOf(const std::vector<std::tuple<int, int, int>>& triples) {
    std::vector<std::shared_ptr<BaseItemData>> items;
    GameRunningData* model = LiveRunningData();
    if (!model) return items;
    for (const auto& [table, row, count] : triples) {
        if (auto item = model->CreateBaseItem(table, row, count, 1, 0))
            items.push_back(std::move(item));
        else
            engine::Log::Warningf("[tasks] reward ({}, {}, {}) names no item; left out", table, row, count);
    }
    return items;
}

void MergeInto(std::vector<std::shared_ptr<BaseItemData>>& merged,
               const std::vector<std::tuple<int, int, int>>& triples) {
    for (const auto& item : ItemsOf(triples)) {
        auto same = std::find_if(merged.begin(), merged.end(), [&](const auto& m) {
            // Table and row together identify an item. If (11, 24) is there with count 1, the
            // triple (11, 24, 2) raises it to 3. The existing object is changed in place, so other
            // holders of that pointer see the new count, and `merged` must not contain null.
            return m->mDataTypeIndex_ == item->mDataTypeIndex_ && m->mDataIndex_ == item->mDataIndex_;
        });
        if (same != merged.end())
            (*same)->SetmCount_((*same)->mCount_() + item->mCount_());
        else
            merged.push_back(item);
    }
}

void StoreNow(const std::vector<std::shared_ptr<BaseItemData>>& items, const std::string& reason) {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->GetRunningData()) return;
    // Null entries are skipped. The items go into the model before the upload and the save below,
    // so that both come after the change.
    for (const auto& item : items)
        if (item) gm->GetRunningData()->AddBaseItemToStorage(item, true, reason);
    gm->Sync();
    gm->UpLoadUserData(false);
    gm->SaveLink().SaveIfDirty();
}

void SaveTasks() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    gm->SaveTaskData(gm->mArchiveData_.get(), true, false);
    gm->Sync();
}

void ShrinkRow(engine::Behaviour* row, std::function<void()> done) {
    engine::Transform* t = row->transform();
    // The row can be destroyed during the half second. The Ref detects that, and then `done` is
    // not run.
    engine::Ref<engine::Behaviour> self(row);
    engine::TransformTweens::Scale(t, 0.0f, 0.5f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self, done = std::move(done)] {
            if (!self) return;
            // The scale is restored before `done`, so the callback may refill or reuse the row at
            // its normal size.
            self->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
            if (done) done();
        });
}

void GoTo(int skipIndex) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    // The page change and the closing of the pop-up need no model, so they happen even when the
    // rest is skipped.
    Fire(RefreshGroups::kTopbar_SkipToPage, std::to_string(skipIndex));
    Fire(RefreshGroups::kTask_CloseTaskPopUp);
    if (!model) return;
    if (skipIndex == kShopPage && model->mAchieveStage_ > 0) Fire(RefreshGroups::kUpdateShopUI_ScrollTo, "4");
    if (skipIndex != kEndlessTarget) return;
    // The same constant is the unlock threshold and the number put into the tip.
    if (model->mAchieveStage_ < GameRunState::UL_Endless) {
        model->ShowTips(ScreenControls::FormatOne(model->GetShowText(kTipLocked), GameRunState::UL_Endless), true);
        return;
    }
    const auto sweep = model->GetSweepDataByType(SweepType::ST_endless);
    // An absent or unfinished sweep opens the endless window; only a finished one goes on to pay
    // out.
    if (!sweep || !sweep->GetIsCompleteSweep()) {
        OpenWindow(WindowNames::kUI_Endless_Main, WidgetSupport::kPopUp);
        return;
    }
    // The rewards are requested while the sweep's record is still in the model; the record is
    // removed afterwards.
    gm->GetSweepRewardsByType(SweepType::ST_endless, 0, sweep->mUsePlaneIndex == kGoldPlane);
    model->RemoveSweepDataByType(SweepType::ST_endless);
}

// Exactly one of claim, goTo, unfinished and completed is shown, and the mask goes with completed.
// Index 0 is a real page, so only a negative skipIndex means there is nowhere to go: an unclaimed,
// unreached task with index 0 shows goTo.
void ShowState(const RowButtons& b, bool claimed, bool reached, int skipIndex) {
    UI_WindowBase::SetShown(b.claim, !claimed && reached);
    UI_WindowBase::SetShown(b.goTo, !claimed && !reached && skipIndex >= 0);
    UI_WindowBase::SetShown(b.unfinished, !claimed && !reached && skipIndex < 0);
    UI_WindowBase::SetShown(b.completed, claimed);
    UI_WindowBase::SetShown(b.mask, claimed);
}

// The ticket is taken by value because the coroutine outlives the call; a reference could dangle
// once it suspends.
engine::Routine TicketRoutine(std::shared_ptr<IItemData> ticket) {
    const auto itemsDialogOpen = [] {
        return UI_Manager::IsInstantiated() && UI_Manager::GetInstance()->GetWindow<engine::GameObject>(
                                                   WindowNames::kUI_GotItem, WidgetSupport::kPopUp) != nullptr;
    };
    // Waiting keeps the ticket's dialog from opening while the items dialog is up. If the
    // UI_Manager goes away, the condition turns false and the wait ends.
    co_await engine::WaitWhile(itemsDialogOpen);
    OpenWindow<UI_GotItem_HaveDesc>(WindowNames::kUI_GotItem_HaveDesc, WidgetSupport::kPopUp,
                                    [ticket](UI_GotItem_HaveDesc& d) {
                                        d.InitWithData(ticket);
                                        d.mStored = true;
                                    });
    Fire(RefreshGroups::kTask_OpenEvent);
}

std::vector<std::shared_ptr<BaseItemData>> MarkedGrant(const std::vector<std::shared_ptr<BaseItemData>>& items,
                                                       const std::string& reason, bool reportEquipment) {
    GameManager* gm = LiveGameManager();
    if (!gm) return {};
    // The mark has to be in the save object before the grant writes it; otherwise a save could
    // hold the items with the task still claimable.
    SaveTasks();
    // With nothing to grant, GrantItems and its write are not reached, so the mark is uploaded
    // here.
    if (items.empty()) {
        gm->UpLoadUserData(false);
        return {};
    }
    std::vector<std::shared_ptr<BaseItemData>> ordinary;
    std::vector<std::shared_ptr<BaseEquipmentData>> equipment;
    for (const auto& item : gm->GrantItems(items, reason, true)) {
        // Equipment never comes back to the caller, even when reportEquipment is false; only the
        // other items are returned.
        if (auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(item))
            equipment.push_back(piece);
        else
            ordinary.push_back(item);
    }
    if (reportEquipment && !equipment.empty()) gm->doEquipmentChangeDot(true, "local_week_task_reward", equipment);
    return ordinary;
}

// Gives null without running data, so the result must be tested before use.
std::shared_ptr<BaseItemData> TicketItem() {
    GameManager* gm = LiveGameManager();
    return gm && gm->GetRunningData() ? gm->GetRunningData()->CreateBaseItem(kTicketTable, kTicketRow, 1, 1, 0)
                                      : nullptr;
}

void ShowCompleted(engine::Text* progress, int goal) {
    // The goal stands in for the real count, so a task done 7 times out of 5 reads "5/5" once
    // claimed.
    WidgetSupport::SetText(progress, Progress(goal, goal));
}

// The handler is registered under the row's game object. TaskRow's handler captures the row
// itself, so StopListening must run before the row is gone.
void ListenFor(engine::Behaviour& row, const std::string& group, std::function<void(const std::string&)> handler) {
    if (UI_Manager::IsInstantiated())
        UI_Manager::GetInstance()->RegisterRefreshEvent(row.gameObject(), std::move(handler), group);
}

void StopListening(engine::Behaviour& row) {
    // ShrinkRow animates this same transform, so a shrink still under way is stopped here too.
    engine::Tweens::Kill(row.transform());
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(row.gameObject());
}

}  // namespace tasks

}  // namespace game
