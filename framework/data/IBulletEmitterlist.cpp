/*
 * Registers the emitter list type, whose Reflect stands in the class.
 */
#include "framework/data/IBulletEmitterlist.h"

namespace game {

ENGINE_REGISTER_TYPE(IBulletEmitterlist)

}  // namespace game
