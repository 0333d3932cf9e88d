#pragma once

#include "ui_holders/UI_Tips_QuitStage_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

class GameManager;

// Leaving the battle: quit ends it through the results, continue goes back to it with time running.
class UI_Tips_QuitStage : public UI_Tips_QuitStage_Generated {
public:
    void Init() override;
    void OnQuit();
    void OnContinue();
    // Run once the window is gone: the failure mark, "quitnumber", the controller's routines stopped, the results.
    static void QuitSteps(GameManager& gm);

    static void Reflect(engine::TypeBuilder<UI_Tips_QuitStage>& t);

protected:
    void OnDestroy() override;

private:
    GameManager* gm_ = nullptr;
    bool NeedShowPauseUIWhenLoseFocusBak_ = false;
    bool left_ = false;
};

}  // namespace game
