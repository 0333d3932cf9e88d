// The local day while the game runs (a countdown to the next local midnight, and a look on every return from
// the background, so a day that changes under a running game still starts its new day), and what a new day
// clears, the two timed-login windows of each day and the daily counters.
#include "controller/GameManager.h"
#include "controller/links/ISaveLink.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"

namespace game {

namespace {

constexpr const char* kNewDayEvent = "NewLocalDay";
constexpr std::int64_t kDayMs = 86'400'000;

// Packs a date into one number, so that days can be compared with a single test: 7 March ends in
// 0307. The `LL` makes the sum 64 bits wide.
std::int64_t LocalDate(const engine::CivilTime& t) {
    return t.year * 10000LL + t.month * 100 + t.day;
}

}  // namespace

// Takes today as already seen, so starting the watch does not itself bring a new day. It has to
// run before the first `CheckLocalDayChange`, which compares with this date.
void GameManager::WatchLocalDay() {
    mWatchedLocalDate_ = LocalDate(engine::Clock::LocalNow());
    RegisterNextLocalMidnight();
}

void GameManager::CheckLocalDayChange() {
    const std::int64_t today = LocalDate(engine::Clock::LocalNow());
    // Any difference counts, so a clock set back to an earlier date starts a new day too.
    if (today != mWatchedLocalDate_) {
        // The date is stored before `OnNewDay`, so a check made during that call finds the day
        // already handled.
        mWatchedLocalDate_ = today;
        engine::Log::Info("CheckLocalDayChange: a new local day");
        mSaveLink_->OnNewDay();
    }
    // The countdown is set again whether or not the day changed, which keeps the watch going past
    // this midnight.
    RegisterNextLocalMidnight();
}

void GameManager::RegisterNextLocalMidnight() {
    const engine::CivilTime now = engine::Clock::LocalNow();
    // Today's midnight plus one day is the next one; at 23:00 the delay is 3,600,000 ms.
    const std::int64_t midnight = engine::CivilTime::Make(now.year, now.month, now.day).ToEpochMs() + kDayMs;
    RegisterDelayEvent(kNewDayEvent, midnight - now.ToEpochMs(), [this] { CheckLocalDayChange(); });
}

}  // namespace game

// ---- the controller's part of a new day, the timed logins and the daily counters ----

