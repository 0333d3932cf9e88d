#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/ITriggerHandler2D.h"

namespace game {

// A trigger band that wakes the enemies waiting for it: their zone probes carry a hit relay to the enemy.
class ActiveEnemyZone : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<ActiveEnemyZone>&) {}
};

}  // namespace game
