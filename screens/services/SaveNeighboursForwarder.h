#pragma once

#include "persistence/SaveNeighbours.h"

namespace game {

// The program's neighbours of persistence: one implementation for every part, each member forwarding to the part
// that owns it. Members are grouped by owner; a part that lands overrides its group here (its members forward to
// it) and leaves the others alone. A member whose owner is not built yet keeps the logging default it inherits.
class SaveNeighboursForwarder final : public LoggingSaveNeighbours {
public:
    // ---- online services: backend state and the network time ----
    bool IsCurrentLimited() override;
    std::string CurrentLimitedDesc() override;
    bool IsInBlackList() override;
    void AbortRequestLogin() override;
    void SetNetManagerTime(std::uint64_t ms) override;
    std::uint64_t GetNetManagerTime() override;

    // ---- economy and daily services: the new day, the daily and weekly tasks, the timed logins
    // (SaveNeighboursForwarder_Economy.cpp) ----
    void OnNewDay() override;
    void CheckNewDayAndRestDailyTaskData() override;
    void CheckAndResetTimingloginTimeInfo() override;
    void InitWeekTaskData() override;
    void UpdateWeekTaskProgress(int type, int count) override;

    // Installs it for persistence (done when the program starts).
    static void Install();
};

}  // namespace game
