#include "ui/ParticleSystem.h"

namespace game {

ENGINE_REGISTER_TYPE(ParticleSystem);

}  // namespace game
