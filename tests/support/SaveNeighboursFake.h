/*
 * Lets a test run persistence without the real parts behind ISaveNeighbours. Action calls become
 * text lines appended in call order to a list the test supplies, while queries answer from fields
 * the test may change at any time and leave no line.
 */
#pragma once

#include "persistence/SaveNeighbours.h"
#include "tests/support/ControllerFakes.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Records every call persistence makes to the parts built after it ("OnNewDay()"); answers come from
// the public fields.
class RecordingSaveNeighbours : public game::ISaveNeighbours {
public:
    // The list is borrowed: it must be non-null and outlive this object, since Add writes through
    // the pointer unchecked.
    explicit RecordingSaveNeighbours(Calls* calls) : calls_(calls) {}

    bool currentLimited = false;
    std::string currentLimitedDesc;
    bool inBlackList = false;
    // Both an answer and a record: SetNetManagerTime overwrites it without adding a line, so check
    // the time here and not in the list.
    std::uint64_t netTime = 0;

    bool IsCurrentLimited() override { return currentLimited; }
    std::string CurrentLimitedDesc() override { return currentLimitedDesc; }
    bool IsInBlackList() override { return inBlackList; }
    void AbortRequestLogin() override { Add("AbortRequestLogin()"); }
    void SetNetManagerTime(std::uint64_t ms) override { netTime = ms; }
    std::uint64_t GetNetManagerTime() override { return netTime; }
    void GeneratorMonthCardMailReward() override { Add("GeneratorMonthCardMailReward()"); }
    void GeneratorDistinguishedMonthCardMailReward() override { Add("GeneratorDistinguishedMonthCardMailReward()"); }
    void SendVipMovieTicketsRewardMail() override { Add("SendVipMovieTicketsRewardMail()"); }
    void OnNetTimeArrived() override { Add("OnNetTimeArrived()"); }
    void ShowNoticePopup(const std::string& text, bool isCanClose, const std::string& showId) override {
        Add(fmt::format("ShowNoticePopup({},{},{})", text, Flag(isCanClose), showId));
    }
    void ShowNotice(const std::string& msg, std::uint32_t type) override {
        // Text goes in unescaped: msg "a,b" with type 2 is recorded as "ShowNotice(a,b,2)".
        Add(fmt::format("ShowNotice({},{})", msg, type));
    }
    void CheckPaymentKAC(const PaymentKAC* kacs) override {
        // Notes only whether a pointer came, and never reads through it.
        Add(fmt::format("CheckPaymentKAC({})", kacs ? "set" : "none"));
    }
    void InitTimedRefreshInfo(const std::string& versions, std::uint32_t interval, const std::string& remote) override {
        Add(fmt::format("InitTimedRefreshInfo({},{},{})", versions, interval, remote));
    }
    void GetSingleTimedRefreshInfo(const std::string& dataName) override {
        Add(fmt::format("GetSingleTimedRefreshInfo({})", dataName));
    }
    void OnNewDay() override { Add("OnNewDay()"); }
    void CheckNewDayAndRestDailyTaskData() override { Add("CheckNewDayAndRestDailyTaskData()"); }
    void CheckAndResetTimingloginTimeInfo() override { Add("CheckAndResetTimingloginTimeInfo()"); }
    void CheckExpeditionActivityReset(const Activity&, bool isDirectReset) override {
        // The activity is left out of the line, so calls for different activities with the same
        // flag read alike.
        Add(fmt::format("CheckExpeditionActivityReset({})", Flag(isDirectReset)));
    }
    void InitWeekTaskData() override { Add("InitWeekTaskData()"); }
    void UpdateWeekTaskProgress(int type, int count) override {
        Add(fmt::format("UpdateWeekTaskProgress({},{})", type, count));
    }

private:
    void Add(std::string call) { calls_->push_back(std::move(call)); }
    Calls* calls_;
};

}  // namespace testsupport
