#include "persistence/SaveNeighbours.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <set>
#include <string>

namespace game {
namespace {

std::unique_ptr<ISaveNeighbours>& Current() {
    static std::unique_ptr<ISaveNeighbours> current;
    return current;
}

std::set<std::string>& Noted() {
    static std::set<std::string> noted;
    return noted;
}

[[maybe_unused]] const bool kRegistered = [] {
    engine::Runtime::AddResetHook([] { SaveNeighbours::Reset(); });
    return true;
}();

}  // namespace

ISaveNeighbours& SaveNeighbours::Get() {
    if (!Current()) Current() = SaveNeighboursSlot::Make();
    return *Current();
}

void SaveNeighbours::Reset() {
    Current().reset();
    Noted().clear();
}

void LoggingSaveNeighbours::Note(const char* operation) {
    if (Noted().insert(operation).second) engine::Log::Debugf("{}: not built yet, nothing done", operation);
}

bool LoggingSaveNeighbours::IsCurrentLimited() {
    return false;
}
std::string LoggingSaveNeighbours::CurrentLimitedDesc() {
    return {};
}
bool LoggingSaveNeighbours::IsInBlackList() {
    return false;
}
void LoggingSaveNeighbours::AbortRequestLogin() {
    Note("BackEnd.AbortRequestLogin");
}
void LoggingSaveNeighbours::SetNetManagerTime(std::uint64_t ms) {
    mNetTime_ = ms;
}
std::uint64_t LoggingSaveNeighbours::GetNetManagerTime() {
    return mNetTime_;
}
void LoggingSaveNeighbours::GeneratorMonthCardMailReward() {
    Note("GeneratorMonthCardMailReward");
}
void LoggingSaveNeighbours::GeneratorDistinguishedMonthCardMailReward() {
    Note("GeneratorDistinguishedMonthCardMailReward");
}
void LoggingSaveNeighbours::SendVipMovieTicketsRewardMail() {
    Note("SendVipMovieTicketsRewardMail");
}
void LoggingSaveNeighbours::ShowNoticePopup(const std::string& text, bool, const std::string&) {
    engine::Log::Info("UI_Notice_Popup: " + text);
}
void LoggingSaveNeighbours::ShowNotice(const std::string& msg, std::uint32_t) {
    engine::Log::Info("UI_Notice_Popup: " + msg);
}
void LoggingSaveNeighbours::CheckPaymentKAC(const PaymentKAC*) {
    Note("CheckPaymentKAC");
}
void LoggingSaveNeighbours::InitTimedRefreshInfo(const std::string&, std::uint32_t, const std::string&) {
    Note("TimedRefreshInfoManager.InitTimedRefreshInfo");
}
void LoggingSaveNeighbours::GetSingleTimedRefreshInfo(const std::string& dataName) {
    engine::Log::Debug("TimedRefreshInfoManager.GetSingleTimedRefreshInfo " + dataName + ": not built yet");
}
void LoggingSaveNeighbours::OnNewDay() {
    Note("OnNewDay");
}
void LoggingSaveNeighbours::CheckNewDayAndRestDailyTaskData() {
    Note("CheckNewDayAndRestDailyTaskData");
}
void LoggingSaveNeighbours::CheckAndResetTimingloginTimeInfo() {
    Note("CheckAndResetTimingloginTimeInfo");
}
void LoggingSaveNeighbours::ResetBattleData(bool) {
    Note("ResetBattleData");
}
void LoggingSaveNeighbours::CheckExpeditionActivityReset(const Activity&, bool) {
    Note("CheckExpeditionActivityReset");
}
void LoggingSaveNeighbours::InitWeekTaskData() {
    Note("InitWeekTaskData");
}
void LoggingSaveNeighbours::UpdateWeekTaskProgress(int, int) {
    Note("UpdateWeekTaskProgress");
}

}  // namespace game
