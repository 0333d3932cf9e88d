/*
 * Times a sweep against the server clock. Init stores the start and the length in seconds, and
 * each query takes the current time anew, so nothing has to tick. With start 1000 and length 60,
 * at 1030 the progress is 0.5 and 30 seconds are left.
 */
#include "model/records/SweepData.h"

#include "model/ServerClock.h"

namespace game {

namespace {

std::int64_t Now() {
    return static_cast<std::int64_t>(ServerClock::GetTimeStamp(false));
}

}  // namespace

void SweepData::Init(int planeIndex, std::int64_t startTime, int totalTime, SweepType type, int level) {
    mUsePlaneIndex = planeIndex;
    mStartSweepTime = startTime;
    mSweepTotalTime = totalTime;
    mSweepType = type;
    mCurLevel = level;
}

bool SweepData::GetIsCompleteSweep() const {
    return Now() - mStartSweepTime >= mSweepTotalTime;
}

float SweepData::GetProgressValue() const {
    // A sweep without a duration would divide by zero.
    if (mSweepTotalTime == 0) return 0;
    // Both times lose their high 32 bits here, but the subtraction below is done in 64 bits and
    // can't overflow.
    const auto now = static_cast<std::int32_t>(static_cast<std::uint32_t>(Now()));
    const auto start = static_cast<std::int32_t>(static_cast<std::uint32_t>(mStartSweepTime));
    return static_cast<float>(static_cast<std::int64_t>(now) - start) / static_cast<float>(mSweepTotalTime);
}

std::int64_t SweepData::GetCompleteTime() const {
    return mSweepTotalTime + mStartSweepTime - Now();
}

}  // namespace game
