#pragma once

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"

namespace game {

// The editor's fixed mapping of screen points (1080 x 1920 layout) to world points.
class AffineTransformation {
public:
    static engine::Matrix4x4 affine;
    static bool bInit;
    static constexpr float HalfWidth = 1.2f;
    static constexpr float HWRate = 3.5555556f;
    static constexpr float Height = 4.5f;
    static engine::Vector3 DeltaPosition;

    // Built on the first call and kept.
    static engine::Vector3 GetPointOfAffine(const engine::Vector3& origin);
};

}  // namespace game
