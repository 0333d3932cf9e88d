#pragma once

#include "controller/links/LinkSlot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Activity;
class PaymentKAC;

namespace game {

// What persistence asks of the parts built after it: the online services (backend state, the network time, mail
// generators), the notice window, gift packs, the timed refresh, and the daily and weekly task steps. Every member
// is pure: the game installs its forwarder (screens/wiring/SaveNeighboursForwarder.h); a program without it
// (persistence's own tests) installs a double of tests/support first.
class ISaveNeighbours {
public:
    virtual ~ISaveNeighbours() = default;

    // Online services.
    virtual bool IsCurrentLimited() = 0;
    virtual std::string CurrentLimitedDesc() = 0;
    virtual bool IsInBlackList() = 0;
    virtual void AbortRequestLogin() = 0;
    // The network layer's copy of the server time (ms).
    virtual void SetNetManagerTime(std::uint64_t ms) = 0;
    virtual std::uint64_t GetNetManagerTime() = 0;
    virtual void GeneratorMonthCardMailReward() = 0;
    virtual void GeneratorDistinguishedMonthCardMailReward() = 0;
    virtual void SendVipMovieTicketsRewardMail() = 0;
    // The server time has just been set: what waited for it runs.
    virtual void OnNetTimeArrived() = 0;

    // The notice window, opened on the pop-up layer.
    virtual void ShowNoticePopup(const std::string& text, bool isCanClose, const std::string& showId) = 0;
    // A server notice, its buttons by its type.
    virtual void ShowNotice(const std::string& msg, std::uint32_t type) = 0;

    // Gift packs of the server configuration.
    virtual void CheckPaymentKAC(const PaymentKAC* kacs) = 0;

    // Timed refresh of server configurations.
    virtual void InitTimedRefreshInfo(const std::string& versionList, std::uint32_t intervalSeconds,
                                      const std::string& remoteConfig) = 0;
    virtual void GetSingleTimedRefreshInfo(const std::string& dataName) = 0;

    // Controller and model steps of later parts.
    virtual void OnNewDay() = 0;
    virtual void CheckNewDayAndRestDailyTaskData() = 0;
    virtual void CheckAndResetTimingloginTimeInfo() = 0;
    virtual void CheckExpeditionActivityReset(const Activity& activity, bool isDirectReset) = 0;
    virtual void InitWeekTaskData() = 0;
    // Weekly-task progress of a kind (DailyTaskType) moves on by `count`.
    virtual void UpdateWeekTaskProgress(int type, int count) = 0;
};

using SaveNeighboursSlot = LinkSlot<ISaveNeighbours>;

// The one set of neighbours persistence uses (made from the slot on first use; Reset makes it again).
class SaveNeighbours {
public:
    static ISaveNeighbours& Get();
    static void Reset();
};

}  // namespace game
