#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace engine {

// Base of the 3D colliders, the small ray layer of the world: boxes and spheres following their object's full
// placement, found by rays and sphere overlaps. Triggers are found too.
class Collider : public Behaviour {
public:
    Collider();

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool v) { isTrigger_ = v; }
    // World-space box around the collider.
    virtual Bounds bounds() const = 0;

    // Distance along the unit direction at which the ray enters the collider; false when it misses or starts
    // inside (a ray leaving a collider does not hit it).
    virtual bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                         Vector3& normal) const = 0;
    virtual bool OverlapsSphere(const Vector3& center, float radius) const = 0;

    // The enabled colliders on active objects, in instance-id order.
    static const std::vector<Collider*>& Enabled();

    static void Reflect(TypeBuilder<Collider>& t);

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    bool isTrigger_ = false;
};

}  // namespace engine
