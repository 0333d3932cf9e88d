// The local day while the game runs: a countdown to the next local midnight, and a look on every return from
// the background, so a day that changes under a running game still starts its new day.
#include "controller/GameManager.h"
#include "controller/links/ISaveLink.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace game {

namespace {

constexpr const char* kNewDayEvent = "NewLocalDay";
constexpr std::int64_t kDayMs = 86'400'000;

std::int64_t LocalDate(const engine::CivilTime& t) {
    return t.year * 10000LL + t.month * 100 + t.day;
}

}  // namespace

void GameManager::WatchLocalDay() {
    mWatchedLocalDate_ = LocalDate(engine::Clock::LocalNow());
    RegisterNextLocalMidnight();
}

void GameManager::CheckLocalDayChange() {
    const std::int64_t today = LocalDate(engine::Clock::LocalNow());
    if (today != mWatchedLocalDate_) {
        mWatchedLocalDate_ = today;
        engine::Log::Info("CheckLocalDayChange: a new local day");
        mSaveLink_->OnNewDay();
    }
    RegisterNextLocalMidnight();
}

void GameManager::RegisterNextLocalMidnight() {
    const engine::CivilTime now = engine::Clock::LocalNow();
    const std::int64_t midnight = engine::CivilTime::Make(now.year, now.month, now.day).ToEpochMs() + kDayMs;
    RegisterDelayEvent(kNewDayEvent, midnight - now.ToEpochMs(), [this] { CheckLocalDayChange(); });
}

}  // namespace game
