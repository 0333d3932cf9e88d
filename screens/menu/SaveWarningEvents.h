#pragma once

#include "ui/UI_Manager.h"

#include <string>

namespace game {

// The save-conflict dialog's cards and panels talk to it only through refresh events.
struct SaveWarningEvents {
    static void Fire(const std::string& group, const std::string& argument) {
        if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(argument, group);
    }
};

}  // namespace game
