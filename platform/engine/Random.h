#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Vector2;
struct Vector3;

// The one seedable random stream of the game (xorshift128). Every draw goes
// through it, so a seeded run replays exactly; State/SetState save and restore
// a position in the stream. A script of values (tests) overrides draws while it
// lasts: each draw consumes one value in [0, 1].
class Random {
public:
    struct State {
        std::uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    static State state();
    static void SetState(const State& s);

    // [a, b); a when b <= a.
    static int Range(int a, int b);
    // Both ends included; the order of a and b does not matter.
    static float Range(float a, float b);
    // [0, 1], both ends included.
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();

    // Scripted fake: the next draws answer these values (clamped to [0, 1])
    // in order, then the stream resumes where it was.
    static void Script(std::vector<double> values);
    static std::size_t ScriptRemaining();

    // Back to the start-up seed, script cleared (between tests).
    static void Internal_Reset();

private:
    static std::uint32_t NextBits();
    static float NextUnit();
    static double NextScripted();
};

}  // namespace engine
