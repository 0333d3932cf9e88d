#pragma once

#include "persistence/SaveNeighbours.h"

namespace game {

// The program's neighbours of persistence: one implementation for every part, each member forwarding to the part
// that owns it, grouped by owner.
class SaveNeighboursForwarder final : public ISaveNeighbours {
public:
    // ---- mode services of the controller ----
    void CheckExpeditionActivityReset(const Activity& activity, bool isDirectReset) override;

    // ---- online services: backend state and the network time ----
    bool IsCurrentLimited() override;
    std::string CurrentLimitedDesc() override;
    bool IsInBlackList() override;
    void AbortRequestLogin() override;
    void SetNetManagerTime(std::uint64_t ms) override;
    std::uint64_t GetNetManagerTime() override;

    // ---- online services: the month cards' and the gold VIP's local mails (SaveNeighboursForwarder_Mails.cpp) ----
    void GeneratorMonthCardMailReward() override;
    void GeneratorDistinguishedMonthCardMailReward() override;
    void SendVipMovieTicketsRewardMail() override;
    void OnNetTimeArrived() override;

    // ---- economy and daily services: the new day, the daily and weekly tasks, the timed logins
    // (SaveNeighboursForwarder_Economy.cpp) ----
    void OnNewDay() override;
    void CheckNewDayAndRestDailyTaskData() override;
    void CheckAndResetTimingloginTimeInfo() override;
    void InitWeekTaskData() override;
    void UpdateWeekTaskProgress(int type, int count) override;

    // ---- the other save sections: the gift packs and the timed refresh (SaveNeighboursForwarder_Sections.cpp) ----
    void CheckPaymentKAC(const PaymentKAC* kacs) override;
    void InitTimedRefreshInfo(const std::string& versionList, std::uint32_t intervalSeconds,
                              const std::string& remoteConfig) override;
    void GetSingleTimedRefreshInfo(const std::string& dataName) override;

    // ---- the notice pop-up (SaveNeighboursForwarder_Notices.cpp) ----
    void ShowNoticePopup(const std::string& text, bool isCanClose, const std::string& showId) override;
    void ShowNotice(const std::string& msg, std::uint32_t type) override;

    // Installs it for persistence (done when the program starts).
    static void Install();
};

}  // namespace game
