/*
 * Runs one entry of the plane column: it paints the plane as owned or locked, reports its index
 * when the toggle goes on, and retires the sign-in hint. InitWithData has to come before Start,
 * which wires the toggle and registers for the refresh that repaints ownership. The hint's state
 * lives in the game manager and is saved, so it outlasts this entry.
 */
#include "screens/hangar/Btn_PlaneItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "model/items/PlayerPlaneData.h"
#include "platform/ui/Toggle.h"
#include "screens/hangar/HangarStage.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {
namespace {

// The sign-in plane sits at this place of the column; its hint shows until it is looked at.
constexpr int kSignInPlaneSort = 1;
constexpr int kSignInHintShown = 2;
constexpr int kSignInHintSeen = 3;

// Needs all three: the plane at the sign-in place, a live game manager and the tag at 2. Callers
// may therefore use the manager without a check after a true answer.
bool SignInHintPending(const PlayerPlaneData& plane) {
    GameManager* gm = LiveGameManager();
    return plane.mSortID_ == kSignInPlaneSort && gm && gm->mSignedPlaneTipsTag_ == kSignInHintShown;
}

}  // namespace

void Btn_PlaneItemSAComponent::InitWithData(std::shared_ptr<PlayerPlaneData> plane,
                                            std::function<void(int)> onSelected) {
    mPlaneData = std::move(plane);
    selectedAction = std::move(onSelected);
}

void Btn_PlaneItemSAComponent::Start() {
    // The label's own text is the pattern for the level. It must be kept before RefreshPlaneLv
    // writes the finished text over it.
    planeLvStr = WidgetSupport::LabelFormat(Text_Plane_Level.get());
    if (!mPlaneData) return;
    auto* toggle = GetComponent<engine::Toggle>();
    if (toggle) {
        // Added before SetIsOn, so that the change made there for the current plane is not missed.
        toggle->onValueChanged().AddListener([this](bool on) { OnToggle(on); });
        GameManager* gm = LiveGameManager();
        toggle->SetIsOn(gm && gm->mCurSelectedPlaneIndex_ == mPlaneData->mDataIndex_);
    }
    // Asked after the toggle is set: if that has already marked the hint as seen, it stays hidden.
    UI_WindowBase::SetShown(Mark_Hint_NewPlane.get(), SignInHintPending(*mPlaneData));
    mPlaneData->GetQualityBgImg(WidgetSupport::IntoImage(Bg_PlaneType.get()));
    mPlaneData->GetQualityIcon(WidgetSupport::IntoImage(Icon_PlaneType.get()));
    RefreshGotInfo();
    if (UI_Manager::IsInstantiated())
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshGotInfo(); }, RefreshGroups::kCheckOpen);
}

void Btn_PlaneItemSAComponent::OnDestroy() {
    // The registered callback holds this entry's bare pointer and must not outlive it.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    Btn_PlaneItemSAComponent_Generated::OnDestroy();
}

void Btn_PlaneItemSAComponent::OnToggle(bool on) {
    if (!on || !mPlaneData) return;
    // The plane is reported on every switch to on; the lines after it matter only while the hint
    // is pending.
    if (selectedAction) selectedAction(mPlaneData->mDataIndex_);
    if (!SignInHintPending(*mPlaneData)) return;
    UI_WindowBase::SetShown(Mark_Hint_NewPlane.get(), false);
    GameManager* gm = LiveGameManager();
    gm->mSignedPlaneTipsTag_ = kSignInHintSeen;
    // Saved at once, so that the hint does not return after a restart.
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
}

void Btn_PlaneItemSAComponent::RefreshGotInfo() {
    if (!mPlaneData) return;
    const bool owned = mPlaneData->mGotTag_;
    UI_WindowBase::SetShown(Bg_Unlocked.get(), owned);
    UI_WindowBase::SetShown(Text_Plane_Level.get(), owned);
    UI_WindowBase::SetShown(Bg_Locked.get(), !owned);
    RefreshPlaneLv();
    auto into = WidgetSupport::IntoImage(Icon_Plane.get());
    if (owned)
        mPlaneData->GetUnLockedIcon(into);
    else
        mPlaneData->GetLockedIcon(into);
    if (Icon_Plane) Icon_Plane->SetNativeSize();
}

// Fills the pattern kept by Start, so a call before Start would have no pattern to fill.
void Btn_PlaneItemSAComponent::RefreshPlaneLv() {
    if (mPlaneData && Text_Plane_Level) Text_Plane_Level->SetText(Format(planeLvStr, mPlaneData->mLv_()));
}

void Btn_PlaneItemSAComponent::SetSelected(bool selected) {
    UI_WindowBase::SetShown(Icon_Selected.get(), selected);
}

ENGINE_REGISTER_TYPE(Btn_PlaneItemSAComponent);

}  // namespace game
