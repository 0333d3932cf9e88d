/*
 * Wraps the standard float functions and builds interpolation, angle and damping helpers on a few
 * primitives. Repeat wraps a value into a range, DeltaAngle uses it to find the short way round,
 * and the other angle helpers move along that difference. No state is kept here: the velocity
 * SmoothDamp needs between calls belongs to the caller.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Float helpers with the engine's conventions (degrees for angles, Sign(0) == 1, half-to-even rounding).
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive subnormal float, not the rounding step near 1: adding it to 1 gives 1.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float v) { return std::fabs(v); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Half to even, like the engine games are written against.
    static float Round(float f) { return std::nearbyint(f); }
    // With the default rounding mode 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
    static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends return 0 instead of dividing by zero.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Floor makes negatives wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
    // rounding that lands just outside the range.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // Folds a double-length cycle: PingPong(5, 3) keeps 5 within 6, then gives 3 - |5 - 3| = 1.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // The signed short way round, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350
    // is 340 - 360 = -20.
    static float DeltaAngle(float current, float target) {
        float d = Repeat(target - current, 360.0f);
        return d > 180.0f ? d - 360.0f : d;
    }
    // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Returning the target when it is within reach prevents overshoot. A negative maxDelta
        // never passes this test and moves away from the target.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float d = DeltaAngle(current, target);
        if (-maxDelta < d && d < maxDelta) return target;
        // Aims at current + d, not target, to go the short way: from 350 to 10 by 5 heads for 370
        // and gives 355.
        return MoveTowards(current, current + d, maxDelta);
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // Eases both ends: t = 0.25 becomes -0.03125 + 0.1875 = 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    static bool Approximately(float a, float b) {
        // The tolerance scales with the larger value, about 0.001 at 1000. Around zero it nearly
        // vanishes, so 0 and 1e-10 are not approximately equal.
        return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    // Critically damped spring; `currentVelocity` carries state between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
        // Keeps omega finite when smoothTime is zero or negative.
        smoothTime = Max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float original = target;
        float maxChange = maxSpeed * smoothTime;
        // Limits speed by limiting distance: the working target is pulled to within maxChange of
        // current, while original keeps the requested one for the overshoot test.
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
        float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * e;
        float out = target + (change + temp) * e;
        // True once the step has passed the requested target from either side; going from 0 to 10,
        // a result of 10.2 is pinned to 10.
        if ((original - current > 0.0f) == (out > original)) {
            out = original;
            currentVelocity = (out - original) / deltaTime;
        }
        return out;
    }
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime);
    // v & (v - 1) clears the lowest set bit: 8 & 7 is 0, but 6 & 5 leaves 4. Zero and negatives
    // are excluded first.
    static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
    static int NextPowerOfTwo(int v) {
        // Starting at 1 means inputs of 1 or less give 1; 5 gives 8, and 8 stays 8.
        int p = 1;
        while (p < v) p <<= 1;
        return p;
    }
};

}  // namespace engine
