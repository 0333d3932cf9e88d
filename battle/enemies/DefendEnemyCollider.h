#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/ITriggerHandler2D.h"

#include <functional>
#include <vector>

namespace game {

// The defend-mode barrier's enemy-side trigger: raises its callbacks with the collider that entered.
class DefendEnemyCollider : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    std::vector<std::function<void(engine::Collider2D*)>> mCallbacks_;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<DefendEnemyCollider>&) {}
};

}  // namespace game
