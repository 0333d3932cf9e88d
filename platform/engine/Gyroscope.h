#pragma once

#include "platform/engine/Vector3.h"

namespace engine {

// The device gyroscope. Headless there is no sensor: it reads what tests set, zero otherwise; `enabled` is
// only recorded.
class Gyroscope {
public:
    static bool enabled();
    static void SetEnabled(bool on);
    // Rotation rate about each axis in radians a second, without the drift bias.
    static Vector3 rotationRateUnbiased();
    static void SetRotationRateUnbiased(const Vector3& rate);

    static void Internal_Reset();
};

}  // namespace engine
