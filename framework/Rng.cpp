/*
 * Draws 32-bit outputs from the generator and scales each, as a fraction of its range, to the
 * integer or float interval asked for.
 */
#include "framework/Rng.h"

#include "platform/engine/Clock.h"

#include <cmath>

namespace game {

Rng::Rng() {
    SetSeed(static_cast<int64_t>(engine::Clock::TickCount()));
}

int Rng::GetInt(int max) {
    // An output of 2147483648 is the fraction 0.5, so max 10 gives 5.
    return static_cast<int>(max * (GetRandomUInt32() / 4294967296.0));
}

int Rng::GetInt(int min, int max) {
    // Reversed bounds return without drawing, so the sequence does not advance; equal bounds also
    // give min but use up one output.
    if (max < min) return min;
    return min + static_cast<int>((static_cast<double>(max) - min) * (GetRandomUInt32() / 4294967296.0));
}

float Rng::GetFloat(bool includeOne) {
    uint32_t u = GetRandomUInt32();
    if (includeOne) return static_cast<float>(u / 4294967295.0);
    // Narrowing to float would round the top outputs up to 1: keep the half-open range.
    return std::min(static_cast<float>(u / 4294967296.0), std::nextafter(1.0f, 0.0f));
}

float Rng::GetFloat(float min, float max, bool includeMax) {
    if (min > max) return min;
    return min + (max - min) * GetFloat(includeMax);
}

}  // namespace game
