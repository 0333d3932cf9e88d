/*
 * Looks up a hit's object and body through its collider reference, so a hit whose reference yields
 * null tests false and answers null.
 */
#include "platform/physics/RaycastHit2D.h"

#include "platform/engine/Component.h"
#include "platform/physics/Collider2D.h"

namespace engine {

RaycastHit2D::operator bool() const {
    return collider.get() != nullptr;
}

Transform* RaycastHit2D::transform() const {
    const Collider2D* c = collider.get();
    return c ? c->transform() : nullptr;
}

Rigidbody2D* RaycastHit2D::rigidbody() const {
    const Collider2D* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace engine
