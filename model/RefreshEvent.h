#pragma once

#include "ui/UI_Manager.h"

#include <string>

namespace game {

// Tells the screens of a refresh-event group that something changed; nothing when no window manager exists.
inline void FireRefreshEvent(const std::string& group, const std::string& parameter = {}) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(parameter, group);
}

}  // namespace game
