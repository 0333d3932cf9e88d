#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace engine {

class Collider;
class Transform;

// One hit of a 3D ray.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    Transform* transform() const;
};

}  // namespace engine
