#include "screens/services/MainMenuServicesForwarder.h"

namespace game {
namespace {

[[maybe_unused]] const bool kInstalled = (MainMenuServicesForwarder::Install(), true);

}  // namespace

void MainMenuServicesForwarder::Install() {
    MainMenuServicesSlot::Install([] { return std::make_unique<MainMenuServicesForwarder>(); });
}

}  // namespace game