namespace game {

namespace {

// Drops the time of day, so comparing two results compares only the days.
engine::CivilTime LocalDateOf(std::uint64_t ms) {
    const engine::CivilTime t = ServerClock::TimestampToDateTime(ms, true);
    return engine::CivilTime::Make(t.year, t.month, t.day);
}

std::uint64_t TodayAt(const engine::CivilTime& today, int hour) {
    return ServerClock::DateTimeToTimestamp3(engine::CivilTime::Make(today.year, today.month, today.day, hour));
}

}  // namespace

void GameManager::OnNewDay() {
    mIsShownUpdateTips_ = false;
    mAutoPopDynamicOfferTag_ = false;
    mGoldBoxOpenTimes_ = 0;
    mLegendBoxOpenTimes_ = 0;
    mPopUpUpgradePlaneUITag_ = true;
    // Only 1 moves on to 2; any other value stays as it is.
    if (mBlueWeaponUpdateMaxTag_ == 1) mBlueWeaponUpdateMaxTag_ = 2;
    // The saves wait for the next frame, after the rest of this method has run.
    // `mEquipMTSupplyTag_` is also read then, so a supply flagged in between is still saved.
    PushActionNextFrame([this] {
        MarkSection(Section::SavePowerData);
        MarkSection(Section::SaveOtherInfo);
        if (mEquipMTSupplyTag_) {
            mEquipMTSupplyTag_ = false;
            SaveSupplyInfo(mArchiveData_.get(), true);
        }
    });
    mEveryDayUseStamina_ = 20;
    MarkSection(Section::saveDotData);
    if (!mRunningData_) return;
    // The stage reported is one above the achieved one: an achieved stage of 30 sends
    // "coins_level31" and "gems_level31", while 29 sends nothing.
    const int stage = mRunningData_->mAchieveStage_ + 1;
    if (stage > 30) {
        NimboSdk& sdk = NimboSdk::Instance();
        sdk.TrackEvent("coins_level" + std::to_string(stage), "value," + std::to_string(mRunningData_->GoldCount()));
        sdk.TrackEvent("gems_level" + std::to_string(stage), "value," + std::to_string(mRunningData_->DiamondCount()));
    }
}

std::int64_t GameManager::GetLastTimingLoginTimestamp(TimingloginType type) const {
    return type == TimingloginType::eNoon ? mLastGetNoonTimingLoginTimestamp : mLastGetNightTimingLogintimestamp;
}

void GameManager::SetLastTimingLoginTimestamp(TimingloginType type, std::int64_t v) {
    if (type == TimingloginType::eNight)
        mLastGetNightTimingLogintimestamp = v;
    else
        mLastGetNoonTimingLoginTimestamp = v;
    MarkSection(Section::SaveOtherInfo);
}

// The pointer leads into the running data's packs, so it must not be kept after they are replaced.
// Null means there is no such pack.
const KAC* GameManager::NoonTimingLoginKAC() const {
    const PaymentKAC* kacs = mRunningData_ ? mRunningData_->mPaymentKAC_.get() : nullptr;
    return kacs && kacs->has_timinglogin1() ? &kacs->timinglogin1() : nullptr;
}

const KAC* GameManager::NightTimingLoginKAC() const {
    const PaymentKAC* kacs = mRunningData_ ? mRunningData_->mPaymentKAC_.get() : nullptr;
    return kacs && kacs->has_timinglogin2() ? &kacs->timinglogin2() : nullptr;
}

// Moves both windows to today, in local time: noon from 12 to 14 and evening from 19 to 21.
// Without a noon pack nothing moves, not even the evening window.
void GameManager::CheckAndResetTimingloginTimeInfo() {
    PaymentKAC* kacs = mRunningData_ ? mRunningData_->mPaymentKAC_.get() : nullptr;
    if (!kacs || !kacs->has_timinglogin1()) return;
    const engine::CivilTime today = LocalDateOf(GetTimeStamp(true));
    KAC& noon = *kacs->mutable_timinglogin1();
    // The noon start decides for both windows: once it lies on today, the evening window is not
    // touched again. A start of 0 has not been set yet.
    if (noon.starttime() != 0 && LocalDateOf(noon.starttime()) == today) return;
    noon.set_starttime(TodayAt(today, 12));
    noon.set_endtime(TodayAt(today, 14));
    if (!kacs->has_timinglogin2()) {
        engine::Log::Warning("CheckAndResetTimingloginTimeInfo: no evening timed-login pack; only the noon one moves");
        return;
    }
    KAC& night = *kacs->mutable_timinglogin2();
    night.set_starttime(TodayAt(today, 19));
    night.set_endtime(TodayAt(today, 21));
}

// A reward is there while uses remain or no next time is set; otherwise from the exact moment of
// the next time on.
bool GameManager::IsHaveDailyAdReward() const {
    if (mGetDailyAdRewardTimes_ > 0 || mNextValidDailyAdRewardTimestamp == 0) return true;
    return static_cast<std::int64_t>(GetTimeStamp(true)) >= mNextValidDailyAdRewardTimestamp;
}

int GameManager::VipActivityEnterTime(const std::string& activityID) {
    // An activity not seen before is entered with 1; `try_emplace` leaves a count that already
    // exists unchanged.
    return mVipActivityEnterTimesDic_.try_emplace(activityID, 1).first->second;
}

int GameManager::EnterActivityByVipTime(const Activity& at) {
    if (mRunningData_) mRunningData_->SetUnShowActivityMark(static_cast<int>(at.activityid()));
    // The count drops first and the new value is returned, so the first entry takes 1 to 0 and
    // gives 0. The key is `id()`, as in `VipActivityEnterTime`, while the mark above uses the
    // numeric `activityid()`.
    return --mVipActivityEnterTimesDic_.try_emplace(at.id(), 1).first->second;
}

}  // namespace game
