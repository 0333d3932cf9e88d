#pragma once

#include "ui_holders/UI_ResumeGame_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The offer to resume a battle that was left unfinished: confirm goes back into it through the curtain, cancel
// and the back key drop it.
class UI_ResumeGame : public UI_ResumeGame_Generated {
public:
    void Init() override;
    void Confirm();
    void Cancel();

    static void Reflect(engine::TypeBuilder<UI_ResumeGame>& t);

protected:
    void Update() override;

private:
    void DisableButtons();
    void RunExitActions();
    bool answered_ = false;
};

}  // namespace game
