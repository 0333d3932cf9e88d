/*
 * Puts the depth-correction component into the engine's type registry.
 */
#include "battle/enemies/EnemyFallOffZPosAdjust.h"

namespace game {

ENGINE_REGISTER_TYPE(EnemyFallOffZPosAdjust)

}  // namespace game
