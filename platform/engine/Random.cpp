/*
 * Produces the game's random numbers from one shared stream. NextUnit and the integer Range take a
 * scripted value if one is queued and otherwise advance the generator through NextBits; the other
 * draws are built on these two. Adding, removing or reordering draws shifts what every later
 * caller gets from the same seed.
 */
#include "platform/engine/Random.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace engine {
namespace {

// A run that never calls InitState starts here, so it repeats the same numbers.
constexpr int kStartupSeed = 0x5eed;

// Spread the seed over the four words the way a linear congruential
// generator would, so nearby seeds give unrelated streams.
Random::State FromSeed(int seed) {
    Random::State st{};
    st.s0 = static_cast<std::uint32_t>(seed);
    // The + 1 keeps seed 0 from giving four zero words, a state xorshift never leaves: s1 becomes
    // 1 and s2 1812433254.
    st.s1 = st.s0 * 1812433253u + 1u;
    st.s2 = st.s1 * 1812433253u + 1u;
    st.s3 = st.s2 * 1812433253u + 1u;
    return st;
}

struct Stream {
    Random::State state = FromSeed(kStartupSeed);
    std::deque<double> script;
};

Stream& S() {
    static Stream s;
    return s;
}

}  // namespace

// Queued script values stay and are still drawn first.
void Random::InitState(int seed) {
    S().state = FromSeed(seed);
}

Random::State Random::state() {
    return S().state;
}
void Random::SetState(const State& s) {
    S().state = s;
}

std::uint32_t Random::NextBits() {
    State& st = S().state;
    // The oldest word is mixed into t before the other three move down and overwrite it.
    std::uint32_t t = st.s0 ^ (st.s0 << 11);
    st.s0 = st.s1;
    st.s1 = st.s2;
    st.s2 = st.s3;
    st.s3 = st.s3 ^ (st.s3 >> 19) ^ t ^ (t >> 8);
    return st.s3;
}

// The script must not be empty, as front() would then be undefined; both callers check first.
double Random::NextScripted() {
    auto& script = S().script;
    double v = std::clamp(script.front(), 0.0, 1.0);
    script.pop_front();
    return v;
}

float Random::NextUnit() {
    if (!S().script.empty()) return static_cast<float>(NextScripted());
    // 23 bits over 2^23 - 1 steps: both 0 and 1 can come out.
    return static_cast<float>(NextBits() & 0x7FFFFFu) / 8388607.0f;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // 64 bits, because b - a can overflow an int: the full int range spans 4294967295.
    const std::int64_t span = static_cast<std::int64_t>(b) - a;
    if (!S().script.empty()) {
        // The epsilon keeps 0.42 of [0, 100) at 42 despite binary fractions.
        auto step = static_cast<std::int64_t>(std::floor(NextScripted() * static_cast<double>(span) + 1e-9));
        // A scripted 1 over [0, 10) gives step 10; the min brings it back to 9, as b is excluded.
        return static_cast<int>(a + std::min(step, span - 1));
    }
    return static_cast<int>(a + static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(span)));
}

float Random::Range(float a, float b) {
    return a + (b - a) * NextUnit();
}

float Random::value() {
    return NextUnit();
}

Vector2 Random::insideUnitCircle() {
    // Uniform over the disc: sqrt on the radius.
    float angle = NextUnit() * 6.28318530718f;
    float r = std::sqrt(NextUnit());
    return Vector2{r * std::cos(angle), r * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
    // Equal slices of z cover equal areas of a sphere, so a uniform z spreads the points evenly.
    float z = Range(-1.0f, 1.0f);
    float angle = NextUnit() * 6.28318530718f;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3{r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    Vector3 dir = onUnitSphere();
    // Volume grows with the cube of the radius, so the cube root makes the spread uniform: a draw
    // of 0.125 gives radius 0.5. This is the third draw, after the two for the direction.
    float r = std::cbrt(NextUnit());
    return Vector3{dir.x * r, dir.y * r, dir.z * r};
}

void Random::Script(std::vector<double> values) {
    auto& script = S().script;
    // Appends, so values left from an earlier script are used first.
    script.insert(script.end(), values.begin(), values.end());
}

std::size_t Random::ScriptRemaining() {
    return S().script.size();
}

void Random::Internal_Reset() {
    S().script.clear();
    InitState(kStartupSeed);
}

namespace {

// Between tests the runtime's reset puts this state back to start-up values.
[[maybe_unused]] const bool kRegistered = [] {
    Runtime::AddResetHook(&Random::Internal_Reset);
    return true;
}();

}  // namespace

}  // namespace engine
