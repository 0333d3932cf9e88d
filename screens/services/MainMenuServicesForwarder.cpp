#include "screens/services/MainMenuServicesForwarder.h"

#include "online/BackEnd.h"

namespace game {
namespace {

[[maybe_unused]] const bool kInstalled = (MainMenuServicesForwarder::Install(), true);

}  // namespace

void MainMenuServicesForwarder::Install() {
    MainMenuServicesSlot::Install([] { return std::make_unique<MainMenuServicesForwarder>(); });
}

// ---- online services ----

void MainMenuServicesForwarder::RefreshBlackTip() {
    BackEnd::RefreshBlackTip();
}

void MainMenuServicesForwarder::RefreshCurrentLimited() {
    BackEnd::RefreshCurrentLimited();
}

}  // namespace game
