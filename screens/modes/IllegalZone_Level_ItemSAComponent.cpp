/*
 * Shows one level cell of the zone map and answers its tap. The zero-based mIndex is compared with
 * the count of cleared levels, while a row id of -1 marks a level still to come. InitWithData has
 * to run before Start, which fills the cell only if an activity is set; Update then polls the
 * sweep mark on cleared cells. A tap tries in order the coming-soon tip, the locked tip, the sweep
 * claim and the start window.
 */
#include "screens/modes/IllegalZone_Level_ItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/records/SweepData.h"
#include "platform/engine/Time.h"
#include "screens/ScreenControls.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/IllegalZoneSweep.h"
#include "screens/modes/UI_IllegalZone_Ready.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

#include <charconv>
#include <memory>
#include <string>

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}

}  // namespace

int IllegalZone_Level_ItemSAComponent::Cleared() const {
    return mGm_ ? mGm_->mIllegalZoneArchivedCount_ : 0;
}

bool IllegalZone_Level_ItemSAComponent::SweepWaiting() const {
    const auto sweep = ZoneSweep();
    return sweep && sweep->GetIsCompleteSweep();
}

void IllegalZone_Level_ItemSAComponent::InitWithData(std::shared_ptr<Activity> ac, int id, int index) {
    mActivityData = std::move(ac);
    mAcID = id;
    mIndex = index;
}

void IllegalZone_Level_ItemSAComponent::Start() {
    IllegalZone_Level_ItemSAComponent_Generated::Start();
    mGm_ = LiveGameManager();
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick().AddListener([this] { OnClick(); });
    if (mActivityData) InitUI();
}

void IllegalZone_Level_ItemSAComponent::InitUI() {
    const int k = Cleared();
    // With 4 levels cleared, the cell at index 3 is complete, index 4 is current and reads 5, and
    // index 5 is locked. The coming-soon mark depends on mAcID alone and can join any of these.
    SetText(Level_Num, std::to_string(mIndex + 1));
    UI_WindowBase::SetShown(Level_Locked, k < mIndex);
    UI_WindowBase::SetShown(Level_ComingSoon, mAcID == -1);
    UI_WindowBase::SetShown(Level_Complete, mIndex < k);
    UI_WindowBase::SetShown(Level_Now, mIndex == k);
    UI_WindowBase::SetShown(Mark_Hint_IllegalZone_Level, false);
    UI_WindowBase::SetShown(Mark_Sweep_IllegalZone, SweepWaiting());
}

void IllegalZone_Level_ItemSAComponent::Update() {
    if (!mActivityData || mIndex >= Cleared()) return;
    // The interval starts at 1.1, so the first Update checks at once; later checks come about a
    // second apart. Subtracting 1 instead of resetting to 0 carries the surplus over.
    timeInterval += static_cast<float>(engine::Time::deltaTime());
    if (timeInterval <= 1) return;
    timeInterval -= 1;
    UI_WindowBase::SetShown(Mark_Sweep_IllegalZone, SweepWaiting());
}

void IllegalZone_Level_ItemSAComponent::OnClick() {
    GameManager* gm = mGm_ ? mGm_ : LiveGameManager();
    if (!gm) return;
    GameRunningData* model = gm->GetRunningData();
    if (mAcID == -1) {
        model->ShowTips(kComingSoonTip, true, "");
        return;
    }
    if (Cleared() < mIndex) {
        // mIndex is also the displayed number of the level before: the cell that reads 6 has index
        // 5 and puts 5 in the tip.
        model->ShowTips(ScreenControls::FormatOne(model->GetShowText(kLockedText), mIndex), true);
        return;
    }
    // A finished sweep takes the tap on whichever unlocked cell is hit, and the start window needs
    // another tap. This cell is redrawn now; other cleared cells update their mark at their next
    // poll.
    if (ClaimZoneSweep()) {
        InitUI();
        return;
    }
    if (auto* w = dynamic_cast<UI_IllegalZone_Ready*>(OpenActivityPopUp(WindowNames::kUI_IllegalZone_Ready)))
        w->InitWithData(mActivityData, mAcID, mIndex);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::IllegalZone_Level_ItemSAComponent)
