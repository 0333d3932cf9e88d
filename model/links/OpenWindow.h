#pragma once

#include "platform/engine/GameObject.h"
#include "ui/UI_Manager.h"

#include <string>

namespace game {

// Opens the window `name` on `layer` over the open ones; null when no window could be made (no window manager
// yet, an unknown name).
inline engine::GameObject* OpenWindow(const std::string& name, const std::string& layer) {
    UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    return ui ? ui->CreateAndAddWindowByName<engine::GameObject>(name, layer, UI_Manager::UIAddType::eSuperposition)
              : nullptr;
}

// The same, handing its component I, when it has one, to `init`; a window without I is just opened.
template <class I, class F>
engine::GameObject* OpenWindow(const std::string& name, const std::string& layer, F&& init) {
    engine::GameObject* window = OpenWindow(name, layer);
    if (!window) return nullptr;
    if (auto* link = window->GetComponent<I>()) init(*link);
    return window;
}

}  // namespace game
