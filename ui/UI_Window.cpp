/*
 * Starts a window: it plays the enter actions of its controls, then hands its object to the window
 * manager under the chosen layer. The layer name must be set before Start runs, because
 * registration is attempted only there.
 */
#include "ui/UI_Window.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "ui/UI_Base.h"
#include "ui/UI_Manager.h"

namespace game {

void UI_Window::Start() {
    // Runs before the registration checks, so a window that does not register itself, or has no
    // layer, still plays its enter actions.
    RunEnterAction();
    if (!autoRegister_) return;
    if (registerLayerName_.empty()) {
        engine::Log::Error(engine::StringFormat::Format("窗体 {0} 未选择将注册的UI层级", gameObject()->name()));
        return;
    }
    // Without a manager the window stays unregistered, and no error is logged here.
    if (UI_Manager* manager = UI_Manager::GetInstance())
        manager->AddWindowToLayer(gameObject(), registerLayerName_, UI_Manager::UIAddType::eNone, autoSortingOrder_);
}

void UI_Window::RunEnterAction() {
    for (UI_Base* control : GetComponentsInChildren<UI_Base>()) control->RunEnterAction(false);
}

void UI_Window::RunOutAction() {
    for (UI_Base* control : GetComponentsInChildren<UI_Base>()) control->RunOutAction(false);
}

std::vector<std::string> UI_Window::GetAllRegisterLayerName() const {
    UI_Manager* manager = UI_Manager::GetInstance();
    return manager ? manager->GetRegisterLayerNames() : std::vector<std::string>{};
}

// Yields frame after frame with no exit condition of its own, so code after an await on it is not
// reached.
engine::Routine UI_Window::WaitForClose() {
    for (;;) co_await engine::NextFrame();
}

void UI_Window::Reflect(engine::TypeBuilder<UI_Window>& t) {
    t.Field("autoRegister_", &UI_Window::autoRegister_);
    t.Field("registerLayerName_", &UI_Window::registerLayerName_);
    t.Field("autoSortingOrder_", &UI_Window::autoSortingOrder_);
    t.Field("canvasRenderModeUseCamera_", &UI_Window::canvasRenderModeUseCamera_);
}

ENGINE_REGISTER_TYPE(UI_Window);

}  // namespace game
