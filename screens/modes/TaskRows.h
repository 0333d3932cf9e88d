#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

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
class IItemData;
class ItemNormal;

namespace tasks {

void Fire(const std::string& group, const std::string& parameter = {});
// A row's name from its format with the goal, its progress text and its bar.
void FillRow(engine::Text* name, engine::Text* target, engine::Slider* slider, const std::string& format, int done,
             int goal);
// The lottery ticket an activity chest pays while that event runs, shown once its dialog can open.
engine::Routine TicketRoutine(std::shared_ptr<IItemData> ticket);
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

}  // namespace game
