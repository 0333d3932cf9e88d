/*
 * Sets a deadline whenever the object is enabled and, in the first LateUpdate that reaches it,
 * recycles through the first pooled component found.
 */
#include "framework/pool/RecycleAfterTime.h"

#include "framework/pool/IPoolObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

ENGINE_REGISTER_TYPE(game::RecycleAfterTime)

namespace game {

void RecycleAfterTime::OnEnable() {
    // Enabled at 10 with a timeout of 1, it goes at 11.
    _endTime = engine::Time::time() + _timeout;
}

void RecycleAfterTime::LateUpdate() {
    if (engine::Time::time() < _endTime) return;
    for (engine::Component* c : gameObject()->GetComponents<engine::Component>()) {
        if (auto* pooled = dynamic_cast<IPoolObject*>(c)) {
            pooled->PoolRecycle(true);
            return;
        }
    }
    gameObject()->SetActive(false);
}

}  // namespace game
