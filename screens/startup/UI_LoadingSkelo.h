#pragma once

#include "ui_holders/UI_LoadingSkelo_Generated.h"

#include "controller/links/IUI_LoadingSkelo.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <string>

namespace engine {
class Animator;
}

namespace game {

// The scene-transition curtain, opened as "UI_LoadingSkelo" on "PopUp": closing plays "Loading_Close" and then
// goes to "Scene_Loading"; opening waits, plays "Loading_Open" and removes itself; the first battle fades to
// black instead. Each curtain acts once.
class UI_LoadingSkelo : public UI_LoadingSkelo_Generated, public IUI_LoadingSkelo {
public:
    static constexpr const char* kWindowName = WindowNames::kUI_LoadingSkelo;
    static constexpr const char* kCloseState = "Loading_Close";
    static constexpr const char* kOpenState = "Loading_Open";
    static constexpr int kLoadingSound = 7;

    bool IsClose = false;
    bool OpTag = false;

    void Init() override;
    void ShowClose() override;
    void ShowOpen() override;
    void ShowFirstEnterBattle() override;
    engine::Routine WaitToOpen();

    // The state whose end the per-frame check waits for; empty while none has started.
    const std::string& AwaitedState() const { return awaitedState_; }

    static void Reflect(engine::TypeBuilder<UI_LoadingSkelo>& t);

protected:
    void Update() override;

private:
    engine::Animator* Anim() const;
    void ShowTip();
    static void PlayLoadingSound();
    static void GoToLoadingScene();
    static void RemoveCurtain();

    std::string awaitedState_;
};

}  // namespace game
