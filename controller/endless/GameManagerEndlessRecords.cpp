// The endless records: the week's best score, the score's wave and time, and the day's plays.
#include "controller/GameManager.h"
#include "model/ServerClock.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

namespace game {

namespace {

// Room for the seconds within one wave's share of the score; it must exceed the longest time that
// is to be stored.
constexpr int kScorePerWave = 1'000'000;

void RefreshEndlessTimes() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kRefreshEndlessTimes);
}

}  // namespace

bool GameManager::IsSameWeek(std::uint64_t timestamp1, std::uint64_t timestamp2) {
    return ServerClock::IsSameWeek(timestamp1, timestamp2);
}

// Reading can also write: when the stored time lies outside the week, the score drops to 0 and the
// time is stamped anew. This does not save by itself.
int GameManager::EndlessHightestScore() {
    if (!IsSameWeek(static_cast<std::uint64_t>(mEndlessHighestScoreTime), 0)) {
        mEndlessHighestScore = 0;
        mEndlessHighestScoreTime = static_cast<std::int64_t>(GetTimeStamp(true));
    }
    return mEndlessHighestScore;
}

void GameManager::SetEndlessHightestScore(int value) {
    // Compared through the getter, so a best from a past week is cleared first and cannot hold
    // back a lower new score. An equal score is not saved again.
    if (value <= EndlessHightestScore()) return;
    mEndlessHighestScore = value;
    mEndlessHighestScoreTime = static_cast<std::int64_t>(GetTimeStamp(true));
    SaveOtherInfo(mArchiveData_.get(), true, false);
}

std::pair<int, int> GameManager::ConvertEndlessScore(int score) {
    // Whole numbers: a float quotient is wrong past 2^24 (20,999,999 would read as wave 21).
    const int wave = score / kScorePerWave;
    // The seconds are stored as what is missing to the next million, so a faster run scores
    // higher: 16,999,875 gives wave 16 and 125 seconds.
    const int rest = score % kScorePerWave;
    return {wave, rest == 0 ? 0 : kScorePerWave - rest};
}

// The reverse of the split above: wave 16 in 125 seconds gives 16,999,875. Seconds from 1 to
// 999,999 read back as the same pair.
int GameManager::ConvertEndlessScore(int wave, int seconds) {
    return wave * kScorePerWave - seconds + kScorePerWave;
}

void GameManager::SetEndlessRemainingTimes(int value) {
    // The refresh follows each set, even when the value is unchanged.
    mEndlessRemainingTimes_ = value;
    RefreshEndlessTimes();
}

void GameManager::SetEndlessDiamondBuyTimes(int value) {
    mEndlessDiamondBuyTimes_ = value;
    RefreshEndlessTimes();
}

}  // namespace game
