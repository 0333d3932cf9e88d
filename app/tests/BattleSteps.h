#pragma once

// Steps the road tests take through a battle started from the menu.
#include "app/tests/RoadSteps.h"

#include "platform/ui/Button.h"
#include "screens/battle/UI_GameOver.h"
#include "screens/battle/UI_InGame_Shop_Exp.h"
#include "screens/battle/UI_Revive.h"
#include "screens/battle/UI_SelectSkill.h"
#include "screens/modes/UI_Endless_SelectSkill.h"
#include "ui/UI_Manager.h"

#include <functional>

namespace apptest {

// Steps frames, taking the first offers of any skill choice and leaving the wave shop unbought, until `done` holds; the
// frames it took, or -1.
inline int FlyUntil(const std::function<bool()>& done, int maxFrames) {
    game::UI_Manager& ui = *game::UI_Manager::GetInstance();
    for (int f = 0; f < maxFrames; ++f) {
        if (done()) return f;
        if (auto* pick = ui.GetWindow<game::UI_SelectSkill>("UI_SelectSkill"); pick && !pick->IsRolling())
            pick->selectedSkill(1);
        if (auto* choice = ui.GetWindow<game::UI_Endless_SelectSkill>(game::UI_Endless_SelectSkill::kName))
            for (auto* cell : choice->Cells())
                if (choice->Chosen().size() < 4 && !cell->IsSelected()) cell->SetSelect(true);
        if (auto* shop = ui.GetWindow<game::UI_InGame_Shop_Exp>("UI_InGame_Shop_Exp"))
            if (auto* panel = shop->Shop()) panel->Close();
        StepFrames(1);
    }
    return -1;
}

// Flies the battle under way to its results, declining a revive; the frames it took, or -1.
inline int FlyToResults(int maxFrames = 60 * 300) {
    game::UI_Manager& ui = *game::UI_Manager::GetInstance();
    return FlyUntil(
        [&] {
            if (auto* revive = ui.GetWindow<game::UI_Revive>("UI_Revive")) revive->CloseAndShowResults(false);
            return ui.IsWindowExist("UI_GameOver");
        },
        maxFrames);
}

// Lets the results' reveal run to its end (skipped through, rank-up windows closed, the score page of a
// scrolling-map stage left by its next button), then leaves for the menu; true once the menu scene is up.
inline bool LeaveResults() {
    game::UI_Manager& ui = *game::UI_Manager::GetInstance();
    auto* results = ui.GetWindow<game::UI_GameOver>("UI_GameOver");
    if (!results) return false;
    results->SkipStatAnim();
    for (int f = 0; f < 60 * 60 && !results->mRevealDone_; ++f) {
        if (ui.IsWindowExist("UI_LevelUp_Reward")) ui.RemoveWindowByName("PopUp", "UI_LevelUp_Reward", true);
        if (engine::Button* next = results->Btn_Next.get();
            next && next->gameObject()->activeInHierarchy() && next->IsInteractable())
            next->onClick().Invoke();
        StepFrames(1);
    }
    if (!results->mRevealDone_) return false;
    results->ExitAndBackToMainMenu();
    return FlyUntil([] { return testsupport::ActiveSceneName() == "Scene_MainMenu"; }, 60 * 30) >= 0;
}

}  // namespace apptest
