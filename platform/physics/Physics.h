#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/RaycastHit.h"

#include <limits>
#include <span>

namespace engine {

class Collider;

// The 3D ray layer: rays and sphere overlaps over the enabled box and sphere colliders on active objects.
// Layer masks work as in 2D (default: all but "Ignore Raycast"); triggers are found; a ray that starts inside
// a collider does not hit it. Results fill the caller's buffer as in 2D: casts by distance, overlaps in
// collider instance-id order.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static int DefaultRaycastLayers();

    // The nearest hit along the direction (need not be unit length).
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers());
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers());
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers());
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                     int layerMask = DefaultRaycastLayers());
};

}  // namespace engine
