/*
 * Keeps one process-wide clock state that moves forward in BeginFrame and BeginFixedStep, not by
 * reading a system clock. The driver calls BeginFrame with the real seconds passed, then repeats
 * BeginFixedStep until it answers false, closing a step with EndFixedStep. Fixed time thus follows
 * scaled time in steps of fixedDeltaTime, and the delta and time getters switch to the fixed
 * values while a step is open.
 */
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct TimeState {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    double fixedUnscaledTime = 0;
    double timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;
    double smoothDelta = 0;
    int frameCount = 0;
    int targetFrameRate = 60;
    bool inFixed = false;
};

TimeState& T() {
    static TimeState s;
    return s;
}

}  // namespace

double Time::deltaTime() {
    return T().inFixed ? T().fixedDeltaTime : T().deltaTime;
}
double Time::unscaledDeltaTime() {
    // A fixed step covers fixedDeltaTime of scaled time; no step runs at time scale 0.
    return T().inFixed ? T().fixedDeltaTime / T().timeScale : T().unscaledDeltaTime;
}
double Time::time() {
    return T().inFixed ? T().fixedTime : T().time;
}
double Time::unscaledTime() {
    return T().inFixed ? T().fixedUnscaledTime : T().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return T().realtime;
}
double Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(double v) {
    if (v > 0 && std::isfinite(v)) T().fixedDeltaTime = v;
}
double Time::fixedTime() {
    return T().fixedTime;
}
double Time::fixedUnscaledTime() {
    return T().fixedUnscaledTime;
}
double Time::timeScale() {
    return T().timeScale;
}
// A negative scale becomes 0, which stops scaled time; NaN and infinity leave the old scale in
// place.
void Time::SetTimeScale(double v) {
    if (std::isfinite(v)) T().timeScale = std::max(0.0, v);
}
int Time::frameCount() {
    return T().frameCount;
}
double Time::maximumDeltaTime() {
    return T().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(double v) {
    if (v > 0 && std::isfinite(v)) T().maximumDeltaTime = v;
}
int Time::targetFrameRate() {
    return T().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    T().targetFrameRate = fps;
}
bool Time::inFixedTimeStep() {
    return T().inFixed;
}
double Time::smoothDeltaTime() {
    return T().smoothDelta;
}

void Time::BeginFrame(double realSeconds) {
    TimeState& s = T();
    // A negative or non-finite reading counts as a frame of zero length, so no clock runs
    // backwards, yet frameCount still rises.
    if (!std::isfinite(realSeconds) || realSeconds < 0) realSeconds = 0;
    ++s.frameCount;
    s.unscaledDeltaTime = realSeconds;
    s.unscaledTime += realSeconds;
    s.realtime += realSeconds;
    // A long stall advances game time by at most maximumDeltaTime.
    s.deltaTime = std::min(realSeconds, s.maximumDeltaTime) * s.timeScale;
    s.time += s.deltaTime;
    // The first frame seeds the average; later ones move it a fifth of the way: 0.02 followed by a
    // 0.03 frame gives 0.022.
    s.smoothDelta = s.frameCount == 1 ? s.deltaTime : s.smoothDelta + (s.deltaTime - s.smoothDelta) * 0.2;
}

// With 0.02 steps and 1/60 s frames at scale 1, the first frame reaches 0.0167 and no step is due;
// the second reaches 0.0333 and one runs.
bool Time::BeginFixedStep() {
    TimeState& s = T();
    // Tolerance absorbs the rounding of summed frame deltas (1/60 against 0.02).
    if (s.fixedTime + s.fixedDeltaTime > s.time + 1e-9) return false;
    s.fixedTime += s.fixedDeltaTime;
    s.fixedUnscaledTime += s.timeScale > 0 ? s.fixedDeltaTime / s.timeScale : 0;
    s.inFixed = true;
    return true;
}

void Time::EndFixedStep() {
    T().inFixed = false;
}

// Settings go back to their defaults too, not just the clocks.
void Time::Internal_Reset() {
    T() = TimeState{};
}

}  // namespace engine
