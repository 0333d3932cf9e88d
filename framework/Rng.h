#pragma once

#include <cstdint>
#include <random>

namespace game {

// The Mersenne Twister MT19937: the same outputs as the standard generator of the same seed.
class Rng {
public:
    Rng();  // seeded from the tick count
    explicit Rng(int64_t seed) { SetSeed(seed); }

    // Uses the low 32 bits of the seed.
    void SetSeed(int64_t seed) { _mt.seed(static_cast<uint32_t>(seed)); }
    uint32_t GetRandomUInt32() { return static_cast<uint32_t>(_mt()); }
    // [0, max) for positive max.
    int GetInt(int max);
    // [min, max); min when max < min.
    int GetInt(int min, int max);
    // [0, 1), or [0, 1] with includeOne.
    float GetFloat(bool includeOne);
    float GetFloat(float min, float max, bool includeMax);

private:
    std::mt19937 _mt;  // an unseeded generator starts from 5489, as the reference does
};

}  // namespace game
