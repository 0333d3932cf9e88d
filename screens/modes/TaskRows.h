#pragma once

#include "ui_holders/DailyItemSAComponent_Generated.h"
#include "ui_holders/DailyTaskItemSAComponent_Generated.h"
#include "ui_holders/Icon_ActivityChestSAComponent_Generated.h"
#include "ui_holders/WeeklyTaskItemSAComponent_Generated.h"

#include "model/records/DailyTaskData.h"
#include "model/records/WeekTaskData.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/RefreshGroups.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace game {

class BaseItemData;
class DailyExpAward;
class ItemEquip;
class ItemNormal;

namespace tasks {

void Fire(const std::string& group, const std::string& parameter = {});
// A row acts only on its own task's index; anything else (or no number) is ignored.
std::optional<int> ParseIndex(const std::string& text);
// The items of (table, row, count) triples, in order; a triple the tables do not know is left out.
std::vector<std::shared_ptr<BaseItemData>> ItemsOf(const std::vector<std::tuple<int, int, int>>& triples);
// Adds the items of `triples` to `merged`: a triple of an item already there (same table and row) adds its count.
void MergeInto(std::vector<std::shared_ptr<BaseItemData>>& merged,
               const std::vector<std::tuple<int, int, int>>& triples);
// Stores `items` in the model and writes the save at once, before any dialog shows them.
void StoreNow(const std::vector<std::shared_ptr<BaseItemData>>& items, const std::string& reason);
// Saves the marked task section, then stores `items` and writes the save (one write for mark and grant) and
// shows them; equipment is reported here when asked, the ordinary items granted come back for the caller's reports.
std::vector<std::shared_ptr<BaseItemData>> MarkedGrant(const std::vector<std::shared_ptr<BaseItemData>>& items,
                                                       const std::string& reason, bool reportEquipment);
// The epic-lottery ticket (items row 24, one).
std::shared_ptr<BaseItemData> TicketItem();
// The task section saved into the save object and the sync version bumped.
void SaveTasks();
// Shrinks a row to nothing over 0.5 s, puts it back and runs `done`.
void ShrinkRow(engine::Behaviour* row, std::function<void()> done);
// Go-to of a task row: the page, the shop scroll, the endless mode or its finished sweep.
void GoTo(int skipIndex);
// Buttons of a task row from its state.
struct RowButtons {
    engine::Button* claim;
    engine::Button* goTo;
    engine::Button* unfinished;
    engine::Text* completed;
    engine::Image* mask;
};
void ShowState(const RowButtons& b, bool claimed, bool reached, int skipIndex);
// A claimed task's progress text: the goal over the goal.
void ShowCompleted(engine::Text* progress, int goal);
// The row's handler of a refresh group while the row lives; the row's tweens killed and its groups dropped.
void ListenFor(engine::Behaviour& row, const std::string& group, std::function<void(const std::string&)> handler);
void StopListening(engine::Behaviour& row);

}  // namespace tasks

namespace tasks {

// What a daily and a weekly row share (`Row` names its kind's groups and fills itself): the claim and go-to
// buttons, the claim-all group it listens to, its state from its task, and its shrink when a claim-all took it.
template <class Row, class Generated, class Record>
class TaskRow : public Generated {
public:
    Record* mTaskData = nullptr;

    void CheckState() {
        const Record* task = mTaskData;
        if (!task) return;
        ShowState({this->Btn_Claim.get(), this->Btn_GoTo.get(), this->Btn_Unfinished.get(), this->Text_Completed.get(),
                   this->Bg_Completed_Mask.get()},
                  task->mGotTag_, task->mAchiveCount_ >= task->mGoalCount_, task->mSkipIndex_);
        if (task->mGotTag_) ShowCompleted(Self().ProgressText(), task->mGoalCount_);
    }

protected:
    void Awake() override {
        Generated::Awake();
        if (this->Btn_Claim) this->Btn_Claim->onClick().AddListener([this] { Self().OnClaim(); });
        if (this->Btn_GoTo)
            this->Btn_GoTo->onClick().AddListener([this] {
                if (mTaskData) GoTo(mTaskData->mSkipIndex_);
            });
        ListenFor(*this, Row::kClaimAllGroup, [this](const std::string& p) { OnClaimAll(p); });
        // A row filled while its list was still hidden had no controls bound yet: it shows its task now.
        if (mTaskData) Self().InitWithData(mTaskData);
    }
    void OnDestroy() override {
        Self().ReleaseRow();
        StopListening(*this);
    }
    // What a row lets go of when it goes, besides its tweens and its group.
    void ReleaseRow() {}
    // What a claim-all does to a row besides its state.
    void OnClaimedByAll() {}

private:
    Row& Self() { return static_cast<Row&>(*this); }
    void OnClaimAll(const std::string& parameter) {
        if (!mTaskData || ParseIndex(parameter) != mTaskData->mIndex_) return;
        CheckState();
        Self().OnClaimedByAll();
        ShrinkRow(this, [] { Fire(Row::kAllClaimedGroup); });
    }
};

}  // namespace tasks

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

// One weekly task: progress, its reward icons and the claim that grants them.
class WeeklyTaskItemSAComponent
    : public tasks::TaskRow<WeeklyTaskItemSAComponent, WeeklyTaskItemSAComponent_Generated, WeekTaskData> {
public:
    static constexpr const char* kClaimAllGroup = RefreshGroups::kCompleted_Weektask;
    static constexpr const char* kAllClaimedGroup = RefreshGroups::kTask_CheckAllWeekTaskActOver;

    std::vector<std::shared_ptr<BaseItemData>> mAwardList;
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

// One chest of the activity bar: opens at its points, pays once a day (the lottery ticket while that event runs).
class Icon_ActivityChestSAComponent : public Icon_ActivityChestSAComponent_Generated {
public:
    static constexpr int kLottoChest = 3;

    const DailyExpAward* mData = nullptr;
    int mIndex = 0;
    bool mGotTag = false;
    int mSkeloIndex = -1;

    void InitWithData(const DailyExpAward* award, int index);
    bool ReadyToGet() const;
    bool IsGot() const { return mGotTag; }
    int GetIndex() const { return mIndex; }
    void RefreshExpStatus();
    // Marks and stores the chest's items; with `popGotUI` they are shown too, else the caller shows the list.
    std::vector<std::shared_ptr<BaseItemData>> GetRewards(bool popGotUI);
    static bool CheckEpicLottoOpen();
    void OnClick();

    static void Reflect(engine::TypeBuilder<Icon_ActivityChestSAComponent>&) {}

protected:
    void Start() override;

private:
    void Play(const char* animation);
};

// A generated holder kept for its template; nothing makes or reads it.
class DailyItemSAComponent : public DailyItemSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<DailyItemSAComponent>&) {}
};

}  // namespace game
