#include "battle/enemies/DefendEnemyCollider.h"

namespace game {

void DefendEnemyCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    // A callback may add another: walk a copy.
    const auto callbacks = mCallbacks_;
    for (const auto& cb : callbacks)
        if (cb) cb(other);
}

ENGINE_REGISTER_TYPE(DefendEnemyCollider)

}  // namespace game
