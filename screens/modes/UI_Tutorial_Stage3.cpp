#include "screens/modes/UI_Tutorial_Stage3.h"

#include "controller/GameManager.h"
#include "platform/ui/Button.h"
#include "screens/ScreenControls.h"

ENGINE_REGISTER_TYPE(game::UI_Tutorial_Stage3)

namespace game {

void UI_Tutorial_Stage3::Init() {
    ScreenControls::SetShown(Tutorial_Stage3_Step1, true);
    ScreenControls::SetShown(Tutorial_Stage3_Step2, false);
    if (Tutorial_Stage3_Step1) Tutorial_Stage3_Step1->onClick().AddListener([this] { NextPage(); });
    if (Tutorial_Stage3_Step2) Tutorial_Stage3_Step2->onClick().AddListener([this] { Finish(); });
    BeginLesson();
}

void UI_Tutorial_Stage3::NextPage() {
    ScreenControls::SetShown(Tutorial_Stage3_Step1, false);
    ScreenControls::SetShown(Tutorial_Stage3_Step2, true);
}

void UI_Tutorial_Stage3::Finish() {
    FinishLesson(&GameManager::mStage3TeachTag_, kName);
}

}  // namespace game
