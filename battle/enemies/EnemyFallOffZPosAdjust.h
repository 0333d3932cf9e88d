#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Depth correction of a falling wreck: subtracted from the ground depth it falls to.
class EnemyFallOffZPosAdjust : public engine::Behaviour {
public:
    float m_PosZAdjust_ = 0;

    static void Reflect(engine::TypeBuilder<EnemyFallOffZPosAdjust>& t) {
        t.Field("m_PosZAdjust_", &EnemyFallOffZPosAdjust::m_PosZAdjust_);
    }
};

}  // namespace game
