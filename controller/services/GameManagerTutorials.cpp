// The main menu's guided tutorials (idle reward, talents, equipment, fusing), actions that wait for a tutorial
// to end, the light-wing pack offer with the tutorials after it, and the trial plane offered after a death.
#include "controller/GameManager.h"
#include "controller/links/IUI_Dialog.h"
#include "model/GameRunningData.h"
#include "model/items/PlaneType.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/OpenWindow.h"
#include "model/records/StageData.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"

namespace game {

namespace {

constexpr int kTutorialPlanePopPriority = 2000;
constexpr float kTutorialPlanePopDelay = 1.2f;
constexpr float kEnterLevelHintDelay = 2.0f;

bool IsTutoring() {
    // IsInstantiated is asked first, so GetInstance is reached only when the tutorial manager
    // already exists.
    return UI_TutorManager::IsInstantiated() && UI_TutorManager::GetInstance()->IsTutoring();
}

void FireEnterLevelHint() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kRefreshEnterLevelHint);
}

// Runs `then` once the window has been closed (its object destroyed), whatever script the window carries.
engine::Routine AfterWindowCloses(engine::Ref<engine::GameObject> window, std::function<void()> then) {
    while (window) co_await engine::NextFrame();
    // The window reference turns false once its object is destroyed, which ends the wait. Window
    // and callback are taken by value because the coroutine outlives the call that started it.
    then();
}

}  // namespace

bool GameManager::IsPlaneGot(int type) const {
    if (!mRunningData_) return false;
    const auto& planes = mRunningData_->mAllPlaneDataDic_;
    const auto it = planes.find(type);
    // A type without a record and a record that is null both count as not owned.
    return it != planes.end() && it->second && it->second->mGotTag_;
}

// The enter-level hint fires twice: at once through the last line, and again 2 seconds after the
// tutorial manager runs the callback. RunTutorTalent and RunTutorEquip follow the same pattern.
void GameManager::RunTutorAFK() {
    UI_TutorManager::GetInstance()->RunTutorWithName(
        "Afk", [this] { PushActionDelaySeconds(FireEnterLevelHint, kEnterLevelHintDelay); });
    FireEnterLevelHint();
}

void GameManager::RunTutorTalent() {
    UI_TutorManager::GetInstance()->RunTutorWithName(
        "Talent", [this] { PushActionDelaySeconds(FireEnterLevelHint, kEnterLevelHintDelay); });
    FireEnterLevelHint();
}

void GameManager::RunTutorEquip() {
    UI_TutorManager::GetInstance()->RunTutorWithName(
        "Equip", [this] { PushActionDelaySeconds(FireEnterLevelHint, kEnterLevelHintDelay); });
    FireEnterLevelHint();
}

void GameManager::CheckAndPopOpenBoxTutor() {
    UI_TutorManager::GetInstance()->RunTutorWithName("OpenBox");
}

void GameManager::DoActionWhenTutorEnd(std::function<void()> action) {
    StartCoroutine(DoActionWhenTutorEndInner(std::move(action)));
}

// The first wait gives a tutorial requested in the same frame the chance to start before
// IsTutoring is asked, and the last one lets a full frame pass after it ends. Even with no
// tutorial the action is therefore delayed by two frames.
engine::Routine GameManager::DoActionWhenTutorEndInner(std::function<void()> action) {
    co_await engine::NextFrame();
    while (IsTutoring()) co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (action) action();
}

void GameManager::CheckPopBuyTutorialPlane() {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    ui->AddPopUiAction(
        kTutorialPlanePopPriority,
        [this]() -> UI_WindowBase* {
            // This is checked when the queued action runs, not when it is queued, because a
            // tutorial can begin during the delay. Null tells the queue that no window was opened.
            if (IsTutoring()) return nullptr;
            engine::GameObject* window = OpenWindow(WindowNames::kUI_OfferGift_FighterPack_Light, "PopUp");
            if (!window) return nullptr;
            // The menu tutorials hang on this window closing, so they do not run from here when
            // the offer fails to open.
            StartCoroutine(AfterWindowCloses(window, [this] { RunMenuTutorialChain(); }));
            return window->GetComponent<UI_WindowBase>();
        },
        kTutorialPlanePopDelay);
}

