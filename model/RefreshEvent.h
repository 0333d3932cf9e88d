#pragma once

#include "ui/UI_Manager.h"

#include <string>
#include <string_view>

namespace game {

// Tells the screens of a refresh-event group that something changed; nothing (and no copy of the names) when no
// window manager exists or nothing listens to the group.
inline void FireRefreshEvent(std::string_view group, std::string_view parameter = {}) {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (ui && ui->HasRefreshEvent(group)) ui->InvokeRefreshEvent(std::string(parameter), std::string(group));
}

}  // namespace game
