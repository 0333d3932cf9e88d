// The economy and daily services' members of the save neighbours: the controller's new day, the daily-task reset,
// the timed-login windows and the weekly tasks of the player model.
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "screens/wiring/SaveNeighboursForwarder.h"

namespace game {

void SaveNeighboursForwarder::OnNewDay() {
    if (GameManager* gm = GameManager::GetInstance()) gm->OnNewDay();
}

void SaveNeighboursForwarder::CheckNewDayAndRestDailyTaskData() {
    if (GameManager* gm = GameManager::GetInstance()) gm->CheckNewDayAndRestDailyTaskData();
}

void SaveNeighboursForwarder::CheckAndResetTimingloginTimeInfo() {
    if (GameManager* gm = GameManager::GetInstance()) gm->CheckAndResetTimingloginTimeInfo();
}

void SaveNeighboursForwarder::InitWeekTaskData() {
    GameManager* gm = GameManager::GetInstance();
    if (gm && gm->mRunningData_) gm->mRunningData_->InitWeekTaskData();
}

void SaveNeighboursForwarder::UpdateWeekTaskProgress(int type, int count) {
    if (GameManager* gm = GameManager::GetInstance()) gm->UpdateWeekTaskProgress(type, count);
}

}  // namespace game
