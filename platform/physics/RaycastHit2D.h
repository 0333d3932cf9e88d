#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// One hit of a 2D cast. Tests true when it hit something.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;     // on the collider's surface
    Vector2 normal;    // the surface normal there (the reversed cast direction when the cast starts inside)
    Vector2 centroid;  // the cast circle's centre at the hit (the point itself for a ray)
    float distance = 0;
    float fraction = 0;  // distance over the cast's length (0 for an unbounded cast)

    explicit operator bool() const;
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
};

}  // namespace engine
