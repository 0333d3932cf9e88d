#pragma once

#include "platform/engine/TransformSource.h"
#include "platform/engine/Vector3.h"

#include <cstdint>

namespace engine {
class Transform;
}

namespace game {

class NormalBullet;

// One bullet's flight state in the bullet system's storage: the values every step reads and writes come
// first, then the switches that send a bullet off the straight-flight path. A NormalBullet keeps one record
// for its whole life (pool reuse included), and its fields of these names are references into it.
struct BulletFlight {
    engine::Vector3 normal;
    float currentSpeed = 0;
    float timer = 0;
    float liveTime = 0;
    float ignoreOutScreenTimer = 0;
    float accTimer = 0;
    float accTime = 0;
    float accSpeed = 0;
    float endSpeed = 0;
    std::int32_t tickCounter = 0;
    // The bullet's local position: its transform is bound to it and reads it from here, so the straight step
    // moves the bullet without touching the transform.
    engine::TransformSource place;
    engine::Transform* transform = nullptr;
    NormalBullet* bullet = nullptr;

    bool isSpeedNeedChange = true;
    // Any of these takes the full step.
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

    // In the system's step list (enabled and not yet returned to the pool).
    bool listed = false;
    std::uint32_t generation = 1;

    bool IsStraight() const {
        return tickCounter > 0 && !isPauseLogic && !delayDestory && !enableFollowMode && !useRotateMode &&
               !useForceNormal && !fixedTimeReturn && !screenReboundReturn && !useLockPointByObject &&
               !useMoveToFixedZPos && !useSequenceSpriteMode;
    }
};

}  // namespace game
