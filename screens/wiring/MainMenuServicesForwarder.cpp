/*
 * Registers a factory for the forwarder in the main-menu services slot during static
 * initialization, and defines the members that pass straight on to the controller or to BackEnd.
 * The members that need the controller do nothing when LiveGameManager returns null.
 */
#include "screens/wiring/MainMenuServicesForwarder.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "online/BackEnd.h"

#include <memory>

namespace game {
namespace {

// The comma expression calls Install for its side effect and yields true; the constant itself is
// not read here.
[[maybe_unused]] const bool kMenuServicesInstalled =
    (MainMenuServicesSlot::Install([] { return std::make_unique<MainMenuServicesForwarder>(); }), true);

}  // namespace

// ---- mode services of the controller ----

void MainMenuServicesForwarder::DoAutoRefreshBountyMission() {
    if (GameManager* gm = LiveGameManager()) gm->DoAutoRefreshBountyMission();
}

// ---- online services ----

void MainMenuServicesForwarder::RefreshBlackTip() {
    BackEnd::RefreshBlackTip();
}

void MainMenuServicesForwarder::RefreshCurrentLimited() {
    BackEnd::RefreshCurrentLimited();
}

void MainMenuServicesForwarder::DoAFDotPointLogic() {
    if (GameManager* gm = LiveGameManager()) gm->OnlineLink().DoAFDotPointLogic();
}

}  // namespace game
