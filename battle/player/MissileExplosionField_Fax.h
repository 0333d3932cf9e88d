#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Sizes the explosion field of the exploding missile: `OriginScale`, raised by the equipment's range bonus of
// that skill.
class MissileExplosionField_Fax : public engine::Behaviour {
public:
    float OriginScale = 1.5f;

    static void Reflect(engine::TypeBuilder<MissileExplosionField_Fax>& t);

protected:
    void Awake() override;
};

}  // namespace game