void GameManager::RunMenuTutorialChain() {
    if (!mRunningData_) return;
    UI_Manager* ui = UI_Manager::GetInstance();
    // One open window is accepted; a second one means something covers the menu, and no step of
    // the chain starts.
    const bool crowded = ui && ui->GetAllUIWindowCount() > 1;
    const bool forcedOff = mNotCallForceTudor_;
    const int nextTalentLevel = mRunningData_->GetTalentUpgradeData().mNextLv_;
    bool started = false;
    // Starting this tutorial does not set `started`. The box and fuse steps are held back by
    // IsTutoring instead, and the talent step by its level: it needs 2, while this one needs 1.
    if (!mTalentTimeCollectTeachTag_ && !crowded && nextTalentLevel == 1 && !forcedOff) RunTutorAFK();
    if (mEquipMenuOpenTag_ && !mOpenTreasureBoxTag_ && !crowded && !forcedOff && !IsTutoring()) {
        CheckAndPopOpenBoxTutor();
        started = true;
    }
    // This step and the box step both need the box tag unset, so `started` decides between them
    // and the box tutorial wins. With stage 0, next talent level 2 and the equipment menu not yet
    // open, the talent tutorial runs.
    if (mRunningData_->mAchieveStage_ < 1 && !mOpenTreasureBoxTag_ && !mTalentMenuTipsTag_ && !crowded &&
        nextTalentLevel == 2 && !started && !forcedOff) {
        RunTutorTalent();
        started = true;
    }
    // Fusing needs the box tag set, the opposite of the two steps above. Its own tag is raised and
    // marked for saving before the tutorial starts, so later calls skip it even if the player
    // leaves halfway.
    if (!mEquipComposeTeachTag_ && mOpenTreasureBoxTag_ && mIsCanOpenIllegalWarZoneTag_ && !started && !crowded &&
        !forcedOff && !IsTutoring()) {
        mEquipComposeTeachTag_ = true;
        MarkSection(Section::SaveOtherInfo);
        UI_TutorManager::GetInstance()->RunTutorWithName("Fuse");
    }
}

// True means the dialog was opened and the revival will follow when it closes. False leaves the
// death for the caller to handle. Activity, first-play and endless modes, scrolling-map stages and
// stage indexes up to 1 are excluded.
bool GameManager::CheckPopTutorialPlaneDialog() {
    const StageData* stage = mRunningData_ ? mRunningData_->GetCurrentStageData() : nullptr;
    if (mNotCallForceTudor_ || !stage || mGameModeType_ == GameModeType::eActivityMode ||
        stage->mStageType_ == StageType::eScrollMap || mGameModeType_ == GameModeType::eFirstPlayMode ||
        mGameModeType_ == GameModeType::eEndlessMode || mCurrentStageIndex_ <= 1)
        return false;
    const int trialPlane = static_cast<int>(PlaneType::PlaneLightWing);
    if (mIsTutorialPlaneDialogPoped || IsPlaneGot(trialPlane)) return false;
    engine::GameObject* dialog =
        OpenWindow<IUI_Dialog>(WindowNames::kUI_Dialog, "PopUp", [](IUI_Dialog& d) { d.Init("DialogMsg/0_0"); });
    if (!dialog) return false;
    // The tag is raised only after the dialog has opened, so a failed opening does not use up the
    // single trial.
    mIsTutorialPlaneDialogPoped = true;
    MarkSection(Section::SaveOtherInfo);
    StartCoroutine(AfterWindowCloses(dialog, [this, trialPlane] {
        IsWillShowBuyPlane = true;
        IPlayer* player = mPlayer_.get();
        // Frames have passed since the dialog opened, so player and model are looked up again.
        // IsWillShowBuyPlane is set before this check and therefore holds even when nobody is left
        // to revive.
        if (!player || !mRunningData_) return;
        const auto plane = mRunningData_->mAllPlaneDataDic_.find(trialPlane);
        // The plane is swapped before revive() so that the player returns in the trial plane. If
        // its record is missing, the player is still revived in the current one.
        if (plane != mRunningData_->mAllPlaneDataDic_.end() && plane->second) player->ChangePlaneData(*plane->second);
        IsTutorialPlaneAttackUp = true;
        mTrialPlaneRevivedTag_ = true;
        mRunningData_->mRevivedTag = true;
        player->revive();
        player->RefreshPlayerData(true, true);
    }));
    return true;
}

}  // namespace game
