/*
 * Brackets a battle lesson. BeginLesson registers an empty back-key action, switches the pause
 * button off through a refresh event and clears the manager's flag for pausing on focus loss.
 * FinishLesson records the lesson as done, removes its window, then sets that flag and the button
 * back on.
 */
#include "screens/modes/BattleLesson.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

ENGINE_REGISTER_TYPE(game::BattleLesson)

namespace game {

namespace {

constexpr const char* kPauseButtonGroup = RefreshGroups::kActive_Btn;

void PauseButton(const char* state) {
    if (UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr)
        ui->InvokeRefreshEvent(state, kPauseButtonGroup);
}

}  // namespace

void BattleLesson::BeginLesson() {
    // Registered without an action: the back key must not skip the lesson.
    RegisterBackKey({});
    PauseButton("NoActive");
    if (GameManager* gm = LiveGameManager()) gm->mNeedShowPauseUIWhenLoseFocus_ = false;
}

void BattleLesson::FinishLesson(bool GameManager::*doneTag, const char* window) {
    // A second call stops here, so one instance saves its tag and removes its window at most once.
    if (finished_) return;
    finished_ = true;
    if (GameManager* gm = LiveGameManager()) {
        gm->*doneTag = true;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
        gm->Sync();
    }
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName("TopMost", window, true);
    if (GameManager* gm = LiveGameManager()) gm->mNeedShowPauseUIWhenLoseFocus_ = true;
    PauseButton("Active");
}

}  // namespace game
