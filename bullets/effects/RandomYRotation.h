#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Turns its object to a random whole-degree heading about y each time it is enabled.
class RandomYRotation : public engine::Behaviour {
public:
    float mRange = 0;

    static void Reflect(engine::TypeBuilder<RandomYRotation>& t) { t.Field("mRange", &RandomYRotation::mRange); }

protected:
    void OnEnable() override;
};

}  // namespace game
