#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

namespace game {

// Base of self-built view components: they live under the "VelkUI" root, made on first use.
class BaseComponent : public engine::Behaviour {
public:
    // Under `parent`, which is moved under the root first when it is not inside one; under the root itself
    // without a parent.
    void AddTo(engine::Transform* parent);

    // The scene's "VelkUI" root (made with its canvas when missing), and the "VelkUIEvent" event system.
    static engine::Transform* EnsureRoot();
};

}  // namespace game
