#pragma once

#include "framework/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace game {

// The back key closes the top registered window; alone, the main menu asks to
// leave and the battle screen pauses. It reads the controller's click-response flag, the battle screen's
// existence and the current stage's kind through ui/links.
class BackKeyControl : public Singleton<BackKeyControl> {
public:
    // Told after every registration and every single removal.
    static inline engine::Event<> mOpenOrCloseUICallBack;
    // No listeners (a reset hook).
    static void Internal_Reset();

    void registUIWindow(engine::GameObject* window, std::function<void()> closeAction);
    void removeUIWindow(engine::GameObject* window);
    void removeAllUIWindow();
    void removeMostTopUIWindow();
    // Live windows only: one destroyed without leaving is not counted.
    int GetRegistUIWindowCount() const;

    void Update() override;

private:
    static bool IsClickResponse();
    static void SetClickResponse(bool value);
    // A window destroyed without leaving the stack is dropped, never run: its action may hold the dead window.
    // True when one was dropped.
    bool DropDeadWindows();

    std::unordered_map<engine::Ref<engine::GameObject>, std::function<void()>> uiWindowAndCallFunc_;
    std::vector<engine::Ref<engine::GameObject>> UiWindowList_;
};

}  // namespace game
