#pragma once

#include "platform/engine/TransformSource.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <cstring>

namespace engine {
class Transform;
}

namespace game {

class NormalBullet;

// The switches that send a bullet off the straight-flight path, side by side in 16 bytes so the step tests
// all of them with two loads instead of a compare and a branch each.
struct FlightSwitches {
    bool isPauseLogic = false;
    bool delayDestory = false;
    bool enableFollowMode = false;
    bool useRotateMode = false;
    bool useForceNormal = false;
    bool fixedTimeReturn = false;
    bool screenReboundReturn = false;  // rebound mode and return mode both on
    bool useLockPointByObject = false;
    bool useMoveToFixedZPos = false;
    bool useSequenceSpriteMode = false;
    bool spare[6] = {};

    bool Any() const {
        std::uint64_t a;
        std::uint64_t b;
        std::memcpy(&a, this, sizeof a);
        std::memcpy(&b, reinterpret_cast<const unsigned char*>(this) + sizeof a, sizeof b);
        return (a | b) != 0;
    }
};
static_assert(sizeof(FlightSwitches) == 16);

// One bullet's flight state in the bullet system's storage: the values every step reads and writes come
// first, then the switches that send a bullet off the straight-flight path. A NormalBullet keeps one record
// for its whole life (pool reuse included), and its fields of these names are references into it.
struct alignas(64) BulletFlight {
    // The bullet's local position: its transform is bound to it and reads it from here, so the straight step
    // moves the bullet without touching the transform.
    engine::TransformSource place;
    engine::Vector3 normal;
    float currentSpeed = 0;
    float timer = 0;
    float liveTime = 0;
    float ignoreOutScreenTimer = 0;
    float accTimer = 0;
    float accTime = 0;
    std::int32_t tickCounter = 0;

    // Any of these takes the full step.
    FlightSwitches switches;
    float accSpeed = 0;
    float endSpeed = 0;
    bool isSpeedNeedChange = true;
    // In the system's step list (enabled and not yet returned to the pool).
    bool listed = false;
    std::uint32_t generation = 1;
    engine::Transform* transform = nullptr;
    NormalBullet* bullet = nullptr;

    bool IsStraight() const { return tickCounter > 0 && !switches.Any(); }
};
static_assert(sizeof(BulletFlight) == 128, "two cache lines");

}  // namespace game
