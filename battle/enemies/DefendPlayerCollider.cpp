/*
 * Passes a touching collider to the registered callbacks in order, skipping empty ones.
 */
#include "battle/enemies/DefendPlayerCollider.h"

namespace game {

void DefendPlayerCollider::Raise(engine::Collider2D* other) {
    for (const auto& cb : mCallbacks_)
        if (cb) cb(other);
}

ENGINE_REGISTER_TYPE(DefendPlayerCollider)

}  // namespace game
