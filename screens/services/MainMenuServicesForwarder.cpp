/*
 * Registers a factory for the main-menu services during static initialisation, then passes calls
 * on to the controller or the back end. Calls that need the controller do nothing while no live
 * one exists.
 */
#include "screens/services/MainMenuServicesForwarder.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "online/BackEnd.h"

namespace game {
namespace {

// The comma expression lets a void call initialise a constant, so installing needs no call from
// elsewhere.
[[maybe_unused]] const bool kInstalled = (MainMenuServicesForwarder::Install(), true);

}  // namespace

void MainMenuServicesForwarder::Install() {
    MainMenuServicesSlot::Install([] { return std::make_unique<MainMenuServicesForwarder>(); });
}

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
