#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// An editor aid, not used by the game: plays its animation's clip "Attack" once when the space key goes down.
class AnimationTest : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<AnimationTest>&) {}

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
