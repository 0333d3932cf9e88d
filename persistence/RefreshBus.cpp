#include "persistence/RefreshBus.h"

#include "ui/UI_Manager.h"

namespace game {

void RefreshBus::Raise(const std::string& group, const std::string& parameter) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(parameter, group);
}

}  // namespace game
