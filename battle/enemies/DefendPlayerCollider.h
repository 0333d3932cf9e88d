#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/ITriggerHandler2D.h"

#include <functional>
#include <vector>

namespace game {

// The defend-mode barrier's player-side trigger: raises its callbacks with the touching collider on every
// physics step of contact, the first one (the engine's enter) included.
class DefendPlayerCollider : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    std::vector<std::function<void(engine::Collider2D*)>> mCallbacks_;

    void OnTriggerEnter2D(engine::Collider2D* other) override { Raise(other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { Raise(other); }

    static void Reflect(engine::TypeBuilder<DefendPlayerCollider>&) {}

private:
    void Raise(engine::Collider2D* other);
};

}  // namespace game
