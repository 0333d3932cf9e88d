/*
 * Registers ParticleSystem as an engine type; its behaviour sits in the header.
 */
#include "ui/extenders/ParticleSystem.h"

namespace game {

ENGINE_REGISTER_TYPE(ParticleSystem);

}  // namespace game
