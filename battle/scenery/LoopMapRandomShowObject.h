#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// A decoration of a map clip that shows on a pass with chance 1 - `mShowRate_`.
class LoopMapRandomShowObject : public engine::Behaviour {
public:
    float mShowRate_ = 0.5f;

    // Shown when `mShowRate_` <= the draw `r` in [0, 1].
    void Roll(float r);

    static void Reflect(engine::TypeBuilder<LoopMapRandomShowObject>& t);
};

}  // namespace game
