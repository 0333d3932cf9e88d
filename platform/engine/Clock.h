#pragma once

#include "platform/engine/TimeZone.h"

#include <cstdint>

namespace engine {

// The device clock, injectable. It starts at the host's time and then moves only when told: the runtime
// advances it by each frame's real delta, so headless runs are reproducible and tests set it outright.
// Readable from any thread.
class Clock {
public:
    static constexpr std::int64_t kTicksPerMs = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // 1970-01-01 00:00 in 100-ns ticks since 0001-01-01 00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // UTC in 100-ns ticks since year 1.
    static std::int64_t UtcNowTicks();
    // UTC in milliseconds since 1970 (truncated towards the past).
    static std::int64_t UtcNowMs();
    static double UtcNowSeconds();
    // Milliseconds since start-up in 32 bits; wraps to negative like a device tick counter.
    static std::int32_t TickCount();
    // The device's wall clock in its zone, as milliseconds since 1970-01-01 00:00 local.
    static std::int64_t LocalNowMs();
    static CivilTime UtcNow();
    static CivilTime LocalNow();

    static void SetUtcTicks(std::int64_t ticks);
    static void SetUtcMs(std::int64_t ms);
    static void SetUtc(const CivilTime& utc);
    // Sets the instant whose wall-clock reading in the device zone is `local`.
    static void SetLocal(const CivilTime& local);
    static void SetTickCount(std::int32_t ms);
    // Moves both the UTC clock and the tick count; negative or non-finite deltas are ignored.
    static void AdvanceSeconds(double seconds);

    static TimeZone DeviceZone();
    static void SetDeviceZone(TimeZone zone);

    // Back to the host's current time and zone, tick count 0 (a reset hook).
    static void Internal_Reset();
};

}  // namespace engine
