#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/extenders/ParticleSystemRenderer.h"

namespace game {

// Minimal stand-in for the engine's particle system: it only leads to the renderer on its object.
class ParticleSystem : public engine::Behaviour {
public:
    ParticleSystemRenderer* renderer() const { return GetComponent<ParticleSystemRenderer>(); }
};

}  // namespace game
