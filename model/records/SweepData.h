#pragma once

#include "model/records/SweepType.h"

#include <cstdint>

namespace game {

// One running or finished sweep: the plane sent, the kind, when it started (seconds on the game clock), how long
// it takes and the level swept (the illegal-zone level or the main-line stage; 0 otherwise).
class SweepData {
public:
    int mUsePlaneIndex = 0;
    SweepType mSweepType = SweepType::ST_none;
    std::int64_t mStartSweepTime = 0;
    int mSweepTotalTime = 0;
    int mCurLevel = 0;

    void Init(int planeIndex, std::int64_t startTime, int totalTime, SweepType type, int level);
    // now − start ≥ duration.
    bool GetIsCompleteSweep() const;
    // (now − start) / duration, not clamped, on the low 32 bits of both times; 0 for a sweep without a duration.
    float GetProgressValue() const;
    // Seconds left: duration + start − now (negative once done).
    std::int64_t GetCompleteTime() const;
};

}  // namespace game
