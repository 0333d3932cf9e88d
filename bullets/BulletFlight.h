#pragma once

#include "platform/engine/TransformSource.h"
#include "platform/engine/Vector3.h"

#include <cstdint>

namespace engine {
class Transform;
}

namespace game {

class NormalBullet;

// The gate word of a flight record (its TransformSource's flags): the binding bit and the switches that send a
// bullet off the straight-flight path. The straight path runs while the word is exactly kBound.
namespace flight_gate {
inline constexpr std::uint32_t kBound = engine::TransformSource::kBound;
inline constexpr std::uint32_t kPauseLogic = 1u << 1;
inline constexpr std::uint32_t kDelayDestory = 1u << 2;
inline constexpr std::uint32_t kFollowMode = 1u << 3;
inline constexpr std::uint32_t kRotateMode = 1u << 4;
inline constexpr std::uint32_t kForceNormal = 1u << 5;
inline constexpr std::uint32_t kFixedTimeReturn = 1u << 6;
inline constexpr std::uint32_t kScreenReboundReturn = 1u << 7;  // rebound mode and return mode both on
inline constexpr std::uint32_t kLockPointByObject = 1u << 8;
inline constexpr std::uint32_t kMoveToFixedZPos = 1u << 9;
inline constexpr std::uint32_t kSequenceSpriteMode = 1u << 10;
inline constexpr std::uint32_t kSpeedFixed = 1u << 11;  // isSpeedNeedChange off
}  // namespace flight_gate

// A bullet's bool field kept as one bit of its record's gate word: reads and writes as the bool it stands for,
// so the step tests every switch at once however the field was written. `Inverted`: the bit is set for false.
template <std::uint32_t Bit, bool Inverted = false>
class FlightSwitch {
public:
    explicit FlightSwitch(std::uint32_t& word) : word_(&word) {}
    FlightSwitch(const FlightSwitch&) = delete;
    FlightSwitch& operator=(const FlightSwitch& other) {
        if (this != &other) Set(static_cast<bool>(other));
        return *this;
    }

    operator bool() const { return ((*word_ & Bit) != 0) != Inverted; }  // NOLINT(google-explicit-constructor)
    FlightSwitch& operator=(bool on) {
        Set(on);
        return *this;
    }

private:
    void Set(bool on) {
        if (on != Inverted)
            *word_ |= Bit;
        else
            *word_ &= ~Bit;
    }
    std::uint32_t* word_;
};

// What a straight flier's step reads and writes, in one cache line: its position (the bound transform reads it
// from here), heading, speed, the timers and the gate word. A NormalBullet keeps one record for its whole life
// (pool reuse included), and its fields of these names are references into it.
struct alignas(64) BulletFlight {
    engine::TransformSource place;
    engine::Vector3 normal;
    float currentSpeed = 0;
    float timer = 0;
    float liveTime = 0;
    float ignoreOutScreenTimer = 0;
    float accTimer = 0;
    float accTime = 0;
    std::int32_t tickCounter = 0;
    float accSpeed = 0;

    bool IsStraight() const { return place.flags == flight_gate::kBound && tickCounter > 0; }
};
static_assert(sizeof(BulletFlight) == 64, "one cache line");

// The rest of a bullet's record: what only the full step, an acceleration and the bookkeeping read.
struct BulletFlightCold {
    NormalBullet* bullet = nullptr;
    engine::Transform* transform = nullptr;  // the one bound to the record's place, while place.bound()
    float endSpeed = 0;
    std::uint32_t generation = 1;
    std::uint32_t orderIndex = 0;  // the bullet's entry in the step list, while listed
    bool listed = false;           // in the step list (enabled and not yet returned to the pool)
};

}  // namespace game
