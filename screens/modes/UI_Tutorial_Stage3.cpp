/*
 * Runs a lesson of two pages. Init shows the first page and hides the second, a tap on the first
 * swaps them, and a tap on the second finishes the lesson under its own GameManager tag.
 */
#include "screens/modes/UI_Tutorial_Stage3.h"

#include "controller/GameManager.h"
#include "platform/ui/Button.h"
#include "screens/ScreenControls.h"
#include "ui/UI_WindowBase.h"

ENGINE_REGISTER_TYPE(game::UI_Tutorial_Stage3)

namespace game {

void UI_Tutorial_Stage3::Init() {
    // Both pages are set explicitly, so the start does not depend on how the template was saved.
    UI_WindowBase::SetShown(Tutorial_Stage3_Step1, true);
    UI_WindowBase::SetShown(Tutorial_Stage3_Step2, false);
    if (Tutorial_Stage3_Step1) Tutorial_Stage3_Step1->onClick().AddListener([this] { NextPage(); });
    if (Tutorial_Stage3_Step2) Tutorial_Stage3_Step2->onClick().AddListener([this] { Finish(); });
    BeginLesson();
}

void UI_Tutorial_Stage3::NextPage() {
    UI_WindowBase::SetShown(Tutorial_Stage3_Step1, false);
    UI_WindowBase::SetShown(Tutorial_Stage3_Step2, true);
}

void UI_Tutorial_Stage3::Finish() {
    FinishLesson(&GameManager::mStage3TeachTag_, kName);
}

}  // namespace game
