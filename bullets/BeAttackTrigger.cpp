/*
 * Registers the two hit relay components with the type registry.
 */
#include "bullets/BeAttackTrigger.h"

namespace game {

ENGINE_REGISTER_TYPE(BeAttackTrigger)
ENGINE_REGISTER_TYPE(BeAttackTriggerBullet)

}  // namespace game
