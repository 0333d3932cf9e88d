#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/IWindow.h"

#include <functional>
#include <string>

namespace game {

// Base of every window class: lifecycle, the input shield while it lives, and the
// bus registrations it drops when destroyed.
class UI_WindowBase : public engine::Behaviour, public IWindow {
public:
    // Run with the window when it is destroyed and its InvokeCloseCallBack is set.
    static inline std::function<void(UI_WindowBase*)> OnCloseCallBack;
    bool InvokeCloseCallBack = false;
    std::function<void()> OnDestroyCallBack;
    bool InputControlTag = true;

    engine::Transform* Transform() final;
    void Show() final;
    void Hide() final;
    // Always destroys: through the window manager when it holds the window, else directly.
    void Close(bool destroy) final;
    void ClearUIComponents() override {}
    void Init() override {}

    static void Reflect(engine::TypeBuilder<UI_WindowBase>& t);

protected:
    virtual void OnClose() {}
    virtual void OnHide() {}
    virtual void OnShow() {}

    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { OnDestroyCallBack = nullptr; }

    // "[ UI_Name:]" and the content, as the generated classes log.
    static void ShowLog(const std::string& className, const std::string& content);

private:
    bool shieldRaised_ = false;  // "Open" is owed only after a "Close"
};

}  // namespace game
