/*
 * Hands the menu's start and pause of the timed refresh to the manager's instance, dropping the
 * call when GetInstance returns null. The notice refresh goes straight to the mailbox through a
 * static call.
 */
#include "persistence/config/Mailbox.h"
#include "persistence/config/TimedRefreshInfoManager.h"
#include "screens/wiring/MainMenuServicesForwarder.h"

namespace game {

// ---- the other save sections ----

void MainMenuServicesForwarder::TimedRefreshStartOrResume() {
    if (TimedRefreshInfoManager* manager = TimedRefreshInfoManager::GetInstance()) manager->StartOrResume();
}

void MainMenuServicesForwarder::TimedRefreshPause() {
    if (TimedRefreshInfoManager* manager = TimedRefreshInfoManager::GetInstance()) manager->Pause();
}

void MainMenuServicesForwarder::RefreshNotice() {
    Mailbox::RefreshNotice();
}

}  // namespace game
