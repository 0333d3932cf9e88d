#pragma once

#include "controller/links/IUI_Supply.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/UI_WindowBase.h"

#include <functional>

namespace game {

class GameManager;
class StageSkill;

// The supply window of the angel, devil and master events; the template shows none of the three panels.
class UI_Supply : public UI_WindowBase, public IUI_Supply {
public:
    void ShowAngel() override;
    void ShowDevil() override;
    void ShowMaster();
    void Init() override;
    // After the angel: the master when it may still be offered, else the cut scene goes on.
    static void AngelClosed(GameManager& gm);
    // After the devil: the wave's crystal shop after 1 s (a deal) or 0.4 s, else the cut scene goes on.
    static void DevilClosed(GameManager& gm, bool dealt);

    static void Reflect(engine::TypeBuilder<UI_Supply>& t);

protected:
    void OnDestroy() override;

private:
    engine::GameObject* Panel(const char* name) const;
    void HideSkip();
    void RunExit();

    GameManager* gm_ = nullptr;
    bool NeedShowPauseUIWhenLoseFocusBak_ = false;
    std::function<void()> closeAction_;
    bool exiting_ = false;
};

}  // namespace game
