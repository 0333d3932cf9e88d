/*
 * Passes each raised group to an optional observer and then to the window manager, if there is
 * one.
 */
#include "persistence/RefreshBus.h"

#include "platform/engine/Runtime.h"
#include "ui/UI_Manager.h"

namespace game {
namespace {

using Observer = std::function<void(const std::string&, const std::string&)>;

Observer& TheObserver() {
    static Observer observer;
    return observer;
}

// Registered during static initialisation; the observer is a function-local static, so it exists
// whenever the hook or a caller first asks for it.
[[maybe_unused]] const bool kResetHook = [] {
    engine::Runtime::AddResetHook([] { TheObserver() = nullptr; });
    return true;
}();

}  // namespace

void RefreshBus::SetObserver(Observer observer) {
    TheObserver() = std::move(observer);
}

void RefreshBus::Raise(const std::string& group, const std::string& parameter) {
    if (TheObserver()) TheObserver()(group, parameter);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(parameter, group);
}

}  // namespace game
