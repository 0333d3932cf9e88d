/*
 * Keeps one shared clock state behind a mutex and derives milliseconds, seconds and civil time
 * from its UTC tick count. Advancing moves the UTC time and the elapsed time together, while
 * setting one leaves the other as it was. The mutex isn't recursive, so methods that build on
 * others, such as LocalNowMs and SetLocal, take no lock themselves and let the inner calls lock in
 * turn.
 */
#include "platform/engine/Clock.h"

#include "platform/engine/Runtime.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace engine {

namespace {

struct ClockState {
    std::mutex mutex;
    std::int64_t utcTicks = 0;
    std::int64_t elapsedTicks = 0;  // drives the tick count
    double carryTicks = 0;          // sub-tick remainder of advances, so 1/60 s frames do not drift
    TimeZone zone = TimeZone::Utc();

    ClockState() { ResetLocked(); }

    // The caller holds the mutex. The constructor needs no lock, as the static in State() isn't
    // visible to other threads until it is built.
    void ResetLocked() {
        const auto since1970 =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // One microsecond is ten 100-ns ticks.
        utcTicks = Clock::kUnixEpochTicks + since1970 * 10;
        elapsedTicks = 0;
        carryTicks = 0;
        zone = TimeZone::Host();
    }
};

ClockState& State() {
    static ClockState state;
    return state;
}

// Integer division rounds towards zero, so the quotient is lowered by one when signs differ and
// there is a remainder. One tick before 1970 gives -1 ms, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::int64_t Clock::UtcNowTicks() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.utcTicks;
}

std::int64_t Clock::UtcNowMs() {
    return FloorDiv(UtcNowTicks() - kUnixEpochTicks, kTicksPerMs);
}

double Clock::UtcNowSeconds() {
    return static_cast<double>(UtcNowTicks() - kUnixEpochTicks) / kTicksPerSecond;
}

std::int32_t Clock::TickCount() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Going through 32 unsigned bits makes the count wrap: after 2147483647 ms, about 24.9 days,
    // comes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(s.elapsedTicks / kTicksPerMs));
}

std::int64_t Clock::LocalNowMs() {
    const std::int64_t utc = UtcNowMs();
    return DeviceZone().ToLocalMs(utc);
}

CivilTime Clock::UtcNow() {
    return CivilTime::FromEpochMs(UtcNowMs());
}

CivilTime Clock::LocalNow() {
    return CivilTime::FromEpochMs(LocalNowMs());
}

void Clock::SetUtcTicks(std::int64_t ticks) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.utcTicks = ticks;
    // Drops the old fraction so that it can't shift the time just set.
    s.carryTicks = 0;
}

void Clock::SetUtcMs(std::int64_t ms) {
    SetUtcTicks(kUnixEpochTicks + ms * kTicksPerMs);
}

void Clock::SetUtc(const CivilTime& utc) {
    SetUtcMs(utc.ToEpochMs());
}

void Clock::SetLocal(const CivilTime& local) {
    SetUtcMs(DeviceZone().ToUtcMs(local));
}

void Clock::SetTickCount(std::int32_t ms) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Reads a negative value as its unsigned 32-bit pattern, so elapsed time stays non-negative
    // and TickCount gives the same number back.
    s.elapsedTicks = static_cast<std::int64_t>(static_cast<std::uint32_t>(ms)) * kTicksPerMs;
}

void Clock::AdvanceSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const double exact = seconds * kTicksPerSecond + s.carryTicks;
    // The small bias absorbs rounding error, so sums of equal frames land on whole ticks.
    const double whole = std::floor(exact + 1e-6);
    // Three frames of 1/60 s move 166666, 166667 and 166667 ticks, exactly 0.05 s in total. The
    // carry can fall slightly below zero when the bias rounded up, and the next advance takes that
    // back.
    s.carryTicks = exact - whole;
    const auto ticks = static_cast<std::int64_t>(whole);
    s.utcTicks += ticks;
    s.elapsedTicks += ticks;
}

TimeZone Clock::DeviceZone() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.zone;
}

void Clock::SetDeviceZone(TimeZone zone) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.zone = std::move(zone);
}

void Clock::Internal_Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.ResetLocked();
}

ENGINE_RESET_HOOK(&Clock::Internal_Reset)

}  // namespace engine
